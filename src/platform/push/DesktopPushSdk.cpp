#include "platform/push/DesktopPushSdk.h"

#include "engine/host/Host.h"

namespace Platform {

DesktopPushSdk::DesktopPushSdk() : PlayerId("push-" + Engine::Host::Current().Device().InstallId) {}

void DesktopPushSdk::RequestIds(IdsCallback onIdsAvailable) {
    if (AppId) Later([this, onIdsAvailable] { onIdsAvailable(PlayerId, ""); });
}

}  // namespace Platform
