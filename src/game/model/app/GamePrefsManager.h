#pragma once

#include <string>

#include "base/Enum.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Models::Prefs {

/// The names are keys in the player's preferences: renaming one loses its stored value.
NAMED_ENUM(SkerrowGamePref, UserNickname, GamesPlayed, NicknameAsked, FBEmail, FBUid, IdentifyTokenKey, UserTokenKey,
           UserIdKey, LastGameId, LastAttackedRaidedRevengedUserId, CCPAState, ShownEnergyAdAmount);

/// Names and clears the preferences that belong to one player on one set of servers.
class IPrefsManager {
public:
    virtual ~IPrefsManager() = default;

    virtual std::string GetPrefKey(SkerrowGamePref pref) const = 0;
    /// Deletes the stored entries; the models in memory keep their values.
    virtual void ClearData() = 0;
};

/// Keeps the data of the development servers apart from production's by a suffix on every key.
class GamePrefsManager : public IPrefsManager {
public:
    explicit GamePrefsManager(const GameServerData& gameServerData) : _gameServerData(gameServerData) {}

    std::string GetPrefKey(SkerrowGamePref pref) const override;
    void ClearData() override;

private:
    const GameServerData& _gameServerData;
};

}  // namespace Skerrow::Game::Models::Prefs
