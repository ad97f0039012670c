/*
 * Validates the values of events and assignments as they are built. Neither function throws for an
 * empty name itself: an event stays unset, and an assignment becomes a failed result.
 */
#include "runtime/services/varo/VaroTypes.h"

#include "core/results/MultiPreconditions.h"

namespace Korvane::Kdk::Services::Varo {

using Core::ErrorHandling::MultiPreconditions;

VaroEvent::VaroEvent(std::string experiment, VaroEventType type, std::string payload,
                     std::optional<TextMap> attributes) {
    MultiPreconditions checks;
    checks.True(!experiment.empty(), "!string.IsNullOrEmpty(experiment)");
    checks.True(!payload.empty(), "!string.IsNullOrEmpty(payload)");
    // Both checks have run by now, so one empty text does not hide the other. `Type` keeps its
    // default here, so only the unset `Experiment` and `Payload` show the failure.
    if (!checks) return;
    Experiment = std::move(experiment);
    Type = type;
    Payload = std::move(payload);
    Attributes = std::move(attributes);
}

VaroAssignmentResult VaroAssignmentResult::From(std::string experiment, std::string variant, TextMap variables,
                                                std::optional<std::string> payload) {
    MultiPreconditions checks;
    checks.True(!experiment.empty(), "!string.IsNullOrEmpty(experiment)");
    checks.True(!variant.empty(), "!string.IsNullOrEmpty(variant)");
    if (!checks) {
        return VaroAssignmentResult(
            Core::ErrorHandling::ErrorInfo<AssignmentError>(AssignmentError::Unknown, checks.ErrorMessage()));
    }
    VaroAssignmentResult result;
    result._experiment = std::move(experiment);
    result._variant = std::move(variant);
    result._variables = std::move(variables);
    // An absent payload also differs from "", so it is moved as it is and stays absent.
    if (payload != "") result._payload = std::move(payload);
    return result;
}

}  // namespace Korvane::Kdk::Services::Varo
