#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "localserver/store/Player.h"

namespace LocalServer {

std::string PlayerToJson(const Player& player);

/// Gives nothing for a damaged record.
std::optional<Player> PlayerFromJson(std::string_view text);

}  // namespace LocalServer
