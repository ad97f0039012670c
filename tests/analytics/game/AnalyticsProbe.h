#pragma once

#include <gmock/gmock.h>

#include "analytics/TrackedRecords.h"
#include "support/game/GameFixture.h"

namespace Skerrow::Game {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Lines;
using Testing::TrackedRecords;

/// Reads what the game has told the local server and the SDKs' stand-ins. Each `Take` gives what is new.
class AnalyticsProbe {
public:
    explicit AnalyticsProbe(Testing::GameFixture& game) : _game(game) {}

    /// Has the queues sent first. Records of one kind keep their order.
    TrackedRecords Take();
    Lines Take(std::string_view prefix) { return Take().Only(prefix).ToLines(); }

    Lines TakeAttributionEvents();
    Lines TakeAppEvents();

private:
    Testing::GameFixture& _game;
    std::size_t _requestsRead = 0;
};

}  // namespace Skerrow::Game
