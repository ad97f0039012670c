#include <gmock/gmock.h>

#include "core/Failures.h"
#include "core/collections/AutoCache.h"
#include "core/collections/CollectionsUtil.h"
#include "core/collections/Sequences.h"
#include "core/values/Either.h"
#include "core/values/PropertyUpdatedNotifier.h"

namespace Korvane::Core::Util {
namespace {

using namespace testing;
using namespace CollectionsUtil;
using Testing::Thrown;

TEST(CollectionsUtil, ConvertsOrFallsBack) {
    const Base::Dictionary values{{"half", 2.5},
                                  {"text", " +42 "},
                                  {"real", "1,234.5"},
                                  {"big", 1LL << 31},
                                  {"yes", "TRUE"},
                                  {"null", nullptr},
                                  {"list", Base::List{1, "2", "x", nullptr}}};
    for (const auto& [key, expected] : std::map<std::string, int>{
             {"half", 2}, {"text", 42}, {"real", -1}, {"big", -1}, {"null", -1}, {"list", -1}, {"absent", -1}}) {
        EXPECT_EQ(GetInt(values, key, -1), expected) << key;
    }
    EXPECT_EQ(GetDouble(values, "real"), 1234.5);
    EXPECT_TRUE(GetBool(values, "yes"));
    EXPECT_EQ(GetString(values, "half"), "2.5");
    EXPECT_THAT(GetListOrDefault<int>(values, "list"), ElementsAre(1, 2, 0));

    EXPECT_THROW(GetIntOrThrow(values, "big"), Base::OverflowException);
    EXPECT_THROW(GetListOrThrow<int>(values, "list"), Base::FormatException);
    EXPECT_THAT(Thrown([&] { GetLongOrThrow(values, "level"); }), EndsWith("does not have an entry for level"));
    EXPECT_THAT(Thrown([&] { GetStringOrThrow(values, "null"); }), EndsWith("for null in the dictionary was null."));
    EXPECT_THAT(Thrown([&] { GetDictionaryOrThrow(values, "half"); }),
                EndsWith("Dictionary: 2.5, actual type: Double"));

    const Base::Dictionary outer{{"headers", Base::Dictionary{{"a", "b"}, {"c", nullptr}}}};
    EXPECT_THAT(GetDictionaryOrDefault<std::string>(outer, "headers"), ElementsAre(Pair("a", "b"), Pair("c", "")));
    EXPECT_THROW(GetDictionaryOrDefault<bool>(outer, "headers"), Base::InvalidCastException);

    std::vector<std::string> visited;
    SafeForEach<int>(values, [&](const std::string& key, int) { visited.push_back(key); });
    EXPECT_THAT(visited, ElementsAre("half", "text"));
    EXPECT_EQ(GetContentsAsString({{"a", Base::List{1, "x"}}, {"b", nullptr}}), "{ a = [ 1, x ], b = null }");
}

TEST(CollectionsUtil, WorksOnSequences) {
    const std::vector<std::string> words = {"ccc", "b", "a"};
    const auto shorter = [](const std::string& left, const std::string& right) { return left.size() < right.size(); };
    EXPECT_EQ(MinNoLinq(words, shorter).ToString(), "Some(b)");
    EXPECT_THAT(GetRange(std::set{1, 2, 3}, 1, 5), ElementsAre(2, 3));
    EXPECT_THROW(GetRange(words, 1, 5), Base::ArgumentOutOfRangeException);
    const std::map<int, int> ones = {{1, 1}};
    EXPECT_FALSE(SameContents(MapValues(ones, std::negate()), ones));
}

TEST(Option, TellsAbsentFromTheDefaultValue) {
    using Number = Option<int>;
    EXPECT_NE(Number::None(), Number::Some(0));
    EXPECT_FALSE(Number::None().Contains(0));
    EXPECT_TRUE(Option<int*>::Some(nullptr).IsSet());
    EXPECT_TRUE(OptionExtensions::FirstOption(std::vector<int*>{nullptr}).IsEmpty());

    const std::vector options = {Number::Some(1).FlatLookup(std::map<int, int>{{1, 5}}),
                                 Number::Some(2).Filter([](int number) { return number > 2; }),
                                 Number::Some(3).Map(std::negate())};
    EXPECT_THAT(ToArrayNoLinq(OptionExtensions::Flatten(options)), ElementsAre(5, -3));
    const std::map<char, Number> named = {{'a', Number::None()}, {'b', Number::Some(0)}};
    EXPECT_THAT(ToArrayNoLinq(OptionExtensions::FlattenValues(named)), ElementsAre(Pair('b', 0)));
}

TEST(Either, RemembersItsSide) {
    using Pair = Either<int, int>;
    EXPECT_NE(Pair::Left(5), Pair::Right(5));
    EXPECT_EQ(Pair::Right(5).ToString(), "Either(Right(5))");
    EXPECT_EQ((Either<int, std::string>(std::string("text")).ToString()), "Either(Right(text))");
}

TEST(AutoCache, StoresUpToItsCapacityAndNothingThatFailed) {
    std::vector<int> loads;
    AutoCache<int, int> cache(
        [&](int key) {
            loads.push_back(key);
            return key == 0 ? throw std::runtime_error("zero") : -key;
        },
        2);
    EXPECT_THROW(cache[0], std::runtime_error);
    for (const int key : {1, 2, 3, 1, 2, 3}) EXPECT_EQ(cache[key], -key);
    EXPECT_THAT(loads, ElementsAre(0, 1, 2, 3, 3));
    cache.Flush();
    cache[3];
    EXPECT_THAT(cache.Keys(), ElementsAre(3));
}

TEST(PropertyUpdatedNotifier, AnnouncesOnlyChanges) {
    PropertyUpdatedNotifier<char> notifier;
    int width = 1;
    std::vector<int> seen;
    const Base::Subscription subscription = notifier.PropertyUpdated.Subscribe([&] { seen.push_back(width); });
    EXPECT_FALSE(notifier.TryNotifyPropertyUpdated(width, 1, 'w'));
    EXPECT_TRUE(notifier.TryNotifyPropertyUpdated(width, 2, 'w'));
    EXPECT_THAT(seen, ElementsAre(2));
}

}  // namespace
}  // namespace Korvane::Core::Util
