/*
 * Checks formatting, parsing, text by code point, escaping for the log, web and Base64 encodings,
 * and regular expressions, mostly by comparing results with literal text. The inputs sit at the
 * edges: ends of number ranges, letters of several bytes, broken UTF-8. Bad input is met in
 * different ways: Format() and Regex throw, ParseNumber() and Base64Decode() return nothing, and
 * the text functions carry on.
 */
#include <gmock/gmock.h>

#include "base/Encoding.h"
#include "base/Exception.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Regex.h"
#include "base/Text.h"

namespace Base {
namespace {

// Slack follows -1 and is 0, Spring follows 100 and is 101; the parsing test relies on the latter.
NAMED_ENUM(Tide, Ebb = -1, Slack, Flood = 100, Spring);

struct Harbour {
    NESTED_NAMED_ENUM(State, Open, Closed);
};

TEST(Format, FillsPatterns) {
    // Widths count letters, not bytes: "é" has two bytes but gets three spaces to fill four
    // places, on the left for 4 and on the right for -4. D2 counts digits without the sign, so -5
    // becomes -05. An enum value without a name prints as its number, and an empty optional as
    // nothing.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1} {{{0}}} {1}", true, "x"), "x {True} x"},
        {Format("[{0,4}][{0,-4}][{1,3:D2}]", "é", 7), "[   é][é   ][ 07]"},
        {Format("{0:D2} {1:N0} {2:N0} {3:X4}", -5, -1234567, 999, 171), "-05 -1,234,567 999 00AB"},
        {Format("{0}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {Format("{0} {1} {2} {3}", 1e15, 123456789012345.0, 0.00001, -0.0), "1E+15 123456789012345 1E-05 0"},
        {Format("{0} {1} {2} {2:R}", 0.1f, 12345678.f, 0.1 + 0.2), "0.1 1.234568E+07 0.3 0.30000000000000004"},
        {Format("{0:N1} {1}", 1234.56, -INFINITY), "1,234.6 -Infinity"},
        {Format("{0} {1} {2}", Tide::Spring, Tide{7}, Harbour::State::Closed), "Spring 7 Closed"},
        {Format("<{0}|{1}>", std::optional<int>(), std::optional(2)), "<|2>"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // Only one argument is given, so "{1}" asks for one that is not there; the others are
    // malformed.
    for (const char* bad : {"{1}", "{0", "}", "{}", "{0,x}", "{0:Q}"}) EXPECT_THROW(Format(bad, 1), FormatException);
}

TEST(Enum, ParsesNamesAndNumbers) {
    EXPECT_THAT(EnumValues<Tide>(), testing::ElementsAre(Tide::Ebb, Tide::Slack, Tide::Flood, Tide::Spring));
    EXPECT_EQ(ParseEnum<Tide>("Flood"), Tide::Flood);
    EXPECT_EQ(ParseEnum<Tide>("flood"), std::nullopt);
    EXPECT_EQ(ParseEnum<Tide>("flood", true), Tide::Flood);
    EXPECT_EQ(ParseEnum<Tide>("101"), Tide::Spring);
}

TEST(Numbers, ConvertWithoutOverflow) {
    // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(TruncateToInt(NAN), 0);
    // 1e19 is above the largest 64-bit value, about 9.22e18, so the result stops at that limit.
    EXPECT_EQ(TruncateToInt<std::int64_t>(1e19), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    for (const char* bad : {"", "+-1", "1x", "2147483648"}) EXPECT_EQ(ParseNumber<int>(bad), std::nullopt) << bad;
}

TEST(Text, WorksByCodePointAndSurvivesInvalidBytes) {
    EXPECT_EQ(ToUpper("éжx😀"), "ÉЖX😀");
    // The two letters count one each, and so does each of the two bytes of the unfinished
    // sequence.
    EXPECT_EQ(CodePointCount("é😀\xF0\x9F"), 4u);
    EXPECT_EQ(FirstCodePoints("é😀z", 2), "é😀");
    EXPECT_EQ(ToLower("A\xFF"), "a\uFFFD");
    // Replaced text is not searched again, or this would never end.
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_THAT(Split(",a,", ','), testing::ElementsAre("", "a", ""));
}

TEST(Text, OutsideTextForTheLogKeepsItsLettersAndLosesItsControls) {
    EXPECT_EQ(EscapeControls("zo\u00EB \u00C2\u00A0!"), "zo\u00EB \u00C2\u00A0!");
    // A backslash in the text is doubled, so that it cannot be mistaken for an escape written
    // here.
    EXPECT_EQ(EscapeControls("a\\b\n\r\t\x1B[2J\x7F\x01"), R"(a\\b\n\r\t\x1B[2J\x7F\x01)");
    // The controls above 127, of which U+009B begins an escape sequence as ESC [ does.
    EXPECT_EQ(EscapeControls("\u009B"
                             "2J\u0085\u009F\xC2"),
              R"(\xC2\x9B2J\xC2\x85\xC2\x9F)"
              "\xC2");
}

TEST(Text, OutsideTextForTheLogLosesItsDirectionMarksAndIsCutWithItsLengthNoted) {
    EXPECT_EQ(EscapeControls("a\u202Eb\u2066c\u2069d\u202Ae\u2067"),
              R"(a\xE2\x80\xAEb\xE2\x81\xA6c\xE2\x81\xA9d\xE2\x80\xAAe\xE2\x81\xA7)");
    EXPECT_EQ(EscapeControls("\u2029\u2065\u206A\u2029"), "\u2029\u2065\u206A\u2029") << "its neighbours stay";

    const std::string link(120'000, 'x');
    EXPECT_EQ(EscapeControls(link), std::string(MaxLoggedTextBytes, 'x') + "... (120000 bytes)");
    // Text of exactly the limit is left whole and gets no note.
    EXPECT_EQ(EscapeControls(std::string(MaxLoggedTextBytes, 'x')), std::string(MaxLoggedTextBytes, 'x'));
    // The cut falls where a letter begins, never inside one.
    std::string accented = "a";
    for (int i = 0; i < 300; ++i) accented += "\u00E9";
    // One byte and 300 letters of two bytes make 601. Letters begin at odd offsets, so 511 bytes
    // end with a whole letter, where 512 would split one.
    EXPECT_EQ(EscapeControls(accented), "a" + std::string(accented.substr(1, 510)) + "... (601 bytes)");
}

TEST(Encoding, EscapesWhatWouldChangeTheMeaning) {
    EXPECT_EQ(FormEncode({{"a b", "é&=/"}, {"k", "-._~"}}), "a%20b=%C3%A9%26%3D%2F&k=-._~");
    // Hex digits may be of either case, and a percent sign without two of them stays as it is.
    EXPECT_EQ(PercentDecode("%C3%a9%2%zz%"), "é%2%zz%");

    const MultipartBody body = MultipartEncode({{.Name = "log\"", .Content = "text", .FileName = "a.log"}});
    // The encoder picks the boundary, so it is read back from the content type. Parts begin with
    // two dashes and the boundary, and two more dashes close the body.
    const std::string boundary = "--" + std::string(Split(body.ContentType, '=').at(1));
    EXPECT_EQ(body.Content,
              boundary + "\r\nContent-Disposition: form-data; name=\"log%22\"; filename=\"a.log\"\r\n\r\ntext\r\n" +
                  boundary + "--\r\n");
}

TEST(Encoding, Base64RoundTripsEveryPadding) {
    // Lengths 0 to 3 cover every case: no padding, two signs, one, and none again.
    for (const auto& [plain, coded] : {std::pair{"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}}) {
        EXPECT_EQ(Base64Encode(plain), coded);
        EXPECT_EQ(Base64Decode(coded), plain);
    }
    for (const char* bad : {"Y", "Y===", "YQ=a", "Y!Jj", "="}) EXPECT_EQ(Base64Decode(bad), std::nullopt) << bad;
}

TEST(Regex, CountsCodePointsAndCopesWithLongTexts) {
    EXPECT_TRUE(Regex("^.{3}$").IsMatch("é😀ж"));
    // A matcher that recursed for each character could run out of stack here.
    EXPECT_FALSE(Regex(".+@.+[.].+").IsMatch(std::string(1'000'000, 'a')));
    // A group that took no part gives an empty string, so later groups keep their numbers.
    EXPECT_THAT(Regex("(a)|(b)").Match("xb").value(), testing::ElementsAre("b", "", "b"));
    EXPECT_THROW(Regex("("), ArgumentException);
}

}  // namespace
}  // namespace Base
