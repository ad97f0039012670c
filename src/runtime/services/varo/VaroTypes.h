#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Enum.h"
#include "core/results/Result.h"

namespace Korvane::Kdk::Services::Varo {

NAMED_ENUM(VaroEnvironment, Production, Staging, Development);

NAMED_ENUM(VaroEventType, View, Result);

/// The error of a whole request.
NAMED_ENUM(VaroServiceError, Unknown = -1, ImplementationError = -2, PathNotFound = -100, InvalidAuthorization = -101,
           InvalidContentType = -102, InvalidPayloadAssign = -103, SnidAndUserIdNotFound = -104, KidNotFound = -105,
           InvalidPayloadAssignMulti = -106, InvalidMessagePayload = -107, ExperimentAssignmentFailure = -108,
           ClientTimeout = -109, InternalError = -110, LookupErrorClientidGroups = -111,
           LookupInvalidClientidGroups = -112, LookupErrorAttributeDefinitions = -113, BadGateway = -114,
           UnexpectedResult = -115, MaxRequestBodySizeExceeded = -116, InvalidPayload = -117);

/// The error of one experiment's assignment.
NAMED_ENUM(AssignmentError, Unknown = -1, InternalError = -2, ChannelAssignmentFailure = -3, ChannelNotFound = -4,
           UnableToCreateChannelController = -5, ExperimentDoesNotExist = -6, RequiredAttributesUnavailable = -7,
           PlatformNotFound = -8, ConfigurationNotFound = -9, VariantAssignmentFailure = -10, VariantNotFound = -11,
           WekaRecommendationFailure = -12, UnableToGenerateEventPayloadMessage = -13,
           UnableToGenerateEventPayloadMac = -14);

/// The error of one logged event.
NAMED_ENUM(LogEventError, Unknown = -1, InternalError = -2, ExperimentDoesNotExist = -3, PlatformNotFound = -4,
           ConfigurationNotFound = -5, NoEventType = -6, InvalidAssignEvent = -7, InvalidEventPayload = -8,
           InvalidEventPayloadExperiment = -9, InvalidEventPayloadEnvironment = -10, InvalidEventPayloadMac = -11,
           MissingEventPayload = -12, InvalidTrackingId = -13, InvalidPayloadEvents = -14,
           InvalidPayloadLogMulti = -15);

using TextMap = std::map<std::string, std::string>;

/// Something that happened in an experiment.
struct VaroEvent {
    /// An empty experiment or payload fails a precondition and leaves everything unset.
    VaroEvent(std::string experiment, VaroEventType type, std::string payload, std::optional<TextMap> attributes = {});

    std::optional<std::string> Experiment;
    VaroEventType Type = VaroEventType::View;
    std::optional<std::string> Payload;
    std::optional<TextMap> Attributes;
};

/// The variant that a user has in one experiment.
class VaroAssignmentResult : public Core::ErrorHandling::Result<AssignmentError> {
public:
    explicit VaroAssignmentResult(Core::ErrorHandling::ErrorInfo<AssignmentError> error) : Result(std::move(error)) {}

    /// A failure when the experiment or the variant is empty. An empty payload counts as none.
    static VaroAssignmentResult From(std::string experiment, std::string variant, TextMap variables,
                                     std::optional<std::string> payload);

    const std::string& Experiment() const { return _experiment; }
    const std::string& Variant() const { return _variant; }
    const TextMap& Variables() const { return _variables; }
    const std::optional<std::string>& Payload() const { return _payload; }

private:
    VaroAssignmentResult() = default;

    std::string _experiment;
    std::string _variant;
    TextMap _variables;
    std::optional<std::string> _payload;
};

/// The outcome of an assignment request, with an entry for each experiment.
class AssignmentsResult : public Core::ErrorHandling::Result<VaroServiceError> {
public:
    using Entries = std::map<std::string, VaroAssignmentResult>;

    explicit AssignmentsResult(Entries assignments) : _assignments(std::move(assignments)) {}
    explicit AssignmentsResult(Core::ErrorHandling::ErrorInfo<VaroServiceError> error) : Result(std::move(error)) {}

    const Entries& Assignments() const { return _assignments; }

private:
    Entries _assignments;
};

/// The outcome of logging events, with an entry for each experiment.
class LogEventsResult : public Core::ErrorHandling::Result<VaroServiceError> {
public:
    using Entries = std::map<std::string, Core::ErrorHandling::Result<LogEventError>>;

    explicit LogEventsResult(Entries loggedEvents) : _loggedEvents(std::move(loggedEvents)) {}
    explicit LogEventsResult(Core::ErrorHandling::ErrorInfo<VaroServiceError> error) : Result(std::move(error)) {}

    const Entries& LoggedEvents() const { return _loggedEvents; }

private:
    Entries _loggedEvents;
};

}  // namespace Korvane::Kdk::Services::Varo
