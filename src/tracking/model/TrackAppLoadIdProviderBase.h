#pragma once

#include <string_view>

#include "tracking/model/Forward.h"

namespace Korvane::Kdk::Services::Track {

/// The action that is reported for a caller that names none.
inline constexpr std::string_view DefaultAppLoadAction = "DeprecatedAPI";

/// Owns the ids that group the records of one load of the application, and reports new ones through `trackService`.
/// `action` says why an id is wanted and `analyticsTriggered` whether analytics asked; both only shape the report.
class TrackAppLoadIdProviderBase {
public:
    virtual ~TrackAppLoadIdProviderBase() = default;

    // Both make the cold id when there is none yet.
    virtual std::optional<std::int64_t> CurrentAppLoadId(TrackServiceBase& trackService) = 0;
    virtual std::optional<std::int64_t> ColdAppLoadId(TrackServiceBase& trackService) = 0;

    /// The cold id, which is made only once.
    virtual std::optional<std::int64_t> InitializeAppLoadId(TrackServiceBase& trackService,
                                                            std::string_view action = DefaultAppLoadAction,
                                                            bool analyticsTriggered = false) = 0;

    /// A new warm id, which becomes the current one.
    virtual std::optional<std::int64_t> RefreshAppLoadId(TrackServiceBase& trackService,
                                                         std::string_view action = DefaultAppLoadAction,
                                                         bool analyticsTriggered = false) = 0;
};

}  // namespace Korvane::Kdk::Services::Track
