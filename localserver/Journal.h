#pragma once

#include <string>
#include <vector>

#include "localserver/store/Player.h"
#include "localserver/web/Http.h"

namespace LocalServer {

struct HttpEntry {
    HttpRequest Request;
    int Status = 0;  // 0 if it was left unanswered.
};

struct SocketEntry {
    PlayerId Sender = 0;  // 0 before authentication.
    int Code = 0;
    std::string Frame;  // A verified Request, with its length in front.
};

/// What the server has received, oldest first.
struct Journal {
    std::vector<HttpEntry> Http;
    std::vector<SocketEntry> Socket;
};

}  // namespace LocalServer
