/*
 * Defines the constant for an unknown error; its EventHasBeenLogged stays false.
 */
#include "tracking/model/TrackResults.h"

namespace Korvane::Kdk::Services::Track {

const TrackEventError TrackEventError::UnknownTrackEventError{.ErrorCode = -1, .ErrorMsg = "unknown error"};

}  // namespace Korvane::Kdk::Services::Track
