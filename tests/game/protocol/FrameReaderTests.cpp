/*
 * Feeds hand-made byte streams to a FrameReader and checks which frames come out, how many bytes
 * it holds on the way and which lengths break the stream. A frame starts with a four-byte prefix,
 * low byte first, that counts the payload alone. Bytes go in through Append, and whole frames come
 * out of TakeFrame.
 */
#include <cstdint>
#include <vector>

#include <gmock/gmock.h>

#include "game/protocol/client/FrameReader.h"

namespace Skerrow::Network::Socket {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The payload 7, 8, 9 becomes 3, 0, 0, 0, 7, 8, 9.
Bytes Prefixed(const Bytes& payload) {
    const auto length = static_cast<std::uint32_t>(payload.size());
    Bytes frame{static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

TEST(FrameReader, ALongFrameCostsItsOwnSizeOnceAndLeavesNothingBehind) {
    constexpr std::size_t ChunkSize = 65'536;
    // With both prefixes the stream is 8,388,622 bytes: 128 full chunks and one of 14, which holds
    // the last seven bytes of the long frame and the whole short one.
    Bytes payload(8 * 1024 * 1024 + 3);
    for (std::size_t index = 0; index < payload.size(); ++index) payload[index] = static_cast<std::uint8_t>(index);
    Bytes stream = Prefixed(payload);
    const Bytes next = Prefixed({7, 8, 9});
    stream.insert(stream.end(), next.begin(), next.end());

    FrameReader reader;
    std::vector<Bytes> frames;
    for (std::size_t start = 0; start < stream.size(); start += ChunkSize) {
        reader.Append(std::span(stream).subspan(start, std::min(ChunkSize, stream.size() - start)));
        // Room for the frame as announced, and for no more than a chunk or two beside it.
        ASSERT_LE(reader.HeldBytes(), payload.size() + 2 * ChunkSize) << start;
        while (auto frame = reader.TakeFrame()) frames.push_back(std::move(*frame));
    }

    ASSERT_THAT(frames, testing::SizeIs(2));
    EXPECT_TRUE(frames[0] == payload);
    EXPECT_EQ(frames[0].capacity(), payload.size()) << "the array grew by doubling, or was copied from a larger one";
    EXPECT_EQ(frames[1], (Bytes{7, 8, 9}));
    EXPECT_TRUE(reader.IsEmpty());
    EXPECT_LE(reader.HeldBytes(), 2 * ChunkSize);
}

TEST(FrameReader, ALengthBeyondTheLongestAnswerBreaksTheStream) {
    const std::int32_t most = FrameReader::MaxFrameLength;
    // These are 64 bits wide, so that one above the limit cannot overflow and -1 keeps its sign
    // until it is cut to four 0xFF bytes.
    for (const std::int64_t length : {std::int64_t{0}, std::int64_t{most}, std::int64_t{most} + 1, std::int64_t{-1}}) {
        const auto bits = static_cast<std::uint32_t>(length);
        FrameReader reader;
        reader.Append(Bytes{static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)});
        const bool broken = length < 0 || length > most;
        EXPECT_EQ(reader.IsBroken(), broken) << length;
        // Just the prefix has been appended: a zero length is complete with that, while the
        // longest allowed still waits for its payload.
        EXPECT_EQ(reader.TakeFrame().has_value(), length == 0) << length;
        EXPECT_LE(reader.HeldBytes(), (broken ? 0u : static_cast<std::size_t>(most)) + 16) << length;
    }
}

}  // namespace
}  // namespace Skerrow::Network::Socket
