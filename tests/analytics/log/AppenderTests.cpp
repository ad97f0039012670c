/*
 * Passes log lines to an appender and inspects the entries it hands to a recording service in
 * place of a real one. The tests cover how a line becomes an entry, how nested and aggregated
 * exceptions are spread over entries, and which lines are dropped.
 */
#include <gmock/gmock.h>

#include "analytics/log/LogServiceBase.h"
#include "analytics/log/appender/LogServiceAppender.h"
#include "base/AggregateException.h"
#include "core/device/DeviceInfo.h"
#include "core/json/Json.h"
#include "support/host/HostFixture.h"

namespace Korvane::Kdk::Services::Log {
namespace {

using Core::KLogger::LogLevel;

// Keeps entries from the batch overload, adding to those of earlier calls, while the modifiers are
// those of the latest call. The other overloads refuse, so an appender that used them would leave
// its entry missing here.
struct RecordingLogService : LogServiceBase {
    LogBatchTask Log(const LogEntryList& entries, const LogFields& batchModifiers) override {
        Entries.insert(Entries.end(), entries.begin(), entries.end());
        Modifiers = batchModifiers;
        return AcceptBatch(entries.size());
    }
    LogTask Log(const std::string&, const LogFields&) override { return Refuse("unused"); }
    LogTask LogPerformance(const MetricPtr&) override { return Refuse("unused"); }
    LogBatchTask LogPerformance(const MetricList&) override { return RefuseBatch("unused"); }

    LogEntryList Entries;
    LogFields Modifiers;
};

std::exception_ptr Wrapped(std::exception_ptr inner, auto outer) {
    try {
        try {
            // Rethrowing makes inner the current exception, which is what throw_with_nested
            // attaches to outer. It must therefore be called inside this handler.
            std::rethrow_exception(inner);
        } catch (...) {
            std::throw_with_nested(outer);
        }
    } catch (...) {
        return std::current_exception();
    }
}

struct AppenderTest : testing::Test, Testing::HostFixture {
    // Device details are shared by the whole process, so they are reset to keep them out of later
    // tests.
    ~AppenderTest() override { Core::Platform::DeviceInfo::Reset(); }

    void Write(const std::string& name, const std::string& message, std::exception_ptr error = nullptr,
               const std::optional<std::string>& stack = {}) {
        Appender.WriteMessage(LogLevel::Warn, name, message, error, stack, Base::Clock::UtcNow());
    }
    std::string Field(std::size_t entry, std::string_view key) {
        return Service.Entries.at(entry).Entry[key].ToString();
    }

    // Declared before Appender, which is built with a reference to it.
    RecordingLogService Service;
    LogServiceAppender Appender{std::nullopt, Service};
};

TEST_F(AppenderTest, ALineBecomesAnEntryWithItsPackage) {
    Write("Korvane.Core.Net.Engine.Client", "slow");
    // No package belongs to "Game", so the entry lacks PackageName, and the stack of 6000
    // characters is cut to 5000.
    Write("Game", "deep", nullptr, std::string(6000, 'x'));

    EXPECT_EQ(Service.Entries.at(0).SerializeData(),
              R"({"logName":"Korvane.Core.Net.Engine.Client","logLevel":"warn","message":"slow",)"
              R"("occurredAtTime":"2024-03-14 12:00:00+00:00","PackageName":"Korvane.Core.Net.Engine",)"
              R"("PackageVersion":"2.0.3"},warn)");
    EXPECT_FALSE(Service.Entries.at(1).Entry.Contains("PackageName"));
    EXPECT_EQ(Field(1, "stackTrace").size(), 5000u);
    EXPECT_EQ(Service.Modifiers["EngineVersion"].ToString(), Engine::EngineVersion);
}

TEST_F(AppenderTest, EachExceptionOfAnAggregateGetsAnEntry) {
    const auto root = std::make_exception_ptr(Base::FormatException("root"));
    const auto chain = Wrapped(Wrapped(root, Base::TimeoutException("middle")), std::logic_error("outer"));
    const auto inner = std::make_exception_ptr(Base::AggregateException({root, root}));
    // The aggregates are flattened: one entry for chain and two for the roots in inner make 3. A
    // chain stays one entry, with its types joined from the outermost inwards and the message of
    // the innermost.
    Write("Game", "failed", std::make_exception_ptr(Base::AggregateException({chain, inner})), "the line's stack");

    EXPECT_EQ(Service.Entries.size(), 3u);
    EXPECT_EQ(Field(0, "exceptionType"), "logic_error-TimeoutException-FormatException");
    EXPECT_EQ(Field(0, "exceptionMessage"), "root");
    EXPECT_EQ(Field(2, "stackTrace"), "null");
}

TEST_F(AppenderTest, DropsItsOwnTrafficAndWhatIsNotSampled) {
    // Four reasons to drop a line, in turn: the logger's name, a message about log traffic, a
    // sampler set to 0 and a disposed service. Dispose has to come last, as it would hide whether
    // the other three work.
    Write("Korvane.Kdk.Services.Log.LogService", "sent");
    Write("Web", "POST log/v1/app");
    LogServiceAppender(Core::KLogger::LogSampler(0, true), Service).WriteMessage(LogLevel::Error, "Game", "x", nullptr);
    Service.Dispose();
    Write("Game", "late");
    EXPECT_EQ(Service.Entries.size(), 0u);
}

}  // namespace

}  // namespace Korvane::Kdk::Services::Log
