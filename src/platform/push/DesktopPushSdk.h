#pragma once

#include <optional>

#include "platform/StandIn.h"
#include "platform/push/IPushSdk.h"

namespace Platform {

/// Has an id for this installation, and never receives a push.
class DesktopPushSdk final : public IPushSdk, private StandIn {
public:
    DesktopPushSdk();

    std::string PlayerId;

    /// None until it is started.
    std::optional<std::string> AppId;
    InFocusDisplay Display = InFocusDisplay::InAppAlert;

    void Start(const std::string& appId, std::function<void()>) override { AppId = appId; }
    void SetInFocusDisplay(InFocusDisplay display) override { Display = display; }
    void RequestIds(IdsCallback onIdsAvailable) override;
};

}  // namespace Platform
