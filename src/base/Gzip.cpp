/*
 * Compresses to the gzip format and back with zlib. Both directions set up a stream, let Pump
 * drive it through a fixed 16 KiB chunk, and then free the stream's state.
 */
#include "base/Gzip.h"

#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace Base {
namespace {

// Adding 16 makes zlib use a gzip header and trailer instead of its own.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;

/// Feeds all of `input` through `step`; none unless the stream ends within `maxSize` bytes.
std::optional<std::string> Pump(z_stream& stream, int (*step)(z_streamp, int), int flush, std::string_view input,
                                std::size_t maxSize) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    Bytef chunk[16 * 1024];
    int status = Z_OK;
    // Input that is cut short ends the loop too: with nothing left to read, inflate reports
    // Z_BUF_ERROR, not Z_OK. The size is checked between chunks, so output can pass maxSize by at
    // most one chunk.
    while (status == Z_OK && output.size() <= maxSize) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = step(&stream, flush);
        output.append(reinterpret_cast<const char*>(chunk), sizeof chunk - stream.avail_out);
    }
    if (status != Z_STREAM_END || output.size() > maxSize) return std::nullopt;
    return output;
}

}  // namespace

std::string Gzip(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY)) {
        throw std::bad_alloc();
    }
    // With npos as the limit, the size check cannot stop compression.
    auto compressed = Pump(stream, deflate, Z_FINISH, bytes, std::string::npos);
    deflateEnd(&stream);
    return std::move(compressed).value();
}

std::optional<std::string> Gunzip(std::string_view compressed, std::size_t maxSize) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits)) throw std::bad_alloc();
    auto bytes = Pump(stream, inflate, Z_NO_FLUSH, compressed, maxSize);
    inflateEnd(&stream);
    return bytes;
}

}  // namespace Base
