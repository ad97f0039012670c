/*
 * Declares the client of the experiment service, with one method to fetch assignments and one to
 * log events. Both share the private `Post`, and their outcome arrives through the returned task.
 */
#pragma once

#include "runtime/services/ServiceClientBase.h"
#include "runtime/services/varo/IVaroService.h"

namespace Korvane::Kdk::Services::Varo {

/// Asks the experiment service through a service client, and keeps nothing.
class VaroService final : public VaroServiceBase {
public:
    VaroService(Common::ServiceClientBase& serviceClient, const Common::ServicesSettings& settings);

    // Default arguments follow the static type of the object, so a call through the base class
    // uses the defaults declared there. Keep the two in step.
    Base::Task<AssignmentsResult> Assignments(const std::vector<std::string>& experiments,
                                              const std::optional<TextMap>& attributes = {},
                                              std::optional<Common::Kid> user = {},
                                              VaroEnvironment environment = VaroEnvironment::Production,
                                              bool includeGamewideExperiments = false) override;

    Base::Task<LogEventsResult> LogEvents(const std::vector<VaroEvent>& events, std::optional<Common::Kid> user = {},
                                          VaroEnvironment environment = VaroEnvironment::Production) override;

private:
    /// Sends the members that every request starts with, followed by `members`.
    template <class TResult>
    Base::Task<TResult> Post(const std::string& uri, std::optional<Common::Kid> user, const Base::Dictionary& members,
                             TResult (*read)(const Common::JsonResult&));

    // Not owned, so the client must outlive this service.
    Common::ServiceClientBase& _serviceClient;
    // Copied from the settings at construction, so a later change to them has no effect here.
    const std::string _appId;
};

}  // namespace Korvane::Kdk::Services::Varo
