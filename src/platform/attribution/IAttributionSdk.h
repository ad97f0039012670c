#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Info, Error };

/// What the attribution SDK is started with.
struct AttributionConfiguration {
    std::string AppToken;
    AttributionEnvironment Environment = AttributionEnvironment::Sandbox;
    bool AllowSuppressLogLevel = false;
    AttributionLogLevel LogLevel = AttributionLogLevel::Info;
    bool EventBuffering = false;
    bool LaunchDeferredDeeplink = false;
    /// The secret's id, followed by its four parts.
    std::array<std::int64_t, 5> AppSecret{};
};

/// One milestone, named by the token that the service issued for it.
struct AttributionEvent {
    std::string Token;
    std::vector<std::pair<std::string, std::string>> CallbackParameters;
};

/// The SDK of the service that credits installs and milestones to whatever brought the player.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void Start(const AttributionConfiguration& configuration) = 0;
    virtual void TrackEvent(AttributionEvent event) = 0;
    /// Session parameters go with every later session and event.
    virtual void AddSessionCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void RemoveSessionCallbackParameter(const std::string& key) = 0;
    virtual void AppWillOpenUrl(const std::string& url) = 0;
    /// Has the service wipe this device and ignore it from now on.
    virtual void ForgetMe() = 0;
    /// The service's id of this installation; empty while it has none.
    virtual std::string AdId() const = 0;
};

}  // namespace Platform
