/*
 * Declares the top bar's parts, the accessors that lend them to other code, and the handlers that
 * keep its counts current. Three remembered counts stand between the player's data and what is
 * drawn, so that an animation knows where to start. Enabling the view reads the player's data, so
 * Initialize has to run before that.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/MainScreenSignals.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views {

class SettingsView;

/// The bar along the top of the main screen: coins, stars and shields, and the buttons of the panels.
class MainScreenStatusView : public Engine::Component {
public:
    static constexpr float DefenseFadeAlpha = 0.5f;
    // Positive, so that the bar leaves upwards when it is added to the rest position.
    static constexpr float HideOffset = 500;

    struct Look {
        // The one transform that is moved to hide or show the bar.
        Engine::Handle<Engine::RectTransform> MovementPivot;
        Engine::Handle<Engine::GameObject> CoinDisplay;
        Engine::Handle<Engine::Text> CoinText;
        Engine::Handle<Engine::GameObject> StarDisplay;
        Engine::Handle<Engine::RectTransform> StarIcon;
        Engine::Handle<Engine::Text> StarText;
        Engine::Handle<Engine::GameObject> DefenceDisplay;
        // The order matters: a count of n lights the first n entries. The list's size also caps
        // how many shields are counted as owned.
        std::vector<Engine::Handle<Engine::Graphic>> Shields;
        Engine::Handle<Engine::Button> MenuButton;
        Engine::Handle<Engine::Button> NewsButton;
        Engine::Handle<Engine::Button> MerrinsGiftButton;
        Engine::Handle<Engine::Button> MapButton;
        Engine::Handle<Engine::Button> LeaderboardButton;
    };

    explicit MainScreenStatusView(Look look);
    void Initialize(MyUserData& myUserData, Engine::SignalBus& signalBus, SettingsView& settingsView);

    Engine::GameObject& CoinDisplay() const { return *_look.CoinDisplay; }
    Engine::GameObject& StarDisplay() const { return *_look.StarDisplay; }
    Engine::GameObject& DefenceDisplay() const { return *_look.DefenceDisplay; }
    /// Where flying stars land.
    Engine::RectTransform& StarTarget() const { return *_look.StarIcon; }

    // This view itself follows only the clicks of the menu and news buttons. The other three are
    // just handed out here.
    Engine::Button& MenuButton() const { return *_look.MenuButton; }
    Engine::Button& NewsButton() const { return *_look.NewsButton; }
    Engine::Button& MerrinsGiftButton() const { return *_look.MerrinsGiftButton; }
    Engine::Button& MapButton() const { return *_look.MapButton; }
    Engine::Button& LeaderboardButton() const { return *_look.LeaderboardButton; }

    void OnStatusRefresh(const MainScreenStatusRefreshSignal& signal);
    void OnIncrementStar();
    void OnMainScreenStateChange(const MainScreenStateChangeSignal& signal);
    void OnConnectionStateChange(const ConnectionStateChangeSignal& signal);

private:
    void OnEnable() override { ResetCounts(); }

    void ResetCounts();
    void ShowCoins(std::int64_t count);
    void ShowStars(std::int64_t count);
    void ShowShields(int count);
    // Gives the player's defense count, limited to the number of shields there are to draw.
    int OwnedShields() const;
    void AnimateCoins();
    /// How much the amount may grow while it counts and still stay on its pill.
    float CoinSwellThatFits(std::int64_t from, std::int64_t to);
    void AnimateShields();

    Look _look;
    // Must stay declared after _look, since the constructor reads the pivot's position from it.
    const float _defaultY;
    MyUserData* _myUserData = nullptr;

    /// What the counter shows, or is counting towards.
    std::int64_t _coinCount = 0;
    // May lag behind the player's data while stars are still on their way, and catches up one
    // landing at a time.
    std::int64_t _starCount = 0;
    // Counts the lit shields. It rises step by step while gains play, but falls only when a
    // sequence of losses has ended.
    int _defenseCount = 0;

    // Each tween has its own member, so completing the coins' or the shields' animation leaves the
    // bar's slide alone.
    Engine::OwnedTween _coinTween;
    Engine::OwnedTween _defenseTween;
    Engine::OwnedTween _hideShowTween;
};

}  // namespace Skerrow::Game::Views
