#pragma once

#include <functional>
#include <string>

namespace Platform {

/// How a push that arrives while the game has the focus is shown.
enum class InFocusDisplay { None, InAppAlert, Notification };

/// The push-notification SDK.
class IPushSdk {
public:
    using IdsCallback = std::function<void(const std::string& playerId, const std::string& pushToken)>;

    virtual ~IPushSdk() = default;

    virtual void Start(const std::string& appId, std::function<void()> onNotificationOpened) = 0;
    virtual void SetInFocusDisplay(InFocusDisplay display) = 0;
    /// Answers on the main thread, on a later frame.
    virtual void RequestIds(IdsCallback onIdsAvailable) = 0;
};

}  // namespace Platform
