#include "game/protocol/messages/Response.h"

namespace Skerrow::Network {

std::optional<Response> Response::Decode(std::vector<std::uint8_t> frame) {
    if (frame.size() < sizeof(flatbuffers::uoffset_t) || frame.size() >= FLATBUFFERS_MAX_BUFFER_SIZE)
        return std::nullopt;

    // The server aligns its data from the length prefix, which is no longer in front of it.
    constexpr bool CheckAlignment = false;
    constexpr flatbuffers::uoffset_t MaxDepth = 64;
    constexpr flatbuffers::uoffset_t MaxTables = 1'000'000;
    flatbuffers::Verifier verifier(frame.data(), frame.size(), MaxDepth, MaxTables, CheckAlignment);
    if (!Wire::VerifyResponseBuffer(verifier)) return std::nullopt;
    return Response(std::move(frame));
}

Response::Response(std::vector<std::uint8_t> frame)
    : _frame(std::make_shared<const std::vector<std::uint8_t>>(std::move(frame))) {}

}  // namespace Skerrow::Network
