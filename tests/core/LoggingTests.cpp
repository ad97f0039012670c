#include <gmock/gmock.h>

#include "base/Files.h"
#include "core/logging/Config.h"
#include "core/logging/ConsoleAppenders.h"
#include "core/logging/KLoggerDispatcher.h"
#include "core/logging/Log.h"
#include "core/logging/LogSampler.h"
#include "core/logging/Substitution.h"
#include "engine/host/Console.h"
#include "support/base/ManualClock.h"
#include "support/base/TempFolder.h"

namespace Korvane::Core::KLogger {

struct Category;

namespace {

using namespace testing;

/// Writes each message at once, so that the whole path runs inside `DoLog`.
struct DirectDispatcher : KLoggerDispatcherBase {
    void AddLogMessage(LogMessage message) override { message.Logger->WriteMessageToAppenders(message); }
    void ProcessLoggedMessages() override {}
};

/// Notes the message, logs in turn and then fails, as the worst of appenders would.
struct UnrulyAppender : IAppender {
    void WriteMessage(LogLevel level, const std::string&, const std::string& message,
                      std::exception_ptr error) override {
        Lines.push_back(message + "|" + Base::MessageOf(error));
        Source->DoLog(level, nullptr, "from inside", {});
        throw std::runtime_error("disk full");
    }

    const Logger* Source = nullptr;
    std::vector<std::string> Lines;
};

struct Logging : Test {
    ~Logging() override {
        Config::SetCurrent(nullptr);
        Config::ClearAppenders();
        Config::SetPlayerId({});
    }

    std::shared_ptr<UnrulyAppender> Appender = std::make_shared<UnrulyAppender>();
};

TEST_F(Logging, LaterRulesOverrideEarlierOnesByLevelNameAndPlayer) {
    const Testing::TempFolder folder;
    Base::ReplaceFile(folder.Path() / "log",
                      "|ENABLE| trace |.*|First, second\r\n#\n|too|few|fields\n"
                      ";disable;Info;^Net\\.;first\n|disable|Error|.*|second|7, 8\n");
    Config::RegisterAppender(" FIRST", Appender);
    Config::RegisterAppender("second", Appender);
    const auto config = Config::LoadFromFile(folder.Path() / "log").Config;
    ASSERT_TRUE(config);
    EXPECT_EQ(config->GetAppenders("Game", LogLevel::Trace), 0b11);
    EXPECT_EQ(config->GetAppenders("Net.Tcp", LogLevel::Info), 0b10);
    Config::SetPlayerId("8");
    EXPECT_EQ(config->GetAppenders("Net.Tcp", LogLevel::Warn), 0b01);

    EXPECT_EQ(Config::LoadFromFile(folder.Path() / "none").Error, KLoggerLoadError::NotFound);
    EXPECT_EQ(Config::Load({"|enable|Loud|.*|a"}).Error, KLoggerLoadError::InvalidFormat);
    EXPECT_EQ(Config::Load({"|enable|Info|(|a"}).Error, KLoggerLoadError::InvalidFormat);

    for (int index = 2; index < Config::MaxAppenders; ++index)
        Config::RegisterAppender(std::to_string(index), Appender);
    EXPECT_FALSE(Config::RegisterAppender("first", Appender));
}

TEST_F(Logging, OnlyTheMessagePathReachesAnAppender) {
    DirectDispatcher dispatcher;
    Logger logger("Game", dispatcher);
    Appender->Source = &logger;
    Config::RegisterAppender("test", Appender);
    Config::SetCurrent(Config::Load({"|enable|Info|.*|test"}).Config);
    EXPECT_FALSE(logger.IsEnabled(LogLevel::Error));
    logger.ConfigureAppenders();

    const auto error = std::make_exception_ptr(Base::Exception("bad"));
    logger.Error("switched off");
    logger.DoLog(LogLevel::Debug, nullptr, "too quiet", {});
    logger.DoLog(LogLevel::Info, nullptr, "{0} {1}", {std::map<int, std::set<int>>{{1, {2}}}, [] { return "late"; }});
    logger.DoLog(LogLevel::Info, nullptr, "{open", {1});
    logger.DoLog(LogLevel::Warn, nullptr, "{1}", {error, 2, error});
    EXPECT_THAT(Appender->Lines,
                ElementsAre("[ { 1=[ { 2 } ] } ] late|", "{open|",
                            "2\nDetected exception in incorrectly formatted log:\nException: bad\n|bad"));
    EXPECT_EQ(Log<Category>::Instance().Name(), "Korvane.Core.KLogger.Category");
}

TEST_F(Logging, TheEngineConsoleTakesThePlaceOfStandardOutput) {
    const Testing::ManualClock clock(Base::DateTime({2024, 3, 14, 12}), Base::TimeSpan::FromHours(2));
    std::vector<std::string> warnings;
    const auto console = Engine::Console::OnMessage().Subscribe([&](Engine::LogKind kind, const std::string& text) {
        if (kind == Engine::LogKind::Warning) warnings.push_back(text);
    });
    Config::RegisterAppender("out", std::make_shared<ConsoleAppender>());
    EXPECT_TRUE(std::dynamic_pointer_cast<EngineConsoleAppender>(Config::GetAppender(0)));
    EXPECT_THAT(
        warnings,
        ElementsAre(StartsWith("2024-03-14 14:00:00.0000000+02:00 [Korvane.Core.KLogger.Config] WARN: NO LONGER")));
    EXPECT_EQ(Config::Current()->GetAppenders("Game", LogLevel::Info), 0b10);
}

TEST_F(Logging, ABadPatternThrowsOrInSafeModeMatchesNothing) {
    std::string reported;
    const auto listening = Engine::Console::OnMessage().Subscribe([&](auto, const auto& text) { reported = text; });
    EXPECT_THROW(LogConfig(true, LogLevel::Info, "(", {"console"}), Base::ArgumentException);
    EXPECT_FALSE(LogConfig(true, LogLevel::Info, "(", {"console"}, {}, true).AppliesTo("Game", LogLevel::Trace, {}));
    EXPECT_THAT(reported, EndsWith(" Default empty log config was created."));
}

TEST_F(Logging, AConsoleLineHasTheTimeTheLevelAndTheError) {
    const auto error = std::make_exception_ptr(std::runtime_error("full"));
    internal::CaptureStdout();
    ConsoleAppender().WriteMessage(LogLevel::Warn, "Disk", "slow", error, {}, Base::DateTime::UnixEpoch());
    EXPECT_EQ(internal::GetCapturedStdout(),
              "1970-01-01 00:00:00+00:00 [Disk] WARN: slow\n  Exception: std::runtime_error: full\n\n");
}

TEST(LogSampler, KeepsOneDecisionForEachUser) {
    LogSampler sampler(0.25, true);
    EXPECT_FALSE(sampler.IsSampled({}));
    int sampled = 0;
    for (int user = 0; user < 400; ++user) {
        const bool decision = sampler.IsSampled(std::to_string(user));
        EXPECT_EQ(LogSampler(0.25, true).IsSampled(std::to_string(user)), decision);
        EXPECT_EQ(sampler.IsSampled({}), decision);
        sampled += decision;
    }
    EXPECT_NEAR(sampled, 100, 30);
}

}  // namespace
}  // namespace Korvane::Core::KLogger
