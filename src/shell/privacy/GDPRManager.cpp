/*
 * Builds the addresses of the privacy service's pages from the stored model and shows them in the
 * web view. Both flows open a blank page first, and where a pin is needed the real page follows
 * when the provider delivers it.
 */
#include "shell/privacy/GDPRManager.h"

#include "base/Encoding.h"
#include "base/Format.h"
#include "shell/privacy/GDPRPinProvider.h"
#include "shell/webview/WebViewUtils.h"

namespace Skerrow::Game::Controllers {

namespace {

/// The address of one of the service's pages, with each value escaped.
std::string PageUrl(const GDPRModel& model, std::string_view pattern, const auto&... values) {
    // Only the values are escaped, so that an ampersand in one becomes %26 and does not start a
    // new parameter. The base address is joined as it is, with no slash added.
    return model.PopupUrl + Base::Format(pattern, Base::PercentEncode(values)...);
}

std::string DataRequestUrl(const GDPRModel& model, const std::string& pin) {
    return PageUrl(
        model,
        "dataRequest.html?kid={0}&pin={1}&appId={2}&gdprBaseUrl={3}&csUrl={4}&language=en&banned=0&client=engine",
        model.KId, pin, model.AppId, model.PrivacySiteUrl, model.CustomerSupportUrl);
}

}  // namespace

std::string GDPRManager::GetStartedUrl(const GDPRModel& model) {
    // Suspension is tested first, here and in ProcessStarted, so it wins when both states apply.
    if (model.IsSuspended()) {
        return PageUrl(model, "suspended.html?kid={0}&csUrl={1}&language=en&client=engine", model.KId,
                       model.CustomerSupportUrl);
    }
    if (model.IsDeleted()) {
        return PageUrl(model, "accountDeleted.html?kid={0}&appId={1}&gdprBaseUrl={2}&language=en&client=engine",
                       model.KId, model.AppId, model.PrivacySiteUrl);
    }
    return "";
}

void GDPRManager::RequestDataFlow() {
    WebViewUtils::Show(WebViewUtils::BlankPage, true);
    _pinProvider.GetPin(
        Guard([this](const std::string& pin) { WebViewUtils::Show(DataRequestUrl(_model, pin), false); }));
}

void GDPRManager::ProcessStarted() {
    WebViewUtils::Show(WebViewUtils::BlankPage, true);
    if (_model.IsSuspended()) return WebViewUtils::Show(GetStartedUrl(_model), false);
    // Takes away the blank page again when there is nothing to tell.
    if (!_model.IsDeleted()) return WebViewUtils::Hide();

    _pinProvider.GetPin(Guard([this](const std::string& pin) {
        // The deleted account's address already has a query, so the pin joins with an ampersand.
        // It is escaped here because it does not pass through PageUrl.
        WebViewUtils::Show(GetStartedUrl(_model) + "&pin=" + Base::PercentEncode(pin), false);
    }));
}

}  // namespace Skerrow::Game::Controllers
