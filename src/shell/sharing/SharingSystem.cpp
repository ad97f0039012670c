/*
 * Sends texts and links to other applications. Most methods go through TryCompose(), which shows
 * the composer only if the service is available; its answer lets Facebook and Twitter fall back to
 * another route. The messenger is reached by package name over a bridge whose exceptions end here
 * as log lines.
 */
#include "shell/sharing/SharingSystem.h"

#include "base/Encoding.h"
#include "base/Exception.h"
#include "base/Format.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "game/foundation/logging/Logger.h"
#include "platform/social/ISocialSdk.h"

namespace Tessorix::Systems::Sharing {

using Platform::ShareService;

namespace {

// Call it only from a catch block, as std::current_exception() is null when no exception is being
// handled.
void LogBridgeFailure() {
    Skerrow::Logging::Logger::Debug(Base::Format("exception {0}", Base::Describe(std::current_exception())));
}

}  // namespace

bool SharingSystemBase::TryCompose(ShareService service, Platform::ShareContent content) {
    if (!_shareSdk.IsAvailable(service)) return false;
    _shareSdk.Show(service, std::move(content));
    return true;
}

void SharingSystemBase::MessageShare(const std::string& text) {
    TryCompose(ShareService::Message, {.Text = text});
}

void SharingSystemBase::WhatsappShare(const std::string& text) {
    TryCompose(ShareService::WhatsApp, {.Text = text});
}

void SharingSystemBase::FacebookShare(const std::string& title, const std::string& text, const std::string& url) {
    // The title is used only on the second route; the composer gets just the text and the link.
    if (!TryCompose(ShareService::Facebook, {.Text = text, .Url = url})) _socialSdk.ShareLink(url, title, text);
}

void SharingSystemBase::TwitterShare(const std::string& text, const std::string& url) {
    if (TryCompose(ShareService::Twitter, {.Text = text, .Url = url})) return;
    // _webSharePageUrl must have no query of its own, since one is added here. The values are
    // encoded because a bare & in the text would start a new field.
    Engine::Host::Current().OpenUrl(_webSharePageUrl + "?" + Base::FormEncode({{"text", text}, {"url", url}}));
}

void SharingSystemBase::MailShare(const std::string& subject, const std::string& body) {
    TryCompose(ShareService::Mail, {.Text = body, .Subject = subject});
}

void SharingSystemBase::MoreShare(const std::string& text, const std::string& url) {
    _shareSdk.Show(ShareService::Sheet, {.Text = text, .Url = url, .PopoverAnchor = Engine::Input::PointerPosition()});
}

void AndroidSharingSystem::FacebookMessengerShare(const std::string& text) {
    if (!HasMessenger()) return;
    try {
        _shareSdk.SendMessageViaApp("com.korvane.facebookmessenger.FacebookMessengerPlugin", text,
                                    FacebookMessengerPackage());
    } catch (...) {
        LogBridgeFailure();
    }
}

bool AndroidSharingSystem::HasApplication(const std::string& package) const {
    try {
        return _shareSdk.HasLaunchIntent(package);
    } catch (...) {
        LogBridgeFailure();
        // A failed query counts as not installed, so FacebookMessengerShare() then sends nothing.
        return false;
    }
}

}  // namespace Tessorix::Systems::Sharing
