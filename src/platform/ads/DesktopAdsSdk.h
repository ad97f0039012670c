#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/scene/Routine.h"
#include "platform/StandIn.h"
#include "platform/ads/IAdsSdk.h"

namespace Platform {

/// Plays a countdown where an ad would run. A panel shows it, and lets the player skip it.
class DesktopAdsSdk final : public IAdsSdk, private StandIn {
public:
    static constexpr float InterstitialSeconds = 3;
    static constexpr float RewardedVideoSeconds = 5;

    /// The ad that is on the screen.
    struct Playback {
        AdFormat Format;
        std::string AdUnitId;
        float Length = 0;
        float SecondsLeft = 0;
    };

    /// Loads never end while this is off, so no ad becomes ready.
    bool HasAds = true;
    /// So many of the next loads, and of the next showings, fail.
    int LoadsToFail = 0;
    int ShowingsToFail = 0;

    /// The store id with which the application's opening was reported.
    std::optional<std::string> ReportedOpen;

    const std::optional<Playback>& Playing() const { return _playing; }
    /// Ends the ad early, without its reward.
    void Skip();

    void Initialize(const std::string& adUnitId) override;
    bool IsInitialized() const override { return _initialized; }
    void ReportApplicationOpen(const std::string& appStoreId) override { ReportedOpen = appStoreId; }
    void LoadPlugins(AdFormat format, const std::string& adUnitId) override { _plugins.emplace(format, adUnitId); }
    void Request(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId) override;

private:
    using Unit = std::pair<AdFormat, std::string>;

    void FinishLoad(const Unit& unit);
    void Begin(const Unit& unit);
    Engine::Routine CountDown();
    void Close();

    std::set<Unit> _plugins;
    std::set<Unit> _ready;
    std::optional<Playback> _playing;
    Engine::RoutineHandle _countdown;
    bool _initialized = false;
};

}  // namespace Platform
