#pragma once

#include <optional>

#include "localserver/web/Http.h"

namespace LocalServer {

struct World;

/// Answers for the game's web API, the service platform, the log collector and the placeholder pages, and saves what
/// that changed. There is no response only where the script says so.
std::optional<HttpResponse> AnswerWebRequest(World& world, const HttpRequest& request);

}  // namespace LocalServer
