#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "support/game/TableFixture.h"

namespace Bench {

/// What a run of frames has cost.
struct FrameCosts {
    double AllocationsPerFrame() const;

    std::vector<double> Milliseconds;
    int MostDrawCalls = 0;
    std::int64_t Allocations = 0;
};

/// The real game, drawn, for a player who has built all but the last island. A frame is timed from its input until
/// its last pixel is drawn; the server's work lies outside that.
class MeasuredGame : public Testing::TableFixture {
public:
    /// Plays up to the main screen.
    MeasuredGame();

    FrameCosts Measure(const std::function<void()>& play);

    /// Shows that island, and waits until its particles are all over it.
    void Visit(int islandIndex);
    /// Presses the play button, and waits until the table has loaded. The bot opens.
    void JoinTable();
    /// Through the deal, and a bluff of the bot's that the player calls.
    void DealAndCall();
    /// Plays on from there until the game is won, and collects the reward.
    void WinAndCollect();
    void LookThroughMap();

    /// Draws one frame in so many.
    int DrawingPeriod = 1;

private:
    void RunFrame() override;

    FrameCosts* _costs = nullptr;
    int _frames = 0;
};

}  // namespace Bench
