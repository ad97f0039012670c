#pragma once

#include <string>
#include <string_view>

#include "base/Format.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler {

/// Gathers what is logged while one message is handled into a single record of the game log.
class HandlerLog {
public:
    template <class... Args>
    void operator()(std::string_view pattern, const Args&... args) {
        Add(Base::Format(pattern, args...));
    }

    void Clear() { _logBuilder.clear(); }
    void Publish();

private:
    void Add(const std::string& part);

    std::string _logBuilder;
};

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler
