/*
 * Writes preferences through typed wrappers and reads them back after a restart or a step of the
 * clock. Looking into the raw store as well pins down the stored form, which matters because
 * entries outlive the program that wrote them.
 */
#include <limits>

#include <gmock/gmock.h>

#include "game/foundation/persistence/Expirable.h"
#include "support/host/HostFixture.h"

namespace Skerrow {
namespace {

using Base::TimeSpan;

class Stored : public testing::Test, protected Testing::HostFixture {
protected:
    Engine::Preferences& Store() { return Host().Preferences(); }
};

// Constructing PrefInt with a default is enough to store it. The long is kept as decimal text and
// the date as month, day and year to the second, so the added 900 ms are lost and the value read
// equals the plain date.
TEST_F(Stored, EachKindOfPropertyKeepsItsFormAcrossARestart) {
    const Base::DateTime date({.Year = 2025, .Month = 2, .Day = 3, .Hour = 14, .Minute = 5, .Second = 6});
    PrefInt("int", 7);
    PrefFloat("float").SetValue(0.25f);
    PrefBool("bool").SetValue(true);
    PrefLong("long").SetValue(std::numeric_limits<std::int64_t>::min());
    PrefDate("date").SetValue(date + TimeSpan::FromMilliseconds(900));
    Restart();

    EXPECT_EQ(Store().GetInt("int"), 7);
    EXPECT_EQ(Store().GetInt("bool"), 1);
    EXPECT_EQ(Store().GetString("long"), "-9223372036854775808");
    EXPECT_EQ(Store().GetString("date"), "02/03/2025 14:05:06");
    EXPECT_EQ(PrefFloat("float").Value(), 0.25f);
    EXPECT_EQ(PrefLong("long").Value(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(PrefDate("date").Value(), date);
}

// An existing entry wins over the default: -1 reads as false although the default is true. Text
// that is not wholly a number gives the default. Reading 5 as a bool also rewrites the entry as 1.
TEST_F(Stored, OddEntriesAreNormalisedWhenRead) {
    Store().SetInt("five", 5);
    Store().SetInt("negative", -1);
    Store().SetString("garbled", "12a");
    EXPECT_TRUE(PrefBool("five").Value());
    EXPECT_FALSE(PrefBool("negative", true).Value());
    EXPECT_EQ(PrefLong("garbled", 3).Value(), 3);
    EXPECT_EQ(Store().GetInt("five"), 1);
}

// Setting a value without a lifetime keeps the expiry already there: "second", set at 9 s, is gone
// at 10 s.
TEST_F(Stored, AnExpirableReadsAsEmptyFromTheInstantOfItsExpiry) {
    ExpirableString token("token");
    token.Set("first", TimeSpan::FromSeconds(10));
    Clock().AdvanceSeconds(9);
    token.Set("second");
    EXPECT_EQ(token.Value(), "second");
    Clock().AdvanceSeconds(1);
    EXPECT_EQ(token.Value(), "");

    token.Set("third", TimeSpan::FromSeconds(10));
    token.Invalidate();
    EXPECT_FALSE(ExpirableString("token").Valid());
    EXPECT_EQ(Store().GetString("token"), "");
}

}  // namespace
}  // namespace Skerrow
