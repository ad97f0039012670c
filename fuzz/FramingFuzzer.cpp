#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "game/protocol/client/FrameReader.h"
#include "game/protocol/messages/Response.h"

// The server's byte stream: however it is cut into chunks it must give the same frames, and a frame that passes
// verification must be safe to read.

namespace {

using namespace Skerrow;
using Frame = std::vector<std::uint8_t>;

std::vector<Frame> CutIntoFrames(std::span<const std::uint8_t> stream, std::size_t chunkSize) {
    Network::Socket::FrameReader reader;
    std::vector<Frame> frames;
    while (!stream.empty() && !reader.IsBroken()) {
        const auto chunk = stream.first(std::min(chunkSize, stream.size()));
        stream = stream.subspan(chunk.size());
        reader.Append(chunk);
        while (auto frame = reader.TakeFrame()) frames.push_back(std::move(*frame));
    }
    return frames;
}

/// Reads a text, numbers and tables at several depths, as the handlers do.
std::size_t Read(const Response& response) {
    const auto& login = Wire::OrEmpty(response.Data<Wire::AuthenticateResponse>());
    const auto& user = Wire::OrEmpty(login.user());
    std::size_t sum = Wire::ReadText(user.name()).size() + Wire::ReadList(Wire::OrEmpty(user.island()).decors()).size();
    for (const auto* island : Wire::ReadList(login.completed_islands())) sum += Wire::ReadList(island->decors()).size();
    return sum + static_cast<std::size_t>(response.Error());
}

void Decode(Frame frame) {
    [[maybe_unused]] static volatile std::size_t sink;
    if (const auto response = Response::Decode(std::move(frame))) sink = Read(*response);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span stream(data + 1, size - 1);
    const std::vector<Frame> frames = CutIntoFrames(stream, std::size_t{data[0]} + 1);
    if (frames != CutIntoFrames(stream, stream.size())) std::abort();

    for (const Frame& frame : frames) Decode(frame);
    // Also without a prefix, which few mutations leave intact.
    Decode({stream.begin(), stream.end()});
    return 0;
}
