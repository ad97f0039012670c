#pragma once

#include <array>

#include "engine/ui/Button.h"
#include "game/model/ads/ISkerrowAdManager.h"
#include "game/model/signals/SceneSignals.h"
#include "ui/toolkit/popups/SkerrowPopup.h"

namespace Skerrow::Game::Views {

namespace AdRewardConstants {

/// The amounts of starts at which the ad is offered.
inline constexpr std::array ShowAdRewardEnergy{0, 5};

}  // namespace AdRewardConstants

/// Offers one start for watching an advertisement, when the player comes back to the main screen.
class AdRewardEnergyView : public Engine::Component {
public:
    static constexpr std::string_view AdPlacement = "energy_reward";
    static constexpr int Priority = -2000;

    AdRewardEnergyView(Engine::Handle<SkerrowPopup> popup, Engine::Handle<Engine::Button> watchAdButton)
        : _popup(popup), _watchAdButton(watchAdButton) {}
    void Initialize(ISkerrowAdManager& adManager, MyUserData& userData, Engine::SignalBus& signalBus,
                    SkerrowAdData& adData);

    void Show();
    void WatchAd();

    void OnSceneChangeComplete(const SceneChangeCompleteSignal& signal);

private:
    void OnAdResult(AdManagerEventType eventType, const AdParameters& parameters);

    Engine::Handle<SkerrowPopup> _popup;
    Engine::Handle<Engine::Button> _watchAdButton;
    ISkerrowAdManager* _adManager = nullptr;
    MyUserData* _userData = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    SkerrowAdData* _adData = nullptr;
};

}  // namespace Skerrow::Game::Views
