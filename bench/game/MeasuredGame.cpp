/*
 * Plays scripted stretches of the game and records what each frame costs. The play methods tap,
 * drag and wait, while RunFrame runs the single frames and adds to whatever record Measure has put
 * in _costs; outside Measure, frames run unrecorded. JoinTable, DealAndCall and WinAndCollect
 * belong in that order, since the hands dealt by the first fit the moves of the other two.
 */
#include "game/MeasuredGame.h"

#include "Figures.h"
#include "game/Allocations.h"
#include "platform/ads/DesktopAdsSdk.h"
#include "ui/meta/carousel/MainScreenIslandsView.h"

namespace Bench {

using namespace Skerrow::Game;

namespace {

// Counted from zero: seven themes of four islands give 7 * 4 - 1 = 27.
constexpr int LastIsland = 27;

}  // namespace

double FrameCosts::AllocationsPerFrame() const {
    // At least one frame must have been recorded. 30 allocations over 60 frames give 0.5.
    return static_cast<double>(Allocations) / static_cast<double>(Milliseconds.size());
}

MeasuredGame::MeasuredGame() {
    MyHand = {101, 201, 301, 401, 102, 202, 302, 402, 103, 203};
    BotHand = {303, 403, 104, 204, 304, 404, 106, 206, 207, 208};
    Script().Bot = LocalServer::BotStyle::Hold;
    Script().TurnsTimeOut = false;
    LaunchAsReturningPlayer([](LocalServer::Player& player) { player.MoveToIsland(LastIsland, {1, 2, 3, 1, 2}); });
    Resolve<Platform::DesktopAdsSdk>().HasAds = false;
    WaitForScene(SceneType::MainMenu);
    StepSeconds(1);
}

FrameCosts MeasuredGame::Measure(const std::function<void()>& play) {
    FrameCosts costs;
    _costs = &costs;
    play();
    // The record is a local, so the pointer must not outlive this call.
    _costs = nullptr;
    return costs;
}

void MeasuredGame::Visit(int islandIndex) {
    Resolve<Views::MainScreenIslandsView>().SetCurrentIndex(islandIndex);
    StepSeconds(4);
}

void MeasuredGame::JoinTable() {
    // The deal has to be set before the play button is tapped. Refilling the starts lets games be
    // played in a row.
    Script().NextDeal = {.Hands = {MyHand, BotHand}, .FirstSeat = 1};
    Server().Edit(PlayerId(), [](LocalServer::Player& player) { player.Starts.Amount = 3; });
    StepSeconds(1);
    Tap("PlayButton");
    WaitUntil([this] { return World().FindScene("Game") != nullptr; });
}

void MeasuredGame::DealAndCall() {
    WaitUntil([this] { return Game().State() == GameState::RoundStart; });
    // The bot claims two fours, but 206 is not one, so the call exposes a bluff.
    BotPlays(Move::Throw({104, 206}, 4));
    Call();
    StepSeconds(2.5);
    Settle();
}

void MeasuredGame::WinAndCollect() {
    Throw({101, 201, 301, 401}, 1);
    BotPlays(Move::Pass());
    Throw({102, 202, 302, 402}, 2);
    BotPlays(Move::Pass());
    Throw({});
    WaitForScene(SceneType::MainMenu);

    WaitUntil([this] { return Find("Collect/Card0") != nullptr; });
    StepSeconds(2);
    Tap("Collect/Card0");
    StepSeconds(2.5);
    Tap("Collect/Claim");
    WaitUntil([this] { return Player().Rewards.empty(); });
    StepSeconds(4);
}

void MeasuredGame::LookThroughMap() {
    Tap("MapButton");
    StepSeconds(1.5);
    for (int swipe = 0; swipe < 6; ++swipe) {
        Drag({270, 300}, {270, 700});
        StepSeconds(0.8);
    }
}

void MeasuredGame::RunFrame() {
    // Frames are counted whether measured or not. A period of 60 draws frames 0, 60, 120 and so
    // on; zero is not allowed.
    App().SetDrawing(_frames++ % DrawingPeriod == 0);
    BeforeFrame();

    // Both readings start after BeforeFrame, which keeps its work out of the cost.
    const std::int64_t allocationsBefore = Allocations();
    const auto start = Bench::Clock::now();
    App().RunFrame();
    if (!_costs) return;

    const double milliseconds = MillisecondsSince(start);
    // This is read before push_back, whose own growth would otherwise count as the game's
    // allocation.
    _costs->Allocations += Allocations() - allocationsBefore;
    _costs->Milliseconds.push_back(milliseconds);
    _costs->MostDrawCalls = std::max(_costs->MostDrawCalls, Engine::Graphics::Current().DrawCalls());
}

}  // namespace Bench
