// Plays the real game without a display, and prints what it costs. The argument names one of the scenarios below;
// each needs a process of its own, since memory is counted by the process. The local server's memory counts too.

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <malloc.h>

#include "Figures.h"
#include "game/MeasuredGame.h"
#include "game/model/social/LeaderboardData.h"
#include "game/model/social/NewsData.h"
#include "game/model/user/MyUserData.h"
#include "localserver/store/Player.h"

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

/// Sets the peak of resident memory back to what is resident now, after the heap has handed its free pages back, so
/// that the next peak shows only what has been added since.
double RestartPeak() {
    malloc_trim(0);
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    clearRefs.close();
    if (!clearRefs) throw std::runtime_error("The kernel does not let the peak of resident memory be reset");
    const double resident = MemoryMegabytes("VmRSS:");
    if (MemoryMegabytes("VmHWM:") > resident + 1) throw std::runtime_error("The peak of resident memory stayed put");
    return resident;
}

/// Opens a list: the game's milliseconds from the tap until the popup has drawn its first frame, which take in the
/// reading of the answer and leave out the server's work, and how far resident memory has peaked above where it was.
void OpenList(MeasuredGame& game, const std::string& name, const std::string& button, const std::string& rows) {
    game.StepSeconds(1);
    const double before = RestartPeak();
    const FrameCosts costs = game.Measure([&] {
        game.Tap(button);
        game.WaitUntil([&] { return game.Find(rows) != nullptr; });
        game.StepSeconds(0.05);
    });
    double milliseconds = 0;
    for (const double frame : costs.Milliseconds) milliseconds += frame;
    Report(name + "_open_ms", milliseconds);
    Report(name + "_memory_mb", MemoryMegabytes("VmHWM:") - before);
    std::cerr << name << ": " << costs.Milliseconds.size() << " frames, the longest "
              << std::ranges::max(costs.Milliseconds) << " ms; resident before " << before << " MB\n";
    game.StepSeconds(1);
}

/// The news, revenge and leaderboard lists at their longest. The attackers are people of their own, so that every
/// row has a name of its own.
void Lists(MeasuredGame& game) {
    constexpr int News = 30'000;
    constexpr int Revenges = 30'000;
    constexpr int Players = 20'000;
    const std::vector<LocalServer::PlayerId> people = game.Server().AddPeople(Players, "Friend");
    game.Server().Edit(game.PlayerId(), [&](LocalServer::Player& player) {
        const LocalServer::Instant now = LocalServer::Now();
        for (int number = 0; number < News; ++number) {
            player.News.push_back(
                {LocalServer::NewsKind::Raid,
                 "{0}Friend" + std::to_string(number % Players) + "{1} raided your island and took {2}100{3}",
                 now - std::chrono::hours(number)});
        }
        for (int number = 0; number < Revenges; ++number) {
            player.Grudges.push_back(
                {number + 1, people[number % Players], number % 2 == 0, now + std::chrono::hours(12)});
        }
    });
    OpenList(game, "news", "NewsButton", "News/List/NewsEntry");
    game.Tap("News/Close");
    OpenList(game, "revenge", "RevengeButton", "Revenge/List/RevengeEntry");
    game.Tap("Revenge/Close");
    OpenList(game, "leaderboard", "LeaderboardButton", "Leaderboard/List/LeaderboardEntry");
    const auto* ranking =
        game.Resolve<Skerrow::Game::LeaderboardData>().GetList(Skerrow::Game::LeaderboardType::Friends);
    if (game.Resolve<Skerrow::Game::NewsData>().NewsEntries.size() != News ||
        game.Resolve<Skerrow::Game::MyUserData>().ActiveRevengeCount() != Revenges || !ranking ||
        ranking->Entries.size() < Players) {
        throw std::runtime_error("The lists did not come whole");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::map<std::string, void (*)(MeasuredGame&)> scenarios{
        {"table", Table}, {"menu", Menu}, {"growth", Growth}, {"lists", Lists}};
    if (argc != 2 || !scenarios.contains(argv[1])) {
        std::cerr << "usage: game_benchmark table|menu|growth|lists\n";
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
