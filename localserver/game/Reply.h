#pragma once

#include <span>

#include <wire/Response_generated.h>

#include "localserver/game/Sessions.h"
#include "localserver/store/Player.h"

namespace LocalServer {

namespace Wire = Skerrow::Network::Socket::Response;
using Error = Wire::ErrorType;
using ResponseCode = Wire::ResponseDataType;

/// Builds one response. Beside the generated functions it knows the records that several messages share.
class Reply : public flatbuffers::FlatBufferBuilder {
public:
    template <typename Table>
    using Offset = flatbuffers::Offset<Table>;
    template <typename Table>
    using List = Offset<flatbuffers::Vector<Offset<Table>>>;

    /// The response code without its table.
    static Frame Failure(ResponseCode code, Error error);

    /// A response whose fields are all plain values, e.g. `Reply::Of(Wire::CreateChallengeResponse, 30)`.
    template <typename Table, typename... Fields>
    static Frame Of(Offset<Table> (*create)(FlatBufferBuilder&, Fields...), std::type_identity_t<Fields>... fields) {
        Reply reply;
        return reply.Seal(create(reply, fields...));
    }

    template <typename Table>
    Frame Seal(Offset<Table> table) {
        return Seal(Wire::ResponseDataTypeTraits<Table>::enum_value, table.Union(), Error::None);
    }

    Offset<Wire::Reward> Write(Prize prize);
    List<Wire::Reward> Write(std::span<const Prize> prizes);
    Offset<Wire::ForceClaim> Write(const Reward& reward);
    Offset<Wire::UserInfo> UserInfo(const Player& player);
    Offset<Wire::UserIsland> Island(const Player& player, int islandIndex);
    Offset<Wire::UserIsland> CurrentIsland(const Player& player) { return Island(player, player.IslandIndex()); }
    Offset<Wire::IslandInfo> Prices(const Player& player);
    Offset<Wire::MerrinsGift> Gift(const Player& player, Prize next);

private:
    Frame Seal(ResponseCode code, Offset<void> table, Error error);
};

/// Rounded up, so that the client's countdown never ends before the server's.
inline std::int64_t WholeSeconds(Duration duration) {
    return std::chrono::ceil<std::chrono::seconds>(duration).count();
}

}  // namespace LocalServer
