/*
 * Declares a panel that mirrors the ad being played and lets the player skip it; it asks the SDK
 * for the state instead of keeping a copy.
 */
#pragma once

#include "engine/ui/Ui.h"
#include "platform/ads/DesktopAdsSdk.h"

namespace Platform {

/// Shows the countdown of the ads' stand-in.
class AdPanel : public Engine::Component {
public:
    struct Look {
        Engine::Handle<Engine::GameObject> Root;
        Engine::Handle<Engine::Text> Countdown;
        Engine::Handle<Engine::Image> Progress;
        Engine::Handle<Engine::Text> RewardNote;
        Engine::Handle<Engine::Button> Skip;
    };

    explicit AdPanel(Look look);
    void Initialize(DesktopAdsSdk& sdk);

private:
    void OnLateUpdate() override;

    Look _look;
    // Not owned. It is null until Initialize, which must run before the first late update, and the
    // SDK must outlive the panel's use of it.
    DesktopAdsSdk* _sdk = nullptr;
};

}  // namespace Platform
