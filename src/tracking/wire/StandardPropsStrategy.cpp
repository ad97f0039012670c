#include "tracking/wire/StandardPropsStrategy.h"

#include "runtime/services/ServiceClientBase.h"
#include "tracking/wire/SessionMember.h"

namespace Korvane::Kdk::Services::Track {

bool Draft5StandardPropsStrategy::Write(JsonFragment& request, bool writeOverrideSnid, bool writeKid) const {
    const Common::SessionPtr session = _serviceClient.Session();
    if (!session) return false;
    if (writeOverrideSnid) WriteSessionMember(request, *session, SessionMember::OverrideSnid);
    if (writeKid) WriteSessionMember(request, *session, SessionMember::Kid);
    WriteSessionMember(request, *session, SessionMember::PrimaryAccount);
    WriteSessionMember(request, *session, SessionMember::ClientId);
    return true;
}

bool Draft4StandardPropsStrategy::Write(JsonFragment& request, bool writeOverrideSnid, bool writeKid) const {
    const Common::SessionPtr session = _serviceClient.Session();
    if (!session) return false;
    if (writeOverrideSnid) WriteSessionMember(request, *session, SessionMember::OwnSnidAsOverride);
    if (writeKid) WriteSessionMember(request, *session, SessionMember::Kid);
    WriteSessionMember(request, *session, SessionMember::ClientId);
    return true;
}

}  // namespace Korvane::Kdk::Services::Track
