#include "tracking/model/TrackEnums.h"

#include <initializer_list>
#include <utility>

#include "base/Text.h"
#include "core/results/Preconditions.h"

namespace Korvane::Kdk::Services::Track::TrackEnums {

namespace {

/// The texts are in the order of the enumeration.
std::string_view Pick(auto value, std::string_view undefinedMessage, std::initializer_list<std::string_view> texts) {
    const int number = static_cast<int>(value);
    const bool isDefined = number >= 0 && std::cmp_less(number, texts.size());
    return Core::ErrorHandling::Preconditions::True(isDefined, undefinedMessage, number) ? texts.begin()[number] : "";
}

}  // namespace

std::string_view StringValue(Gender value) {
    return Pick(value, "gender not defined: {0}", {"male", "female", "unknown"});
}

std::string_view StringValue(NumFriendsMetric value) {
    return Pick(value, "num friends metric not defined: {0}",
                {"num_neighbor", "num_sn_friends", "num_friends_with_app", "num_non_friend_neighbors"});
}

std::string_view StringValue(AppFriendAction value) {
    return Pick(value, "app friend action not defined: {0}", {"add", "remove"});
}

std::string_view StringValue(PerfMetric value) {
    return Pick(value, "perf metric not defined: {0}",
                {"api", "fps", "bandwidth", "mem_usage", "transition", "request", "load", "error", "timing"});
}

std::string_view StringValue(Provider value) {
    return Pick(value, "provider not defined: {0}",
                {"android", "att", "fb_credits", "game_card", "global_collect", "itunes", "offerpal", "paymentech",
                 "paypal_eco", "sprint", "tmobile"});
}

std::string_view StringValue(GoodsType value) {
    return Pick(value, "goods type not defined: {0}", {"consumable", "durable"});
}

std::string_view StringValue(GoodsSubtype value) {
    return Pick(value, "goods subtype not defined: {0}", {"perpetual", "null"});
}

Gender StringToGender(std::string_view value) {
    for (const Gender gender : {Gender::Male, Gender::Female}) {
        if (Base::EqualsIgnoreCase(value, StringValue(gender))) return gender;
    }
    return Gender::Unknown;
}

}  // namespace Korvane::Kdk::Services::Track::TrackEnums
