#include "platform/DesktopSdks.h"

#include "engine/di/Container.h"
#include "platform/ads/DesktopAdsSdk.h"
#include "platform/analytics/DesktopAppAnalyticsSdk.h"
#include "platform/attribution/DesktopAttributionSdk.h"
#include "platform/notifications/DesktopNotificationCenter.h"
#include "platform/push/DesktopPushSdk.h"
#include "platform/share/DesktopShareSdk.h"
#include "platform/social/DesktopSocialSdk.h"
#include "platform/webview/DesktopWebView.h"

namespace Platform {

void BindDesktopSdks(Engine::Container& container) {
    // The concrete type matters as well as the interface: AdPanel takes a DesktopAdsSdk, because
    // Playing and Skip are not part of IAdsSdk.
    container.Bind<DesktopAdsSdk>().As<IAdsSdk>();
    container.Bind<DesktopAppAnalyticsSdk>().As<IAppAnalyticsSdk>();
    container.Bind<DesktopAttributionSdk>().As<IAttributionSdk>();
    container.Bind<DesktopNotificationCenter>().As<INotificationCenter>();
    container.Bind<DesktopPushSdk>().As<IPushSdk>();
    container.Bind<DesktopShareSdk>().As<IShareSdk>();
    container.Bind<DesktopSocialSdk>().As<ISocialSdk>();
    container.Bind<DesktopWebView>().As<IWebView>();
}

}  // namespace Platform
