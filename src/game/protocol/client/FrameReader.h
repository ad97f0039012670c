#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Skerrow::Network::Socket {

/// Cuts a byte stream into frames, each of which follows its length as a 32-bit little-endian integer.
/// It holds only bytes that have arrived, whatever length a prefix announces.
class FrameReader {
public:
    static constexpr std::size_t LengthByteSize = 4;

    void Append(std::span<const std::uint8_t> chunk);

    /// The next frame without its prefix, or none until all of it is here.
    std::optional<std::vector<std::uint8_t>> TakeFrame();

    /// The next prefix is negative, so no further frame can be found in this stream.
    bool IsBroken() const { return NextLength().value_or(0) < 0; }

    bool IsEmpty() const { return Unread().empty(); }

    /// Makes the reader ready for a new stream.
    void Clear() { *this = {}; }

private:
    std::span<const std::uint8_t> Unread() const { return std::span(_receivedData).subspan(_consumed); }
    std::optional<std::int32_t> NextLength() const;

    std::vector<std::uint8_t> _receivedData;
    /// Taken frames are erased with the next chunk, so that a chunk of many frames is moved only once.
    std::size_t _consumed = 0;
};

}  // namespace Skerrow::Network::Socket
