#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/DateTime.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Models::Data::User {

/// A player as the client knows it. A copy is a snapshot, also a copy of MyUserData.
class UserData {
public:
    UserData() = default;
    UserData(std::int64_t userId, std::string name, std::string facebookId = {});
    UserData(const UserData& other);
    UserData& operator=(const UserData& other);
    virtual ~UserData() = default;

    std::int64_t UserId = 0;

    virtual const std::string& Name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }

    /// Empty when the player has not linked the social network.
    virtual const std::string& FacebookId() const { return _facebookId; }
    virtual void SetFacebookId(std::string facebookId) { _facebookId = std::move(facebookId); }

private:
    std::string _name;
    std::string _facebookId;
};

/// The opponent of the current game.
class OpponentData : public UserData {};

/// A player on whom the local player may take revenge.
class RevengeUserData : public UserData {
public:
    RevengeUserData(std::string name, std::int64_t userId, std::int64_t remainingMilliseconds, bool blockedAttack,
                    std::int64_t id);

    /// The moment at which the chance of revenge ends.
    Base::DateTime RemainingTime;
    /// The player's attack was stopped by a shield.
    bool BlockedAttack;
    /// The server's id of the revenge entry, not of the player.
    std::int64_t Id;
};

}  // namespace Skerrow::Game::Models::Data::User
