#include "game/protocol/client/FrameReader.h"

namespace Skerrow::Network::Socket {

void FrameReader::Append(std::span<const std::uint8_t> chunk) {
    _receivedData.erase(_receivedData.begin(), _receivedData.begin() + static_cast<std::ptrdiff_t>(_consumed));
    _consumed = 0;
    _receivedData.insert(_receivedData.end(), chunk.begin(), chunk.end());
}

std::optional<std::vector<std::uint8_t>> FrameReader::TakeFrame() {
    const std::optional<std::int32_t> length = NextLength();
    if (!length || *length < 0) return std::nullopt;

    const std::size_t frameSize = LengthByteSize + static_cast<std::size_t>(*length);
    if (Unread().size() < frameSize) return std::nullopt;

    const auto payload = Unread().first(frameSize).subspan(LengthByteSize);
    _consumed += frameSize;
    return std::vector(payload.begin(), payload.end());
}

std::optional<std::int32_t> FrameReader::NextLength() const {
    const auto bytes = Unread();
    if (bytes.size() < LengthByteSize) return std::nullopt;
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
}

}  // namespace Skerrow::Network::Socket
