/*
 * Keeps the process's appenders, current configuration and player id behind one mutex, and turns
 * rules into bit masks of appenders. Text lines become rules, rules form a configuration, and a
 * mask query walks those rules against the registry, where an appender's index is also its bit.
 * Registering appenders, raising the change event and destroying replaced appenders or
 * configurations happen after the lock is released, because each may run code that takes it again.
 */
#include "core/logging/Config.h"

#include <algorithm>
#include <mutex>

#include "base/Files.h"
#include "base/Text.h"
#include "core/logging/ConsoleAppenders.h"
#include "core/logging/KLoggerReflectionHelper.h"
#include "core/util/StringUtil.h"

namespace Korvane::Core::KLogger {
namespace {

constexpr const char* DefaultAppenderKey = "console";

struct Registration {
    std::string Key;
    std::shared_ptr<IAppender> Appender;
};

/// The mutex also guards the rules of every configuration.
struct SharedState {
    std::mutex Mutex;
    std::vector<Registration> Appenders;
    std::shared_ptr<Config> Current;
    std::optional<std::string> PlayerId;
    Base::Event<> OnConfigChanged;
};

SharedState& Shared() {
    // Built on first use, so static initializers in other source files can register appenders
    // whatever order they run in.
    static SharedState state;
    return state;
}

/// Runs `access` on the state under its lock, and gives what that returns.
auto Locked(auto access) {
    // The mutex is not recursive, so `access` must not call anything that locks too, such as
    // RegisterAppender or GetAppender. Results come back by value and stay valid after the unlock.
    std::lock_guard lock(Shared().Mutex);
    return access(Shared());
}

// Call this without holding the lock: a handler that queries the configuration locks the same
// mutex.
void RaiseConfigChanged() {
    try {
        Shared().OnConfigChanged.Raise();
    } catch (...) {
        // Logging never fails its caller.
    }
}

std::shared_ptr<IAppender> CreateEngineConsoleAppenderIfAvailable() {
    return KLoggerReflectionHelper::TryResolve<IAppender>(KLoggerReflectionHelper::EngineAppenderName);
}

void RegisterDefaultAppender() {
    const std::shared_ptr<IAppender> appender = CreateEngineConsoleAppenderIfAvailable();
    Config::RegisterAppender(DefaultAppenderKey, appender ? appender : std::make_shared<ConsoleAppender>());
}

std::shared_ptr<IAppender> PreferEngineConsole(std::shared_ptr<IAppender> appender) {
    if (!dynamic_cast<ConsoleAppender*>(appender.get())) return appender;
    std::shared_ptr<IAppender> replacement = CreateEngineConsoleAppenderIfAvailable();
    if (!replacement) return appender;
    // The warning goes straight to the replacement, which is not registered yet and so cannot be
    // reached through the registry.
    replacement->WriteMessage(
        LogLevel::Warn, Util::StringUtil::FullName<Config>(),
        "NO LONGER SUPPORTED: RegisterAppender() called with ConsoleAppender inside of Engine.  ConsoleAppender is now "
        "stdout-only; EngineConsoleAppender must be used in Engine.  The given appender has been swapped with "
        "EngineConsoleAppender instead.  Please change all RegisterAppender() calls made within Engine to use "
        "EngineConsoleAppender rather than ConsoleAppender.",
        nullptr);
    return replacement;
}

// Current calls this under the lock, so it only builds the rule and leaves registering the
// appender to its caller.
std::shared_ptr<Config> MakeDefault() {
    const std::set<std::string> appenders = {DefaultAppenderKey};
    const auto rule =
        std::make_shared<const LogConfig>(true, LogLevel::Info, ".*", appenders, std::set<std::string>(), true);
    return std::make_shared<Config>(std::vector{rule});
}

}  // namespace

LoadConfigResult Config::Load(const std::vector<std::string>& configLines) {
    try {
        std::vector<Rule> rules;
        for (const std::string& line : configLines) {
            // A line with too few fields yields no rule and is skipped, while an exception from a
            // line drops the rules read so far and fails the whole load.
            if (auto rule = LogConfig::Parse(line))
                rules.push_back(std::make_shared<const LogConfig>(std::move(*rule)));
        }
        return {.Config = std::make_shared<Config>(std::move(rules))};
    } catch (const Base::Exception&) {
        return {KLoggerLoadError::InvalidFormat};
    }
}

LoadConfigResult Config::LoadFromFile(const std::filesystem::path& filename) {
    try {
        const std::optional<std::string> content = Base::ReadFile(filename);
        // A missing file is told apart from one that fails while being read, which ends as Unknown
        // below.
        if (!content) return {KLoggerLoadError::NotFound};
        // With CRLF reduced to LF, splitting at the newline leaves no carriage return at the end
        // of a line.
        const std::string text = Base::ReplaceAll(*content, "\r\n", "\n");
        const std::vector<std::string_view> lines = Base::Split(text, '\n');
        return Load({lines.begin(), lines.end()});
    } catch (const Base::IOException&) {
        return {KLoggerLoadError::Unknown};
    }
}

std::shared_ptr<Config> Config::Current() {
    bool isNew = false;
    const std::shared_ptr<Config> current = Locked([&](SharedState& state) {
        // Testing and filling in one locked step lets just one of several racing threads see an
        // empty slot and install the default.
        isNew = !state.Current;
        if (isNew) state.Current = MakeDefault();
        return state.Current;
    });
    // This waits until the lock is released, because RegisterAppender takes it again and then
    // raises the change event.
    if (isNew) RegisterDefaultAppender();
    return current;
}

void Config::SetCurrent(std::shared_ptr<Config> config) {
    // The swap leaves the former configuration in the parameter, so it is not destroyed under the
    // lock. A null argument empties the slot, and the next call to Current then installs the
    // default.
    Locked([&](SharedState& state) { state.Current.swap(config); });
    // Indexes have no gaps, so nothing at index 0 means that the registry is empty. The default
    // appender is heard only through rules that name its key.
    if (!GetAppender(0)) RegisterDefaultAppender();
    RaiseConfigChanged();
}

std::optional<std::string> Config::PlayerId() {
    return Locked([](SharedState& state) { return state.PlayerId; });
}

void Config::SetPlayerId(std::optional<std::string> newPlayerId) {
    Locked([&](SharedState& state) { state.PlayerId = std::move(newPlayerId); });
    // Rules limited to certain players may now give other masks, so whoever stored masks has to
    // ask again.
    RaiseConfigChanged();
}

bool Config::RegisterAppender(std::string_view key, std::shared_ptr<IAppender> appender) {
    if (!appender) return false;
    // The key is normalized as in the rules, so " Console" and "console" are one entry. A possible
    // swap for the engine's appender writes a message, hence it comes before the lock.
    Registration registration{LogConfig::NormalizeKey(key), PreferEngineConsole(std::move(appender))};
    {
        std::lock_guard lock(Shared().Mutex);
        std::vector<Registration>& appenders = Shared().Appenders;
        if (appenders.size() == MaxAppenders) return false;
        if (const auto known = std::ranges::find(appenders, registration.Key, &Registration::Key);
            known != appenders.end()) {
            // The entry keeps its index, so masks handed out earlier now lead to the new appender.
            // The old one moves into `registration`, which outlives the lock.
            known->Appender.swap(registration.Appender);
            return true;
        }
        appenders.push_back(std::move(registration));
    }
    RaiseConfigChanged();
    return true;
}

void Config::ClearAppenders() {
    // They are returned so that they are destroyed outside the lock.
    Locked([](SharedState& state) { return std::exchange(state.Appenders, {}); });
}

std::shared_ptr<IAppender> Config::GetAppender(int index) {
    return Locked([&](SharedState& state) {
        // The caller shares ownership, so the appender stays alive even if the registry is cleared
        // while it is in use.
        return index >= 0 && index < std::ssize(state.Appenders) ? state.Appenders[index].Appender : nullptr;
    });
}

const Base::Event<>& Config::OnConfigChanged() {
    return Shared().OnConfigChanged;
}

std::vector<Config::Rule> Config::LogConfigs() const {
    return Locked([&](SharedState&) { return _logConfigs; });
}

bool Config::AddLogConfig(Rule logConfig) {
    const bool added = Locked([&](SharedState&) {
        // Pointers are compared, not contents: two rules parsed from the same line are both
        // accepted, but the same object is refused the second time, as is null.
        if (!logConfig || std::ranges::find(_logConfigs, logConfig) != _logConfigs.end()) return false;
        _logConfigs.push_back(std::move(logConfig));
        return true;
    });
    if (added) RaiseConfigChanged();
    return added;
}

bool Config::RemoveLogConfig(const Rule& logConfig) {
    const bool removed = Locked([&](SharedState&) { return std::erase(_logConfigs, logConfig) > 0; });
    if (removed) RaiseConfigChanged();
    return removed;
}

std::uint32_t Config::GetAppenders(std::string_view name, LogLevel level) const {
    // A logger without a name is heard by no appender, whatever the rules say.
    if (name.empty()) return 0;
    SharedState& state = Shared();
    // One lock covers rules, player id and registry, so that the whole mask reflects a single
    // state.
    std::lock_guard lock(state.Mutex);
    std::uint32_t mask = 0;
    for (const Rule& rule : _logConfigs) {
        if (!rule->AppliesTo(name, level, state.PlayerId)) continue;
        for (std::size_t index = 0; index < state.Appenders.size(); ++index) {
            if (!rule->Appenders.contains(state.Appenders[index].Key)) continue;
            // Rules apply in list order. If one enables the appenders at indexes 0 and 2, the mask
            // is 1 | 4 = 5; a later disabling rule for index 2 clears that bit and leaves 1.
            // Appenders that a rule doesn't name keep their bits.
            mask = rule->Enable ? mask | 1U << index : mask & ~(1U << index);
        }
    }
    return mask;
}

}  // namespace Korvane::Core::KLogger
