/*
 * Cuts chunks of any size into whole frames. Append adds bytes, and TakeFrame is then called until
 * it gives none. A frame whose end is still missing moves out of the shared buffer into its own
 * array, which later chunks fill first.
 */
#include "game/protocol/client/FrameReader.h"

#include <algorithm>
#include <utility>

namespace Skerrow::Network::Socket {

void FrameReader::Append(std::span<const std::uint8_t> chunk) {
    if (_frame) {
        // Zero when the frame is complete but not yet taken; the whole chunk then goes to the
        // shared buffer.
        const std::size_t missing = _frameLength - _frame->size();
        const auto part = chunk.first(std::min(missing, chunk.size()));
        _frame->insert(_frame->end(), part.begin(), part.end());
        chunk = chunk.subspan(part.size());
    }
    _receivedData.erase(_receivedData.begin(), _receivedData.begin() + static_cast<std::ptrdiff_t>(_consumed));
    _consumed = 0;
    _receivedData.insert(_receivedData.end(), chunk.begin(), chunk.end());
}

std::optional<std::vector<std::uint8_t>> FrameReader::TakeFrame() {
    if (_frame) {
        if (_frame->size() < _frameLength) return std::nullopt;
        return std::exchange(_frame, std::nullopt);
    }

    const std::optional<std::int32_t> length = NextLength();
    // A bad length consumes nothing, so it stays the next prefix and IsBroken keeps reporting it.
    if (!length || *length < 0 || *length > MaxFrameLength) return std::nullopt;

    const std::size_t frameSize = LengthByteSize + static_cast<std::size_t>(*length);
    const auto payload = Unread().first(std::min(frameSize, Unread().size())).subspan(LengthByteSize);
    // With a length of 10 and 9 unread bytes, the payload has 5: all 9 are consumed, and Append
    // supplies the other 5.
    _consumed += LengthByteSize + payload.size();
    if (payload.size() == static_cast<std::size_t>(*length)) return std::vector(payload.begin(), payload.end());

    // The rest comes in later chunks: they go straight into the frame, which is never copied again.
    _frameLength = static_cast<std::size_t>(*length);
    _frame.emplace();
    _frame->reserve(_frameLength);
    _frame->assign(payload.begin(), payload.end());
    return std::nullopt;
}

// Tells a bad length from a mere wait, as TakeFrame gives none for both.
bool FrameReader::IsBroken() const {
    if (_frame) return false;
    const std::int32_t length = NextLength().value_or(0);
    return length < 0 || length > MaxFrameLength;
}

std::size_t FrameReader::HeldBytes() const {
    return _receivedData.capacity() + (_frame ? _frame->capacity() : 0);
}

std::optional<std::int32_t> FrameReader::NextLength() const {
    const auto bytes = Unread();
    if (bytes.size() < LengthByteSize) return std::nullopt;
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
}

}  // namespace Skerrow::Network::Socket
