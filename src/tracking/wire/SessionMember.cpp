#include "tracking/wire/SessionMember.h"

#include "core/device/DeviceInfo.h"
#include "tracking/model/TrackServiceConstants.h"
#include "tracking/wire/BodyWriter.h"

namespace Korvane::Kdk::Services::Track {

void WriteSessionMember(JsonFragment& request, const Common::ServiceSession& session, SessionMember member) {
    namespace Keys = TrackServiceConstants;
    BodyWriter body(request);
    const auto putDigits = [&](std::string_view key, auto value) { body.PutTextIfSet(key, std::optional(value)); };
    switch (member) {
        case SessionMember::Kid:
            putDigits(Keys::Kid, session.HasPlayerId() ? session.PlayerId().Value() : session.Kid().Value());
            break;
        case SessionMember::PlayerId:
            if (session.HasPlayerId()) body.Put(Keys::PlayerId, session.PlayerId());
            break;
        case SessionMember::ClientId: putDigits(Keys::ClientId, Core::Platform::DeviceInfo::ClientId()); break;
        case SessionMember::OverrideSnid: putDigits(Keys::OverrideSnid, Common::Snid::Korvane); break;
        case SessionMember::OwnSnidAsOverride: putDigits(Keys::OverrideSnid, session.Snid()); break;
        case SessionMember::PrimaryAccount:
            body.Put(Keys::PrimarySn, session.Snid()).Put(Keys::PrimaryKid, session.Kid());
            break;
        case SessionMember::FromAccount:
            body.Put(Keys::FromPrimarySn, session.Snid()).Put(Keys::FromPrimaryKid, session.Kid());
            break;
        case SessionMember::TargetAccount:
            body.Put(Keys::TargetPrimarySn, session.Snid()).Put(Keys::TargetPrimaryKid, session.Kid());
            break;
    }
}

}  // namespace Korvane::Kdk::Services::Track
