#pragma once

#include <string_view>

namespace Korvane::Kdk::Services::Track {

enum class Gender { Male, Female, Unknown };
enum class NumFriendsMetric { NumNeighbor, NumSnFriends, NumFriendsWithApp, NumNonFriendNeighbors };
enum class AppFriendAction { Add, Remove };
enum class PerfMetric { Api, Fps, Bandwidth, MemUsage, Transition, Request, Load, Error, Timing };
enum class Provider {
    Android,
    Att,
    FbCredits,
    GameCard,
    GlobalCollect,
    Itunes,
    Offerpal,
    Paymentech,
    PaypalEco,
    Sprint,
    Tmobile
};
enum class GoodsType { Consumable, Durable };
enum class GoodsSubtype { Perpetual, Null };

/// The enumerations' texts on the wire. A number outside its enumeration fails a precondition and has an empty text.
namespace TrackEnums {

std::string_view StringValue(Gender value);
std::string_view StringValue(NumFriendsMetric value);
std::string_view StringValue(AppFriendAction value);
std::string_view StringValue(PerfMetric value);
std::string_view StringValue(Provider value);
std::string_view StringValue(GoodsType value);
std::string_view StringValue(GoodsSubtype value);

/// Letter case makes no difference.
Gender StringToGender(std::string_view value);

}  // namespace TrackEnums

}  // namespace Korvane::Kdk::Services::Track
