/*
 * Asks the service for one experiment and passes the assigned variant to the CCPA data. A login or
 * a closed web page starts RequestCcpaState(), PerformExperiments() sends the question, and
 * OnAssigned() takes the answer when the task completes. A failed answer leaves the CCPA data as
 * it was.
 */
#include "shell/privacy/VaroController.h"

#include "base/Text.h"
#include "game/foundation/logging/Logger.h"
#include "game/model/app/CCPAData.h"
#include "game/model/app/GameServerData.h"
#include "runtime/services/varo/IVaroService.h"
#include "shell/webview/WebViewUtils.h"

namespace Skerrow::Game::Controllers {

namespace {

// Both the name sent and the key looked up in the answer, so the two cannot drift apart.
constexpr const char* CcpaExperiment = "ccpa_all_games";

}  // namespace

VaroController::VaroController(IKorvanePackageProvider& packageProvider, const GameServerData& gameServerData,
                               CCPAData& ccpaData)
    : _packageProvider(packageProvider), _gameServerData(gameServerData), _ccpaData(ccpaData) {
    Follow(packageProvider.OnKorvaneAuthenticate, [this] { RequestCcpaState(); });
    Follow(WebViewUtils::WebViewDismissed, [this](const std::string& url) {
        if (Base::Contains(url, "ccpa")) RequestCcpaState();
    });
}

VaroController::Assignments VaroController::PerformExperiments(const std::vector<std::string>& experiments) {
    using enum Korvane::Kdk::Services::Varo::VaroEnvironment;
    // Read at each request, so a change of server takes effect with the next one.
    const auto environment = _gameServerData.IsServerwiseProduction() ? Production : Development;
    return _packageProvider.VaroService().Assignments(experiments, std::nullopt, std::nullopt, environment);
}

void VaroController::RequestCcpaState() {
    PerformExperiments({CcpaExperiment}).OnComplete(Guard([this](const Assignments& request) { OnAssigned(request); }));
}

void VaroController::OnAssigned(const Assignments& request) {
    // Success has three levels: the request, the result as a whole, and this experiment's own
    // entry, tested below. The variant is used only when all three hold.
    const bool succeeded = request.IsSucceeded() && request.Result().IsSuccessful();
    std::string log = Base::Format("CCPA_Varo_Success:{0} ", succeeded);
    if (succeeded) {
        const auto& assignments = request.Result().Assignments();
        const auto ccpa = assignments.find(CcpaExperiment);
        if (ccpa != assignments.end() && ccpa->second.IsSuccessful()) {
            log += "Variant:" + Base::EscapeControls(ccpa->second.Variant());  // As the service sent it.
            _ccpaData.SetStateViaVaroExperimentVariant(ccpa->second.Variant());
        }
    }
    Logging::Logger::Info(log);
}

}  // namespace Skerrow::Game::Controllers
