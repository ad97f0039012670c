// Plays the real game without a display, and prints what it costs. The argument names one of the scenarios below;
// each needs a process of its own, since memory is counted by the process. The local server's memory counts too.

#include <cstdlib>
#include <map>

#include <gtest/gtest.h>
#include <malloc.h>

#include "Figures.h"
#include "game/MeasuredGame.h"

namespace {

using namespace Bench;

constexpr int Themes = 7;
constexpr int IslandsPerTheme = 4;

void ReportFrames(const std::string& screen, const FrameCosts& costs) {
    Report(screen + "_frame_ms", Median(costs.Milliseconds));
    Report(screen + "_p99_ms", Percentile(costs.Milliseconds, 0.99));
    Report(screen + "_draw_calls", costs.MostDrawCalls);
}

/// A game, and then the map.
void Table(MeasuredGame& game) {
    game.JoinTable();
    ReportFrames("table", game.Measure([&] { game.DealAndCall(); }));
    game.StepSeconds(2);
    Report("table_idle_allocations", game.Measure([&] { game.StepSeconds(3); }).AllocationsPerFrame());

    game.WinAndCollect();
    game.LookThroughMap();
    Report("game_memory_mb", MemoryMegabytes("VmHWM:"));
}

/// The largest island of every theme, since each theme has particles of its own. The costliest one counts.
void Menu(MeasuredGame& game) {
    std::vector<FrameCosts> islands;
    for (int theme = Themes; theme > 0; --theme) {
        game.Visit(theme * IslandsPerTheme - 1);
        islands.push_back(game.Measure([&] { game.StepSeconds(4); }));
    }
    const auto reportMost = [&](const char* name, double (*figure)(const FrameCosts&)) {
        Report(name, figure(std::ranges::max(islands, {}, figure)));
    };
    reportMost("menu_frame_ms", [](const FrameCosts& costs) { return Median(costs.Milliseconds); });
    reportMost("menu_p99_ms", [](const FrameCosts& costs) { return Percentile(costs.Milliseconds, 0.99); });
    reportMost("menu_draw_calls", [](const FrameCosts& costs) -> double { return costs.MostDrawCalls; });
    reportMost("menu_idle_allocations", [](const FrameCosts& costs) { return costs.AllocationsPerFrame(); });
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// A hundred games. Drawing every frame of their hour would take too long.
void Growth(MeasuredGame& game) {
    const auto play = [&](int games) {
        for (int played = 0; played < games; ++played) {
            game.JoinTable();
            game.DealAndCall();
            game.WinAndCollect();
            game.Server().Journal() = {};
        }
    };
    game.DrawingPeriod = 60;
    play(10);
    const double resident = MemoryMegabytes("VmRSS:");
    const double heap = HeapMegabytes();
    play(90);
    Report("memory_growth_mb", MemoryMegabytes("VmRSS:") - resident);
    Report("heap_growth_mb", HeapMegabytes() - heap);
}

}  // namespace

int main(int argc, char** argv) {
    const std::map<std::string, void (*)(MeasuredGame&)> scenarios{
        {"table", Table}, {"menu", Menu}, {"growth", Growth}};
    if (argc != 2 || !scenarios.contains(argv[1])) {
        std::cerr << "usage: game_benchmark table|menu|growth\n";
        return EXIT_FAILURE;
    }
    try {
        MeasuredGame game;
        scenarios.at(argv[1])(game);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    // The fixture reports what the game has logged of errors as failures of a test.
    return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
}
