/*
 * Copies players through their virtual accessors, and turns a remaining span of milliseconds into
 * a fixed end time.
 */
#include "game/model/user/UserData.h"

#include "base/Clock.h"

namespace Skerrow::Game::Models::Data::User {

UserData::UserData(std::int64_t userId, std::string name, std::string facebookId)
    : UserId(userId), _name(std::move(name)), _facebookId(std::move(facebookId)) {}

// The getters, not the fields, are read, so a derived class that overrides them is copied with the
// values they return now.
UserData::UserData(const UserData& other) : UserData(other.UserId, other.Name(), other.FacebookId()) {}

UserData& UserData::operator=(const UserData& other) {
    UserId = other.UserId;
    // Runs the target's own override, if it has one.
    SetName(other.Name());
    SetFacebookId(other.FacebookId());
    return *this;
}

RevengeUserData::RevengeUserData(std::string name, std::int64_t userId, std::int64_t remainingMilliseconds,
                                 bool blockedAttack, std::int64_t id)
    : UserData(userId, std::move(name)),
      RemainingTime(Base::Clock::Now() + Base::TimeSpan::FromMilliseconds(static_cast<double>(remainingMilliseconds))),
      BlockedAttack(blockedAttack),
      Id(id) {}

}  // namespace Skerrow::Game::Models::Data::User
