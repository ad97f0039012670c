#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/persistence/PrefProperty.h"
#include "game/model/user/MerrinsGift.h"
#include "game/model/user/TimerProperty.h"
#include "game/model/user/UserData.h"

namespace Skerrow::Game::Models::Data::User {

/// The local player. The server owns every number here: the client earns and spends nothing by itself.
class MyUserData : public UserData {
public:
    explicit MyUserData(IPrefsManager& prefsManager);

    /// The previous and the new island, either of which may be null; raised on every assignment.
    Base::Event<IslandPtr, IslandPtr> OnCurrentIslandChanged;
    Base::Event<int> OnActiveRevengeCountChanged;

    /// The islands of the current theme, the newest last.
    std::vector<IslandPtr> Islands;
    std::int64_t Coins = 0;
    std::int64_t Stars = 0;
    int DefenseCount = 0;
    int AttackCount = 0;
    int RaidCount = 0;
    int OnlineFriendCount = 0;
    PrefInt GamesPlayed;
    PrefBool NicknameAsked;
    User::MerrinsGift MerrinsGift;
    TimerProperty Start;
    TimerProperty Revenge;

    const std::string& Name() const override { return _nameProperty.Value(); }
    void SetName(std::string name) override { _nameProperty.SetValue(std::move(name)); }

    const std::string& FacebookId() const override { return _fbUidProperty.Value(); }
    void SetFacebookId(std::string facebookId) override { _fbUidProperty.SetValue(std::move(facebookId)); }

    const std::string& Email() const { return _emailProperty.Value(); }
    void SetEmail(std::string email) { _emailProperty.SetValue(std::move(email)); }

    /// Null until the server has reported the player's islands.
    IslandPtr CurrentIsland() const { return _currentIsland; }
    void SetCurrentIsland(IslandPtr island);

    int ActiveRevengeCount() const { return _activeRevengeCount; }
    void SetActiveRevengeCount(int count);

    void SetUnlimitedStart(Base::TimeSpan expiresIn);
    bool HasUnlimitedStarts() const;
    Base::TimeSpan RemainingUnlimitedStartTime() const;

    /// "G" and six digits; the caller stores it.
    [[nodiscard]] static std::string GenerateRandomNickname();

private:
    PrefString _nameProperty;
    PrefString _emailProperty;
    PrefString _fbUidProperty;
    int _activeRevengeCount = 0;
    IslandPtr _currentIsland;
    Base::DateTime _unlimitedStartExpiryDate;
};

}  // namespace Skerrow::Game::Models::Data::User
