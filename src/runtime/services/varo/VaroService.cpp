/*
 * Builds the requests of the experiment service and sends them through the shared service client.
 * Both public methods turn their arguments into JSON members and hand them to `Post` with the
 * function that reads the answer. `Post` checks the authorization, adds the common members and
 * chains the reader to the request. A refused request comes back as a completed task with a failed
 * result, so callers handle it like a failure reported by the service.
 */
#include "runtime/services/varo/VaroService.h"

#include "base/Text.h"
#include "core/device/DeviceInfo.h"
#include "runtime/services/varo/VaroResponses.h"
#include "runtime/tasks/KTaskExtensions.h"

namespace Korvane::Kdk::Services::Varo {
namespace {

using namespace Core::ErrorHandling;

Base::Value VaroEnvironmentToString(VaroEnvironment environment) {
    switch (environment) {
        case VaroEnvironment::Production: return "production";
        case VaroEnvironment::Staging: return "staging";
        case VaroEnvironment::Development: return "development";
    }
    // Reached only by a value that is none of the enumerators, which is sent as null.
    return nullptr;
}

Base::Value ObjectOf(const std::optional<TextMap>& attributes) {
    // No map gives null, while an empty map gives an empty object.
    if (!attributes) return nullptr;
    Base::Dictionary object;
    for (const auto& [name, value] : *attributes) object[name] = value;
    return object;
}

}  // namespace

VaroService::VaroService(Common::ServiceClientBase& serviceClient, const Common::ServicesSettings& settings)
    : _serviceClient(serviceClient), _appId(settings.KorvaneAppId) {}

Base::Task<AssignmentsResult> VaroService::Assignments(const std::vector<std::string>& experiments,
                                                       const std::optional<TextMap>& attributes,
                                                       std::optional<Common::Kid> user, VaroEnvironment environment,
                                                       bool includeGamewideExperiments) {
    Base::List assignments;
    for (const std::string& experiment : experiments) {
        // An empty name is reported and skipped, and the others are still sent. If none remain,
        // the request goes out with an empty list.
        if (!Preconditions::True(!experiment.empty(), "!string.IsNullOrEmpty(experiment)")) continue;
        assignments.push_back(Base::Dictionary{{"experiment", experiment}});
    }
    const Base::Dictionary members{
        {"assignments", assignments},
        {"environment", VaroEnvironmentToString(environment)},
        {"includeGamewideExperiments", includeGamewideExperiments},
        {"attributes", ObjectOf(attributes)},
    };
    return Post("optimize/v3/assignments", user, members, VaroResponses::ReadAssignments);
}

Base::Task<LogEventsResult> VaroService::LogEvents(const std::vector<VaroEvent>& events,
                                                   std::optional<Common::Kid> user, VaroEnvironment environment) {
    Base::List entries;
    for (const VaroEvent& event : events) {
        // The type goes out in lower case, so `View` is sent as "view". Absent attributes are sent
        // as null.
        entries.push_back(Base::Dictionary{
            {"experiment", event.Experiment},
            {"type", Base::ToLower(Base::EnumName(event.Type))},
            {"eventPayload", event.Payload},
            {"attributes", ObjectOf(event.Attributes)},
        });
    }
    const Base::Dictionary members{{"environment", VaroEnvironmentToString(environment)}, {"events", entries}};
    return Post("optimize/v3/events", user, members, VaroResponses::ReadLoggedEvents);
}

// The template can be defined here because only the two methods above use it. `TResult` must be
// constructible from a service error, and `read` settles which result it is.
template <class TResult>
Base::Task<TResult> VaroService::Post(const std::string& uri, std::optional<Common::Kid> user,
                                      const Base::Dictionary& members, TResult (*read)(const Common::JsonResult&)) {
    // Checked before the body is built, since without a user the body takes its "kid" from the
    // client's session.
    if (const auto check = Preconditions::HasUserOrInternalAuth(_serviceClient, user); !check) {
        const ErrorInfo<VaroServiceError> refusal(VaroServiceError::InternalError, check.ErrorMessage);
        return Base::TaskFromResult(TResult(refusal));
    }
    Base::Dictionary body{
        {"appId", _appId},
        {"clientId", static_cast<int>(Core::Platform::DeviceInfo::ClientId())},
        {"debug", false},
        {"kid", (user ? *user : _serviceClient.Session()->Kid()).ToString()},
    };
    // Assigned last, so a member with the name of a common one would replace it. Neither caller
    // passes such a name.
    for (const auto& [name, value] : members) body[name] = value;
    // The callback captures only the function pointer, so it does not need this service to be
    // alive when the answer arrives.
    return Core::Tasks::KTaskExtensions::CallbackOrForwardErrors(
        _serviceClient.RequestJson(uri, Common::WebMethod::Post, body),
        [read](const Base::Task<Common::JsonResult>& request) { return read(request.Result()); });
}

}  // namespace Korvane::Kdk::Services::Varo
