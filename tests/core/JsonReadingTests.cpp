#include <sstream>

#include <gmock/gmock.h>

#include "core/Failures.h"
#include "core/json/Json.h"
#include "core/json/JsonFragment.h"
#include "core/json/JsonPatchOperation.h"
#include "core/json/JsonReaderUtils.h"
#include "core/json/ParseException.h"

namespace Korvane::Core::JsonUtil {
namespace {

using namespace testing;
using Testing::Thrown;
using Cases = std::initializer_list<std::pair<std::string, std::string>>;

/// What the parser read, written back; or what it threw.
std::string Outcome(auto parse) {
    std::string written;
    const std::string thrown = Thrown([&] { written = Json::Serialize(parse()); });
    return written + thrown;
}

std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonReader, ReadsOrRefuses) {
    for (const auto& [text, expected] : Cases{
             {"[007,-0,1.,1E5,1e+5,1e-2,2147483648,0e999]", "[7,0,1,100000,100000,0.01,2147483648,0]"},
             {"12", "12"},
             {"\u00A0{,\"a\":true \"b\":[null],\"a\":false}", R"({"a":false,"b":[null]})"},
             {R"("a\\\"\ud83d\ude00\ud83d\n")", R"("a\\\"\ud83d\ude00\ufffd\n")"},
             {Nested(512), Nested(512)},
             {Nested(513), "ParseException: Nested deeper than 512 levels"},
             {R"({"a":1,})", "ParseException: Unexpected token 'ObjectEnd' expected 'String'"},
             {"[1,]", "ParseException: Unexpected token: ArrayEnd"},
             {"[1 2]", "ParseException: Unexpected token 'Number' expected 'Comma'"},
             {"-Infinity", "ParseException: Unexpected character after number"},
             {" nil ", "ParseException: Unexpected string when null expected at '1'"},
             {R"("\x")", R"(ArgumentException: Invalid escape sequence 'x' at pos 2.  String: "\x")"},
             {R"("\u0G00")", R"(ArgumentException: Invalid hex character at position 4.  String: "\u0G00")"},
             {"tru", "ArgumentOutOfRangeException"},
             {"\"a\\", "ArgumentOutOfRangeException"},
             {"\xFF", "ArgumentOutOfRangeException"},
         }) {
        EXPECT_THAT(Outcome([&] { return JsonReader(text).ReadObject(); }), StartsWith(expected));
    }
    EXPECT_THROW(JsonReader(Nested(100'000)).IgnoreObject(), ParseException);
}

TEST(JsonReader, ConvertsNumbersAndLooksAhead) {
    std::optional<JsonReader> copy;
    {
        JsonReader reader(R"([{"skipped":["\x"]},[-3.9,1e10,null]])");
        ASSERT_TRUE(reader.ReadArrayStart() && reader.ReadArrayInitial());
        reader.IgnoreObject();
        ASSERT_TRUE(reader.ReadArrayNext());
        copy = reader;
        EXPECT_THAT(Thrown([&] { reader.ReadInt(); }), EndsWith("'ArrayBegin' expected 'Null, Number'"));
    }
    EXPECT_THAT(*JsonReaderUtils::ParseList(*copy, &JsonReader::ReadInt), ElementsAre(-3, 2147483647, std::nullopt));
    EXPECT_GT(JsonReader("4.9e-324").ReadDouble(), 0.0);
}

TEST(JsonReader, SaysWhereItFailed) {
    try {
        JsonReader("[\n1,\n\t\"é\"x]").ReadList();
        FAIL();
    } catch (const ParseException& error) {
        EXPECT_EQ(error.Location.ToString(), "(5,2) [ 1,  \"é\"x^]");
        EXPECT_EQ(error.LastToken, "x");
    }
}

TEST(JsonString, EqualsItsDecodedTextButOnlyTheSameSpelling) {
    const JsonString escaped(R"(a\/b)");
    EXPECT_TRUE(escaped == "a/b");
    EXPECT_FALSE(escaped == "a/" || escaped == "a/bc" || escaped == JsonString("a/b"));
    EXPECT_EQ(escaped.GetHashCode(), JsonString("a/b").GetHashCode());
    EXPECT_EQ(escaped.Length(), 3);
}

TEST(Json, ForgivesStructureButNotNumbers) {
    for (const auto& [text, expected] : Cases{
             {"  ", "null"},
             {"[1 2,,1e5,] junk", "[1,2,100000]"},
             {R"({"a":NaN,"b":"\x\u0x41",})", R"({"a":null,"b":"A"})"},
             {"[[word],1]", "[null]"},
             {"[:]", "null"},
             {"[1", "null"},
             {Nested(512), Nested(512)},
             {Nested(100'000), "null"},
             {"-", "FormatException"},
             {"1.2.3", "FormatException"},
             {"99999999999999999999", "OverflowException"},
             {R"("\u12)", "OverflowException"},
         }) {
        EXPECT_THAT(Outcome([&] { return Json::Deserialize(text); }), StartsWith(expected));
    }

    std::istringstream stream("[1] [2]");
    Json::Deserialize(stream);
    EXPECT_EQ(Json::Deserialize(stream), Base::Value(Base::List{2}));
}

TEST(Json, TextExponentsAndLargeIdsSurviveBothRoutes) {
    const std::string text = R"({"s":"é😀","n":1e+15,"id":9007199254740993})";
    const std::string ascii = Json::Serialize(Json::Deserialize(text));
    EXPECT_EQ(ascii, R"({"s":"\u00e9\ud83d\ude00","n":1E+15,"id":9007199254740993})");
    EXPECT_EQ(Json::Deserialize(ascii), Json::Deserialize(text));

    JsonReader reader(ascii);
    JsonFragment json;
    reader.ReadObjectStart();
    json.ObjectBegin();
    json.ObjectKey(reader.ReadKey()->ToString());
    json.Write(reader.ReadString()->ToString());
    json.ObjectKey(reader.ReadKey()->ToString());
    json.Write(reader.ReadDouble());
    json.ObjectKey(reader.ReadKey()->ToString());
    json.Write(reader.ReadLong());
    json.ObjectEnd();
    EXPECT_EQ(json.ToString(), R"({"s":"é😀","n":1E+15,"id":9007199254740993})");
}

TEST(JsonPatch, ReadsAndWritesEveryOperation) {
    using namespace JsonPatchOperationUtil;
    for (const std::string text : {
             "null",
             R"([{"op":"add","path":"/x","value":{"k":[1,0.1]}},{"op":"remove","path":"/a"},null])",
             R"([{"op":"copy","from":"/a","path":"/b"},{"op":"move","from":null,"path":"/b"}])",
             R"([{"op":"replace","path":"/a","value":null},{"op":"test","path":"/a"}])",
         }) {
        EXPECT_EQ(ToJson(Parse(text)).ToString(), text);
    }
    EXPECT_EQ(Thrown([] { Parse(R"([{"by":[1],"op":"increment"}])"); }),
              "Exception: Unexpected operation type: increment");
    EXPECT_THROW(Parse(R"([{"op":"remove","path":null}])"), Base::InvalidOperationException);
}

}  // namespace
}  // namespace Korvane::Core::JsonUtil
