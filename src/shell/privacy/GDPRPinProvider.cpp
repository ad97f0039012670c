/*
 * Fetches the cached PIN asynchronously and hands it to the caller's callback, turning a failed
 * request into an empty string.
 */
#include "shell/privacy/GDPRPinProvider.h"

#include "runtime/services/compliance/CompliancePackage.h"

namespace Skerrow::Game::Controllers {

void GDPRPinProvider::GetPin(std::function<void(const std::string&)> pin) {
    _packageProvider.CompliancePackage().PinCache().Get().OnComplete([pin = std::move(pin)](const auto& request) {
        pin(request.IsSucceeded() ? request.Result().GetValueOrDefaultOnError() : "");
    });
}

}  // namespace Skerrow::Game::Controllers
