/*
 * Checks the plain data types of tracking without a server or a service: the lookup of kinds, the
 * conversion of enums and taxonomies to text, the comparison of records, and the builder's
 * encoding of values. Malformed or insufficient input is expected to give an empty record or a
 * null pointer, not an exception.
 */
#include <gtest/gtest.h>

#include "tracking/model/Taxonomy.h"
#include "tracking/model/TrackApi.h"
#include "tracking/model/TrackEnums.h"
#include "tracking/model/TrackEvent.h"
#include "tracking/model/TrackEventBuilder.h"

namespace Korvane::Kdk::Services::Track {

namespace {

TEST(Model, EveryKindIsFoundByItsIdAndItsExactType) {
    ASSERT_EQ(TrackApi::TrackApis().size(), 33U);
    for (const TrackApi* api : TrackApi::TrackApis()) {
        // An id is also the position in the list, so the 33 ids must run from 0 to 32 without a
        // gap.
        EXPECT_EQ(TrackApi::TrackApis()[api->Id], api);
        EXPECT_EQ(&TrackApi::TrackApiByType(api->TrackType), api);
    }
    // The lookup heeds case and falls back to a shared unknown entry.
    EXPECT_EQ(&TrackApi::TrackApiByType("Count"), &TrackApi::Unknown);
}

TEST(Model, TextsTellAbsentFromEmptyAndKnownFromUnknown) {
    EXPECT_EQ((Taxonomy{.Kingdom = "a", .Class = ""}).ToString(), "Kingdom = a, Class = ");
    EXPECT_EQ(TrackEnums::StringToGender("MALE"), Gender::Male);
    EXPECT_EQ(TrackEnums::StringToGender("x"), Gender::Unknown);
    EXPECT_EQ(TrackEnums::StringValue(Gender{3}), "");
}

TEST(Model, MalformedDataLeavesARecordEmptyAndStampsDoNotTellRecordsApart) {
    // Bad data empties the whole record, its name included. The last text fails because a whole
    // object with braces is expected.
    for (const char* data : {"", "{", R"("a":1)"}) EXPECT_EQ(TrackEvent("e", "1", data, false).EventName, "") << data;
    // The other way round here: a fragment holds bare members, so the braces make it malformed.
    EXPECT_EQ(JsonTrackCall(MembersFragment("{}"), "count", TrackCallTag::None).TrackType, "");

    TrackEvent stamped("e", "1", R"({"a":1})", true);
    stamped.BatchUuidAndIndex("u", 3);
    const TrackEvent plain("e", "1", R"({"a":1})", false);
    // The two also differ in priority, so neither that nor the stamp counts in the comparison or
    // the hash.
    EXPECT_TRUE(stamped == plain && stamped.GetHashCode() == plain.GetHashCode());
    EXPECT_FALSE(plain == TrackEvent("e", "1", R"({"a":2})", false));
}

TEST(Model, ABuilderKeepsItsOrderAndEncodesOptionalValues) {
    const TrackEventPtr event = TrackEventBuilder("e", "1")
                                    .Datum("clientDeviceTs", 1)
                                    .Datum("", "no key")
                                    .DatumIfSet("unset", std::optional<double>(), true)
                                    .DatumIfSet("empty", std::string())
                                    .DatumSetEmptyIfNotSet("blank", std::nullopt)
                                    .DatumIfSet("flag", std::optional(true), true)
                                    .DatumIfSet("kid", std::optional(Common::Kid(12345)), false)
                                    .DatumIfSet("snid", std::optional(Common::Snid::Korvane), true)
                                    .DatumIfSet("user", std::optional(Common::Snuid()))
                                    .ClientDeviceTs(9)
                                    .HighPriority()
                                    .Build();
    // The time is replaced by 9 but keeps its first place. The empty key and the unset and empty
    // values are left out, while blank is written as empty text. The flag passed after a value
    // decides whether it is quoted: kid stays a number, snid becomes text.
    EXPECT_EQ(event->SerializeData(),
              R"("clientDeviceTs":9,"blank":"","flag":"true","kid":12345,"snid":"18","user":"not set")");
    EXPECT_TRUE(event->HighPriority);

    // A time alone is not enough data for an event, and an empty version yields none either.
    EXPECT_FALSE(TrackEventBuilder("e", "1").ClientDeviceTs(9).Build());
    EXPECT_FALSE(TrackEventBuilder("e", "").Datum("a", 1).Build());
}

}  // namespace

}  // namespace Korvane::Kdk::Services::Track
