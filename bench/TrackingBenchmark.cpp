// The main thread's cost for each tracking record, with a short queue and a long one. The queue files are real; the
// service's answers are not, since only the client is measured.
//
// `io_calls` counts the reads and writes that the main thread makes meanwhile, and must be 0.
//
// `Reload` measures the longest frame of the main thread while a full queue comes back from its files at start-up.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "base/Guid.h"
#include "base/ThreadPool.h"
#include "core/jobs/ManualHeartBeat.h"
#include "core/preferences/InMemoryPreferences.h"
#include "runtime/net/NetPackage.h"
#include "runtime/services/ServicesCommonPackage.h"
#include "runtime/threading/ManualThreadDispatcher.h"
#include "runtime/web/WebClientBase.h"
#include "tracking/batched/TrackPackage.h"

namespace {

using namespace Korvane::Core;
using namespace Korvane::Kdk::Services;

/// A logged-in client whose every request is taken at once.
class AnsweringClient final : public Common::ServiceClientCommon {
public:
    AnsweringClient() {
        const auto session =
            std::make_shared<Common::ServiceSession>("", Common::Kid(42), Common::Snid::Tarnwick, Common::Snuid("700"));
        session->SetToken("token", Base::DateTime::Max());
        session->SetPlayerId(Common::Pid(42));
        SetSession(session);
    }

    const Common::ServicesSettings& Settings() const override { return _settings; }

private:
    Base::Task<Common::StringResult> DoSimpleRequest(std::string_view, Common::WebMethod, std::optional<std::string>,
                                                     const Common::WebHeaders&,
                                                     const Common::ServicesSettings&) override {
        return Base::TaskFromResult(Common::StringResult(R"({"batches":1})", nullptr, nullptr));
    }

    Common::ServicesSettings _settings;
};

struct AnsweringServices final : Common::ServicesCommonPackageBase {
    const Common::ServicesSettings& Settings() const override { return Answering.Settings(); }
    Common::ServiceClientBase& Client() override { return Answering; }
    void Dispose() override {}

    AnsweringClient Answering;
};

struct UnusedWebClient final : Net::WebClientBase {
    Net::WebRequestPtr CreateRequest(Net::WebMethod, std::string, std::optional<std::string>) override { return {}; }
    void Dispose() override {}
};

/// A package in a folder of its own, without flood limits.
class Tracking {
public:
    Tracking() {
        _net.NetStatus().SetIsOnline(true);
        Open();
        _package->Service()->InitializeAppLoadId();
        Send();
    }

    ~Tracking() {
        _package.reset();
        std::filesystem::remove_all(_folder);
    }

    /// These are of high priority, whose queue holds 10,000.
    void Log(std::int64_t records) {
        for (std::int64_t i = 0; i < records; ++i) {
            _package->Service()->LogEconomy({.Amount1 = 250, .Currency1 = "coin", .Taxonomy = {"gain", "game_end"}});
        }
    }

    void Send() { _package->Service()->SendImmediately(); }

    /// Starts again on the same files, and gives the longest frame in which the main thread took their records back.
    std::chrono::duration<double> Reopen() {
        _package.reset();
        Open();
        std::chrono::duration<double> longest{};
        for (;;) {
            Base::ThreadPool::WaitUntilIdle();
            if (!_dispatcher.HasQueuedActions()) return longest;
            const auto start = std::chrono::steady_clock::now();
            _dispatcher.ProcessFrame();
            longest = std::max<std::chrono::duration<double>>(longest, std::chrono::steady_clock::now() - start);
        }
    }

private:
    void Open() {
        Track::TrackSettings::Builder settings;
        settings.StoragePath = _folder;
        settings.BatchedTrackSettings->FloodTime = Base::TimeSpan::Zero();
        _package.emplace(_services, _heartBeat, _net, _dispatcher, _prefs, settings.Build());
    }

    const std::filesystem::path _folder = std::filesystem::temp_directory_path() / ("skerrow-" + Base::NewGuid());
    Util::ManualThreadDispatcher _dispatcher{true};
    Util::ManualHeartBeat _heartBeat;
    Util::InMemoryPreferences _prefs;
    UnusedWebClient _webClient;
    Net::NetPackage _net{_webClient, _dispatcher, {}};
    AnsweringServices _services;
    std::optional<Track::TrackPackage> _package;
};

std::int64_t IoCallsOfThisThread() {
    std::ifstream counters("/proc/thread-self/io");
    std::int64_t calls = 0;
    std::string name;
    for (std::int64_t value = 0; counters >> name >> value;) {
        if (name == "syscr:" || name == "syscw:") calls += value;
    }
    return calls;
}

/// Fills the queue with as many records as the argument says, and sends them all.
void LogAndSend(benchmark::State& state) {
    Tracking tracking;
    const std::int64_t first = IoCallsOfThisThread();
    const std::int64_t before = IoCallsOfThisThread();
    for (auto _ : state) {
        tracking.Log(state.range(0));
        tracking.Send();
    }
    // Reading the counters is itself counted.
    state.counters["io_calls"] = static_cast<double>(IoCallsOfThisThread() - before - (before - first));
    state.counters["per_record"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(LogAndSend)->Arg(100)->Arg(10'000);

// The same with the work of the queues' own threads.
BENCHMARK(LogAndSend)->Arg(100)->Arg(10'000)->MeasureProcessCPUTime();

/// Queues as many records as the argument says, and reloads them in a new run.
void Reload(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Tracking tracking;
        tracking.Log(state.range(0));
        state.ResumeTiming();
        state.SetIterationTime(tracking.Reopen().count());
    }
}

BENCHMARK(Reload)->Arg(10'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
