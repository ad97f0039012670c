#pragma once

#include <gmock/gmock.h>

#include "base/Text.h"
#include "game/model/app/ConnectionData.h"
#include "game/model/app/LoadingData.h"
#include "game/model/app/SceneData.h"
#include "game/model/user/MyUserData.h"
#include "support/game/GameFixture.h"

namespace Skerrow::Game {

/// The game without the views of its screens.
struct ShellFixture : testing::Test, Testing::GameFixture {
    ShellFixture() { Options.BareScenes = true; }

    MyUserData& Me() { return Resolve<MyUserData>(); }

    /// The HTTP requests so far whose path holds this piece.
    std::vector<LocalServer::HttpRequest> Requests(std::string_view pathPart) {
        std::vector<LocalServer::HttpRequest> requests;
        for (const LocalServer::HttpEntry& entry : Server().Journal().Http) {
            if (Base::Contains(entry.Request.Path, pathPart)) requests.push_back(entry.Request);
        }
        return requests;
    }

    /// Waits for the first of them, and gives the latest.
    LocalServer::HttpRequest AwaitRequest(std::string_view pathPart) {
        WaitUntil([&] { return !Requests(pathPart).empty(); });
        return Requests(pathPart).back();
    }

    /// Runs the action, and gives the signal of this type that it leads to.
    template <class Signal>
    Signal Await(const std::function<void()>& action) {
        const std::vector<Signal>& fired = Record<Signal>();
        action();
        WaitUntil([&] { return !fired.empty(); });
        return fired.front();
    }
};

}  // namespace Skerrow::Game
