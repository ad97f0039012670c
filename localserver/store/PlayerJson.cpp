/*
 * Turns a player into JSON text and back with nlohmann's macros, which write the converters from
 * the field lists.
 */
#include "localserver/store/PlayerJson.h"

#include <nlohmann/json.hpp>

// Stores an instant as its bare tick count, so a change of the clock's unit would alter the
// meaning of stored records. It must stand before the converters that use it.
template <>
struct nlohmann::adl_serializer<LocalServer::Instant> {
    static void to_json(json& value, LocalServer::Instant instant) { value = instant.time_since_epoch().count(); }
    static void from_json(const json& value, LocalServer::Instant& instant) {
        instant = LocalServer::Instant(LocalServer::Duration(value.get<std::int64_t>()));
    }
};

namespace LocalServer {

// The field names are the stored keys.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Prize, Kind, Amount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Reward, Kind, Prizes)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NewsItem, Kind, Text, CreatedAt, IsRead)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Grudge, Id, Attacker, WasBlocked, ExpiresAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Counter, Amount, NextAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Player, Id, Kind, Name, FacebookId, Coins, Shields, Attacks, Raids, Starts, Revenges,
                                   Islands, Rewards, News, Grudges, LastGrudgeId, GiftReadyAt, GiftsClaimed, LastSeen,
                                   IsSeated)

std::string PlayerToJson(const Player& player) {
    return nlohmann::json(player).dump();
}

std::optional<Player> PlayerFromJson(std::string_view text) {
    try {
        // The generated readers demand every listed key, so a record written before a field was
        // added or renamed counts as damaged.
        auto player = nlohmann::json::parse(text).get<Player>();
        // Without an island, IslandIndex() would be -1.
        if (player.Islands.empty()) return std::nullopt;
        return player;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace LocalServer
