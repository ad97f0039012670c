/*
 * Plays out an ad's life as a countdown: a request makes a unit ready, showing uses it up, and the
 * end of the countdown closes it. Initialize, Request and Show answer through Later, so their
 * events never come inside the call. _ready holds the loaded units and _playing the ad on the
 * screen. The countdown and Skip both end in Close, but only a rewarded video that runs to its end
 * pays a reward.
 */
#include "platform/ads/DesktopAdsSdk.h"

#include "base/Guid.h"
#include "engine/host/FrameClock.h"

namespace Platform {

namespace {

// Uses up one scripted failure: from a count of 2, two calls return true and the third returns
// false.
bool TakeOne(int& count) {
    if (count <= 0) return false;
    --count;
    return true;
}

}  // namespace

void DesktopAdsSdk::Initialize(const std::string&) {
    Later([this] {
        _initialized = true;
        OnInitialized.Raise();
    });
}

void DesktopAdsSdk::Request(AdFormat format, const std::string& adUnitId) {
    Later([this, unit = Unit(format, adUnitId)] { FinishLoad(unit); });
}

void DesktopAdsSdk::FinishLoad(const Unit& unit) {
    // Checked when the load finishes, not when it is requested. If ads are off, or LoadPlugins has
    // not registered the unit by then, neither load event is raised.
    if (!HasAds || !_plugins.contains(unit)) return;
    if (TakeOne(LoadsToFail)) return OnLoadFailed.Raise(unit.first, unit.second, "No ad was found");
    _ready.insert(unit);
    OnLoaded.Raise(unit.first, unit.second);
}

bool DesktopAdsSdk::IsReady(AdFormat format, const std::string& adUnitId) const {
    return _ready.contains({format, adUnitId});
}

void DesktopAdsSdk::Show(AdFormat format, const std::string& adUnitId) {
    const Unit unit(format, adUnitId);
    // Taken out at once, not on the next frame, so a second Show of the same unit fails unless
    // another load has finished. A failed showing uses the unit up too.
    const bool wasReady = _ready.erase(unit) > 0;
    Later([this, unit, wasReady] {
        // TakeOne stands last, so a scripted failure is spent only on an ad that could otherwise
        // have played.
        if (wasReady && !_playing && !TakeOne(ShowingsToFail)) return Begin(unit);
        OnFailedToPlay.Raise(unit.first, unit.second, "The ad could not be played");
    });
}

void DesktopAdsSdk::Begin(const Unit& unit) {
    const auto& [format, adUnitId] = unit;
    const float length = format == AdFormat::RewardedVideo ? RewardedVideoSeconds : InterstitialSeconds;
    // Set before the countdown starts, because CountDown reads it.
    _playing = Playback{.Format = format, .AdUnitId = adUnitId, .Length = length, .SecondsLeft = length};
    _countdown = CountDown().Start(*this);

    OnShown.Raise(format, adUnitId);
    OnImpressionTracked.Raise(adUnitId, {.AdGroupId = "desktop",
                                         .AdGroupName = "Desktop",
                                         .NetworkName = "None",
                                         .Currency = "USD",
                                         .Precision = "exact",
                                         .PublisherRevenue = 0,
                                         .ImpressionId = Base::NewGuid()});
}

Engine::Routine DesktopAdsSdk::CountDown() {
    while (_playing->SecondsLeft > 0) {
        co_await Engine::NextFrame();
        _playing->SecondsLeft -= Engine::Time().UnscaledDelta();
    }
    // Raised before Close, which empties _playing and would leave no format or unit id to report.
    if (_playing->Format == AdFormat::RewardedVideo) OnRewardReceived.Raise(_playing->Format, _playing->AdUnitId);
    Close();
}

void DesktopAdsSdk::Skip() {
    // Stopped first, so that the countdown does not go on to read the _playing that Close empties.
    _countdown.Stop();
    Close();
}

void DesktopAdsSdk::Close() {
    // Emptied before the event, so listeners of OnClosed find no ad playing. With nothing playing,
    // as when Skip comes too late, no event is raised.
    const std::optional<Playback> ended = std::exchange(_playing, std::nullopt);
    if (!ended) return;
    OnClosed.Raise(ended->Format, ended->AdUnitId);
}

}  // namespace Platform
