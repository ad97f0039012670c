/*
 * Turns the JSON form of a response into the bytes of a wire frame, and such a frame back into a
 * Response. FrameOf and FailureFrameOf only compose the JSON text, which Encode compiles against
 * the schema. Decode goes through the client's own FrameReader.
 */
#include "messaging/WireJson.h"

#include <stdexcept>

#include <flatbuffers/idl.h>

#include "base/Files.h"
#include "game/protocol/client/FrameReader.h"

namespace Skerrow::Game::Controllers::Network::Socket {

namespace {

Frame Encode(const std::string& json) {
    // The parser looks for included schemas in these folders, and the null pointer ends the list.
    const char* folders[] = {SCHEMA_FOLDER, nullptr};
    flatbuffers::Parser parser;
    // Puts the length in front of the message, which makes the buffer a whole frame.
    parser.opts.size_prefixed = true;
    const std::string schema = Base::ReadFile(SCHEMA_FOLDER "/Response.fbs").value();
    // The schema must be parsed first, since the JSON is checked and built against it. A wrong
    // type or field name ends in an exception with the parser's message.
    if (!parser.Parse(schema.c_str(), folders) || !parser.Parse(json.c_str())) throw std::runtime_error(parser.error_);
    const std::uint8_t* bytes = parser.builder_.GetBufferPointer();
    // Copies the bytes, because the buffer belongs to the parser and goes away with it.
    return {bytes, bytes + parser.builder_.GetSize()};
}

}  // namespace

Frame FrameOf(const std::string& type, const std::string& fields) {
    return Encode("{response_data_type: " + type + ", response_data: {" + fields + "}}");
}

Frame FailureFrameOf(const std::string& type, const std::string& error) {
    // A failure names its type but carries an error in place of response_data.
    return Encode("{response_data_type: " + type + ", error: " + error + "}");
}

Response Decode(const Frame& frame) {
    Skerrow::Network::Socket::FrameReader reader;
    reader.Append(frame);
    // Both value() calls throw if the bytes hold no complete frame or no valid response, so a bad
    // frame stops the test here.
    return Response::Decode(reader.TakeFrame().value()).value();
}

}  // namespace Skerrow::Game::Controllers::Network::Socket
