#include "tracking/wire/BodyWriter.h"

#include "core/util/TimeUtil.h"
#include "tracking/model/TrackServiceConstants.h"

namespace Korvane::Kdk::Services::Track {

namespace Keys = TrackServiceConstants;

BodyWriter& BodyWriter::PutCallTime(const std::optional<Base::DateTime>& time) {
    return Put(Keys::ClientDeviceTs, time ? *time : Core::Util::TimeUtil::CurrentDateTime());
}

BodyWriter& BodyWriter::WriteTaxonomy(const Taxonomy& taxonomy) {
    return PutIfSet(Keys::Kingdom, taxonomy.Kingdom)
        .PutIfSet(Keys::Phylum, taxonomy.Phylum)
        .PutIfSet(Keys::Class, taxonomy.Class)
        .PutIfSet(Keys::Family, taxonomy.Family)
        .PutIfSet(Keys::Genus, taxonomy.Genus);
}

BodyWriter& BodyWriter::WriteOverrideTaxonomy(const Taxonomy& overrideTaxonomy) {
    return PutIfSet(Keys::OverrideKingdom, overrideTaxonomy.Kingdom)
        .PutIfSet(Keys::OverridePhylum, overrideTaxonomy.Phylum)
        .PutIfSet(Keys::OverrideClass, overrideTaxonomy.Class)
        .PutIfSet(Keys::OverrideFamily, overrideTaxonomy.Family)
        .PutIfSet(Keys::OverrideGenus, overrideTaxonomy.Genus);
}

void BodyWriter::Write(Base::DateTime time) {
    _json.Write(Core::Util::TimeUtil::DateTimeToTimestamp(time));
}

}  // namespace Korvane::Kdk::Services::Track
