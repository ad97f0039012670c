/*
 * Exercises the helpers for parsing, enum flags, hashing, child processes, time, files and type
 * lookup, mostly at their edges: bad input, overflow, missing files and late registration. The
 * time tests replace the clock with a manual one and move it by hand, so no real waiting is
 * involved. An override of the current time outlasts the call that sets it, so each test that sets
 * one lifts it again with an empty value.
 */
#include <gmock/gmock.h>

#include "base/Encoding.h"
#include "core/Failures.h"
#include "core/util/CommandLine.h"
#include "core/util/CryptoUtil.h"
#include "core/util/EnumUtils.h"
#include "core/util/FileUtil.h"
#include "core/util/ReflectionExtensions.h"
#include "core/util/ReflectionHelper.h"
#include "core/util/TimeUtil.h"
#include "support/base/ManualClock.h"
#include "support/base/TempFolder.h"

namespace Korvane::Core::Util {
namespace {

using namespace testing;
using Base::DateTime;
using Base::TimeSpan;

// AB is no flag of its own but A and B together, 1 + 2 = 3.
NAMED_ENUM(Bits, None = 0, A = 1, B = 2, C = 4, AB = 3);

TEST(StringUtil, ParsesLeniently) {
    // The 9 passed below is the fallback. Parentheses or a trailing minus negate, so " (2) " gives
    // -2, while a comma after the decimal point, a value too large for a float and an empty text
    // all give 9.
    for (const auto& [text, expected] : std::map<std::string, float>{
             {"1,234.5", 1234.5}, {" (2) ", -2}, {"¤3-", -3}, {"1e2", 100}, {"1.2,3", 9}, {"1e99", 9}, {"", 9}}) {
        EXPECT_EQ(StringUtil::ParseFloat(text, 9), expected) << text;
    }
    // Integers are parsed more strictly: even a decimal part of zero brings the fallback.
    EXPECT_EQ(StringUtil::ParseInt("12.0", 9), 9);
}

TEST(EnumUtils, TakesFlagsApart) {
    // With both switches off, the zero value and the combined value are left out; with both on,
    // they appear as well.
    EXPECT_THAT(EnumUtils::GetFlags(Bits::AB, false, false), ElementsAre(Bits::A, Bits::B));
    EXPECT_THAT(EnumUtils::GetFlags(Bits::AB, true, true), ElementsAre(Bits::None, Bits::A, Bits::B, Bits::AB));
}

TEST(CryptoUtil, MatchesTheStandardsTestVector) {
    // Key, text and digest are a published test case from RFC 4231, so the expectation does not
    // depend on this implementation.
    EXPECT_EQ(Base::HexEncode(CryptoUtil::ComputeHMACSHA256Hash("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(CommandLine, CapturesBothStreamsWithoutAShell) {
    // Quotes group and a backslash escapes, but $HOME and the semicolon stay plain text because no
    // shell sees them. printf repeats its format for each of the three arguments.
    EXPECT_EQ(CommandLine::Run("printf", R"(<%s> "a b" $HOME; \")").StdOut, "<a b><$HOME;><\">");
    // The numbers come to almost 289 kB, more than a Linux pipe holds by default, so both streams
    // must be drained while the child runs or it would block. The combined output puts standard
    // output first, although "done" was written last.
    const CommandLineResults noisy = CommandLine::Run("sh", R"(-c "seq 50000 >&2; echo done; exit 3")");
    EXPECT_EQ(noisy.ExitCode, 3);
    EXPECT_THAT(noisy.CombinedOutput, AllOf(StartsWith("done\n1\n"), EndsWith("\n50000\n")));
    EXPECT_THROW(CommandLine::RunAndThrowOnError("no-such-program", ""), Base::IOException);
    // The program itself would succeed, so the exception can come only from the length of the
    // arguments.
    EXPECT_THROW(CommandLine::RunAndThrowOnError("true", std::string(1537, 'x')), Base::ArgumentException);
}

TEST(TimeUtil, ConvertsClampsAndFreezes) {
    // This moment in UTC is exactly 1,000,000,000 seconds after the Unix epoch; the two hours
    // given to the clock must not show up in the timestamp.
    Testing::ManualClock clock(DateTime({2001, 9, 9, 1, 46, 40}), TimeSpan::FromHours(2));
    Testing::FailedPreconditions failed;
    EXPECT_EQ(TimeUtil::DateTimeToTimestamp(Base::Clock::Now()), 1'000'000'000);
    EXPECT_EQ(TimeUtil::DateTimeToTimestamp(TimeUtil::Epoch - TimeSpan::FromSeconds(0.5)), 0);
    // Half a millisecond rounds up: 2.5 becomes 3, where rounding to even would give 2.
    EXPECT_EQ(TimeUtil::MillisecondsTimestampToDateTime(2.5), TimeUtil::Epoch + TimeSpan::FromMilliseconds(3));
    // 1e11 seconds are about 3,170 years, which reaches back before year 1, so the result is
    // clamped. 3e11 seconds, about 9,500 years, overshoot the other end.
    EXPECT_EQ(TimeUtil::TimestampToDateTime(-1e11), DateTime::Min());
    EXPECT_EQ(TimeUtil::TimestampToDateTime(3e11), DateTime::Max());
    // Of the conversions above, a single one records a failed precondition, and its text concerns
    // the upper bound.
    EXPECT_THAT(failed.Texts, ElementsAre(EndsWith("timestamp max ticks")));

    TimeUtil::SetOverrideDateTimeUtc(TimeUtil::Epoch);
    clock.AdvanceSeconds(5);
    EXPECT_EQ(TimeUtil::CurrentTimestamp(), 0);
    TimeUtil::SetOverrideDateTimeUtc({});
    // The clock ran on beneath the override, so the five seconds show once it is lifted.
    EXPECT_EQ(TimeUtil::CurrentTimestamp(), 1'000'000'005);
}

// The routine scheduler and the network status time their waits with it.
TEST(TimeUtil, CurrentTimeCountsSteadySecondsThatAnOverrideHoldsStill) {
    Testing::ManualClock clock;
    const float start = TimeUtil::CurrentTime();
    clock.MoveWallClock(-TimeSpan::FromHours(1));
    clock.AdvanceSeconds(2);
    EXPECT_NEAR(TimeUtil::CurrentTime() - start, 2, 0.01) << "setting the wall clock back does not move it";

    TimeUtil::SetOverrideDateTimeUtc(TimeUtil::Epoch);
    clock.AdvanceSeconds(3);
    EXPECT_NEAR(TimeUtil::CurrentTime() - start, 2, 0.01);
    TimeUtil::SetOverrideDateTimeUtc({});
    // The time held back is not lost: lifting the override adds the 3 seconds to the 2 counted
    // before.
    EXPECT_NEAR(TimeUtil::CurrentTime() - start, 5, 0.01);
}

TEST(FileUtil, VisitsMatchingFilesBeforeSubfolders) {
    const Testing::TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "a");
    // Each file contains its own relative name, so the contents read back tell which files were
    // visited and in what order.
    for (const char* name : {"a/deep.txt", "top.txt", "other.bin"}) FileUtil::WriteAllBytes(folder.Path() / name, name);

    std::vector<std::string> contents;
    const auto read = [&](const std::string& path) { contents.push_back(FileUtil::ReadAllBytes(path)); };
    EXPECT_TRUE(FileUtil::RecurseFiles(folder.Path(), Base::Regex("txt$"), read).IsSuccessful());
    EXPECT_THAT(contents, ElementsAre("top.txt", "a/deep.txt"));
    // A missing folder comes back as an error value, not as an exception.
    EXPECT_EQ(FileUtil::RecurseFiles(folder.Path() / "none", {}, read).ErrorValue(), "Could not recurse files.");
}

TEST(ReflectionHelper, MakesRegisteredTypesAndRemembersMisses) {
    using namespace ReflectionHelper;
    RegisterType<Base::Regex, Base::Regex, std::string>("Tests.Early");
    EXPECT_TRUE(TryResolve<Base::Regex>("Tests.Early", std::string("a+"))->IsMatch("baa"));
    // The unclosed group makes the pattern invalid, and the failed construction comes back as an
    // empty result.
    EXPECT_FALSE(TryResolve<Base::Regex>("Tests.Early", std::string("(")));

    // This miss is remembered, so the registration that follows has no effect on the same lookup.
    // Register before the first lookup.
    EXPECT_FALSE(TryResolveStaticMethod<int()>("Tests.Late", "Count"));
    RegisterStaticMethod<int()>("Tests.Late", "Count", [] { return 1; });
    EXPECT_FALSE(TryResolveStaticMethod<int()>("Tests.Late", "Count"));
}

TEST(ReflectionExtensions, DescribesTypes) {
    using namespace ReflectionExtensions;
    struct Twice : std::string, Testing::FailedPreconditions {};
    EXPECT_EQ(GetBaseType(typeid(std::range_error)), &typeid(std::runtime_error));
    // Of several bases, the first one declared is reported.
    EXPECT_EQ(GetBaseType(typeid(Twice)), &typeid(std::string));
    EXPECT_EQ(GetBaseType(typeid(Bits)), nullptr);
    EXPECT_TRUE(IsEnum(typeid(Bits)) && !IsEnum(typeid(int)));
    // Being generic is not inherited: Twice derives from std::string, an instance of a template,
    // and still does not count.
    EXPECT_TRUE(IsGenericType(typeid(std::vector<int>)) && !IsGenericType(typeid(Twice)));
    EXPECT_THAT(GetAssembly(typeid(Twice)).string(), EndsWith("core_tests"));
    EXPECT_EQ(GetMemberType(&Twice::Texts), MemberType::Field);
    EXPECT_EQ(GetMemberType(&TimeSpan::Ticks), MemberType::Method);
}

}  // namespace
}  // namespace Korvane::Core::Util
