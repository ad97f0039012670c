#pragma once

#include <string>

#include "base/TimeSpan.h"

namespace Korvane::Core::Net {

/// How the web client and the network status behave.
struct NetSettings {
    enum class Implementation { LegacyWebApi = 0, EngineWebRequest = 1 };
    struct Builder;

    /// For each of the active check's two steps, the lookup and the probe.
    Base::TimeSpan ActiveCheckTimeoutTimeSpan = Base::TimeSpan::FromSeconds(10);
    Base::TimeSpan ActiveCheckArtificialLatency;
    Base::TimeSpan PeriodicCheckDelayTimeSpan = Base::TimeSpan::FromSeconds(10);
    std::string ActiveCheckUrl = "api.korvane.example";
    int ActiveCheckPort = 80;

    /// The part of its time budget after which a request counts as lagging.
    float LagSignalThresholdFraction = 0.5f;

    // What a new request starts with; a time of zero means no limit.
    Base::TimeSpan DefaultTimeoutTimeSpan = Base::TimeSpan::FromSeconds(15);
    Base::TimeSpan DefaultProgressTimeoutTimeSpan;
    int MaxInternalErrorRetries = 3;

    // For web clients that queue their requests, which the engine's does not.
    int MaxConcurrentRequests = 10;
    Base::TimeSpan WebQueueWaitForInternetTimeoutTimeSpan = Base::TimeSpan::FromSeconds(5);
    Implementation RequestImplementation = Implementation::EngineWebRequest;
};

/// Settings in the making.
struct NetSettings::Builder : NetSettings {
    Builder() = default;
    explicit Builder(const NetSettings& settings) : NetSettings(settings) {}

    NetSettings Build() const { return *this; }
};

}  // namespace Korvane::Core::Net
