#include <ranges>
#include <sstream>

#include <gmock/gmock.h>

#include "core/Failures.h"
#include "core/json/JsonCoroutine.h"
#include "core/json/JsonFragment.h"
#include "core/json/JsonWriter.h"
#include "core/util/Snid.h"
#include "support/base/ManualClock.h"

namespace Korvane::Core::JsonUtil {
namespace {

using namespace testing;
using Testing::Thrown;

auto FailingAtThree() {
    return std::views::iota(1, 5) | std::views::transform([](int number) {
               return number == 3 ? throw Base::InvalidOperationException("gone") : number;
           });
}

TEST(JsonWriter, WritesScalarsAndSplices) {
    JsonFragment json;
    json.ObjectBegin();
    json.Put("s", "\"\\\t\x1F\u0085é/");
    json.Write(JsonFragment());
    json.PutSerialized("nothing", "");
    json.WriteSerialized(R"( "a" : 1, "b" : [ ] )");
    json.ObjectKey("n");
    json.ArrayBegin();
    for (const double number : {0.1 + 0.2, 1e15, 1e-5, -0.0, std::nan(""), -HUGE_VAL}) json.Write(number);
    json.Write(16777216.0F);
    json.Write(std::optional<bool>());
    json.ArrayEnd();
    json.ObjectEnd();
    EXPECT_EQ(json.ToString(),
              R"({"s":"\"\\\t\u001F\u0085é/","a":1,"b":[],"n":[0.3,1E+15,1E-05,0,null,null,1.677722E+07,null]})");
}

TEST(JsonWriter, IndentsItsOwnAndSplicedTextAlike) {
    std::ostringstream stream;
    JsonWriter writer(stream, true);
    writer.ObjectBegin();
    writer.Put("a", true);
    writer.PutSerialized("b", "[1,2");
    writer.ArrayEnd();
    writer.ObjectEnd();
    EXPECT_EQ(stream.str(), "{\n\t\"a\":true,\n\t\"b\":[\n\t\t1,\n\t\t2\n\t]\n}");
}

TEST(JsonWriter, RefusesWrongNestingAndInvalidText) {
    JsonFragment json;
    EXPECT_THAT(Thrown([&] { json.ArrayEnd(); }), EndsWith("while not in an array."));
    json.ObjectBegin();
    json.ObjectKey("nested");
    json.ObjectBegin();
    EXPECT_THAT(Thrown([&] { json.Write(1); }), EndsWith("when an object key was expected."));
    EXPECT_THAT(Thrown([&] { json.ArrayEnd(); }), EndsWith("while inside an object."));

    for (const auto& [text, message] : std::initializer_list<std::pair<std::string, std::string>>{
             {R"({"a":1,})", "terminate an object at index 7"},
             {"[1,2,", "Ending comma in serialized JSON string"},
             {"\"\n\"", "control character 10 found in JSON string at index 1"},
             {R"("\q")", "sequence \\q in JSON string at index 1"},
             {R"("\u00")", "hex digit is expected in serialized JSON string at index 2"},
             {R"("a\")", "String unterminated in serialized JSON string"},
             {"1e2e3", "multiple exponents at index 3"},
             {"1 2", "number start 2 in serialized json string at index 2"},
             {R"(["a":1])", "for an object key at index 4"},
             {"nul", "Unexpected token in serialized JSON string at index 0"},
         }) {
        EXPECT_THAT(Thrown([&] { JsonFragment{text}; }), EndsWith(message + ".  String: " + text));
    }
}

TEST(Json, SerializesAnyShape) {
    EXPECT_EQ(Json::Serialize(std::map<int, std::set<char>>{{1, {'a', 'b'}}}), R"({"1":["a","b"]})");
    EXPECT_EQ(Json::Serialize(std::vector<std::optional<Util::Snid>>{Util::Snid::Tarnwick, {}}),
              R"(["Tarnwick",null])");
    EXPECT_EQ(Json::Serialize(FailingAtThree()), "[1,2]");
    EXPECT_EQ(Json::SerializeHumanReadable(Json::Deserialize(R"({"a":[1,2],"b":{"c":null}})")),
              "{\n\t\"a\" : [1,2],\n\t\"b\" : {\n\t\t\"c\" : null\n\t}\n}");
}

TEST(JsonCoroutine, WritesInSlicesOrToTheEnd) {
    Testing::ManualClock clock;
    const auto slow = std::views::iota(1, 6) | std::views::transform([&](int number) {
                          clock.Advance(Base::TimeSpan::FromMilliseconds(3));
                          return Base::Dictionary{{"n", number}};
                      });
    std::string text;
    JsonCoroutine::Serializer serializer(slow, text);
    StepSequence slices = serializer.Serialize();
    ASSERT_TRUE(slices.MoveNext());
    EXPECT_EQ(text, R"([{"n":1},{"n":2)");

    // A wall clock set back while it writes does not stretch the slice.
    const auto setBack = std::views::iota(1, 6) | std::views::transform([&](int number) {
                             clock.MoveWallClock(-Base::TimeSpan::FromHours(1));
                             clock.Advance(Base::TimeSpan::FromMilliseconds(3));
                             return Base::Dictionary{{"n", number}};
                         });
    text.clear();
    JsonCoroutine::Serializer again(setBack, text);
    StepSequence setBackSlices = again.Serialize();
    ASSERT_TRUE(setBackSlices.MoveNext());
    EXPECT_EQ(text, R"([{"n":1},{"n":2)");

    std::string whole;
    JsonCoroutine::Serialize(slow, whole);
    EXPECT_EQ(whole, Json::Serialize(slow));
    EXPECT_THROW(JsonCoroutine::Serialize(FailingAtThree(), whole), Base::InvalidOperationException);
}

struct FailingMap {
    using mapped_type = int;
    auto begin() const { return Entries.begin(); }
    auto end() const { return Entries.end(); }

    static std::pair<int, int> EntryOf(int number) { return {number, number}; }
    decltype(FailingAtThree() | std::views::transform(&EntryOf)) Entries{FailingAtThree(), &EntryOf};
};

TEST(JsonCoroutine, AMapThatFailsIsLeftOpenAndAStepReportsTheError) {
    const FailingMap map;
    std::string text;
    JsonCoroutine::Serializer serializer(map, text);
    std::string errors;
    for (StepSequence slices = serializer.Serialize(); slices.MoveNext();) errors += Base::MessageOf(slices.Current());
    EXPECT_EQ(text + errors, R"({"1":1,"2":2gone)");
}

}  // namespace
}  // namespace Korvane::Core::JsonUtil
