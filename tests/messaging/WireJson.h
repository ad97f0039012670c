#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/messages/Response.h"

// The server's messages, written in the schema's JSON form.
namespace Skerrow::Game::Controllers::Network::Socket {

using Frame = std::vector<std::uint8_t>;

/// A whole frame, length prefix included: FrameOf("PassResponse", "given_card: 101").
Frame FrameOf(const std::string& type, const std::string& fields);
Frame FailureFrameOf(const std::string& type, const std::string& error);

Response Decode(const Frame& frame);

}  // namespace Skerrow::Game::Controllers::Network::Socket
