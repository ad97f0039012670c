#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Skerrow::Network::Socket {

/// Cuts a byte stream into frames, each of which follows its length as a 32-bit little-endian integer.
/// A frame that spans several chunks is gathered in an array of its own, which becomes the frame.
class FrameReader {
public:
    static constexpr std::size_t LengthByteSize = 4;
    /// No answer of the server comes near this; a longer frame is taken for a garbled or hostile stream.
    static constexpr std::int32_t MaxFrameLength = 16 * 1024 * 1024;

    void Append(std::span<const std::uint8_t> chunk);

    /// The next frame without its prefix, or none until all of it is here.
    std::optional<std::vector<std::uint8_t>> TakeFrame();

    /// The next prefix is negative or longer than `MaxFrameLength`, so no further frame is read from this stream.
    bool IsBroken() const;

    bool IsEmpty() const { return Unread().empty() && !_frame; }

    /// What the reader keeps allocated, whether or not it holds bytes at the moment.
    std::size_t HeldBytes() const;

    /// Makes the reader ready for a new stream.
    void Clear() { *this = {}; }

private:
    std::span<const std::uint8_t> Unread() const { return std::span(_receivedData).subspan(_consumed); }
    std::optional<std::int32_t> NextLength() const;

    std::vector<std::uint8_t> _receivedData;
    /// Taken frames are erased with the next chunk, so that a chunk of many frames is moved only once.
    std::size_t _consumed = 0;
    /// The frame that is still arriving, reserved to its announced length; whatever follows it waits in
    /// `_receivedData`.
    std::optional<std::vector<std::uint8_t>> _frame;
    std::size_t _frameLength = 0;
};

}  // namespace Skerrow::Network::Socket
