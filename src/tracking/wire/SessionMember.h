#pragma once

#include "runtime/services/ServiceSession.h"
#include "tracking/model/Forward.h"

namespace Korvane::Kdk::Services::Track {

/// What a request can say about its sender. An account is two members: its network and its id.
enum class SessionMember {
    Kid,
    PlayerId,
    ClientId,
    OverrideSnid,
    OwnSnidAsOverride,
    PrimaryAccount,
    FromAccount,
    TargetAccount
};

/// The player id is left out when the session has none.
void WriteSessionMember(JsonFragment& request, const Common::ServiceSession& session, SessionMember member);

}  // namespace Korvane::Kdk::Services::Track
