/*
 * Binds the local player's lasting values to preference keys and handles the state kept in memory:
 * the current island, the revenge count and the end of unlimited starts. The first two raise an
 * event when set; the last raises none, so its readers have to ask.
 */
#include "game/model/user/MyUserData.h"

#include <utility>

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Random.h"
#include "game/model/app/GamePrefsManager.h"

namespace Skerrow::Game::Models::Data::User {

MyUserData::MyUserData(IPrefsManager& prefsManager)
    : GamesPlayed(prefsManager.GetPrefKey(SkerrowGamePref::GamesPlayed)),
      NicknameAsked(prefsManager.GetPrefKey(SkerrowGamePref::NicknameAsked)),
      _nameProperty(prefsManager.GetPrefKey(SkerrowGamePref::UserNickname)),
      _emailProperty(prefsManager.GetPrefKey(SkerrowGamePref::FBEmail)),
      _fbUidProperty(prefsManager.GetPrefKey(SkerrowGamePref::FBUid)) {}

void MyUserData::SetCurrentIsland(IslandPtr island) {
    // The island is swapped before the event, so a listener that calls CurrentIsland() gets the
    // new one and learns the old one from the first argument.
    const IslandPtr previous = std::exchange(_currentIsland, island);
    OnCurrentIslandChanged.Raise(previous, island);
}

void MyUserData::SetActiveRevengeCount(int count) {
    _activeRevengeCount = count;
    OnActiveRevengeCountChanged.Raise(count);
}

void MyUserData::SetUnlimitedStart(Base::TimeSpan expiresIn) {
    // A new span replaces the old one and is not added to it: with 10 minutes left, setting 30
    // leaves 30, not 40.
    _unlimitedStartExpiryDate = Base::Clock::Now() + expiresIn;
}

bool MyUserData::HasUnlimitedStarts() const {
    return _unlimitedStartExpiryDate > Base::Clock::Now();
}

Base::TimeSpan MyUserData::RemainingUnlimitedStartTime() const {
    // Negative once the period is over, so HasUnlimitedStarts is the test to make before showing
    // it.
    return _unlimitedStartExpiryDate - Base::Clock::Now();
}

std::string MyUserData::GenerateRandomNickname() {
    // D6 pads with leading zeros, so 42 gives G000042.
    return Base::Format("G{0:D6}", Base::Random::Range(0, 1'000'000));
}

}  // namespace Skerrow::Game::Models::Data::User
