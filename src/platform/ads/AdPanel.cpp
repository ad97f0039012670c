/*
 * Draws the ad that DesktopAdsSdk is playing by reading its state on each late update, and passes
 * a click on Skip back to it. With no ad playing, the panel hides its root.
 */
#include "platform/ads/AdPanel.h"

#include "base/Numbers.h"

namespace Platform {

AdPanel::AdPanel(Look look) : _look(std::move(look)) {
    _look.Root->SetActive(false);
}

void AdPanel::Initialize(DesktopAdsSdk& sdk) {
    _sdk = &sdk;
    Follow(_look.Skip->OnClick, [&sdk] { sdk.Skip(); });
}

void AdPanel::OnLateUpdate() {
    const auto& ad = _sdk->Playing();
    _look.Root->SetActive(ad.has_value());
    if (!ad) return;

    // Rounds up, so 2.1 seconds left shows 3.
    _look.Countdown->SetText(std::to_string(Base::CeilToInt(ad->SecondsLeft)));
    // Fills as time passes: 2 of 5 seconds left gives 0.6.
    _look.Progress->SetFillAmount(1 - ad->SecondsLeft / ad->Length);
    _look.RewardNote->Object().SetActive(ad->Format == AdFormat::RewardedVideo);
}

}  // namespace Platform
