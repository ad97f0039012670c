#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/log/ILogService.h"
#include "core/logging/AppenderBase.h"
#include "core/logging/LogSampler.h"

namespace Korvane::Kdk::Services::Log {

/// Sends the logger's lines to a log service, which must outlive it.
class LogServiceAppender final : public Core::KLogger::AppenderBase {
public:
    using LogLevel = Core::KLogger::LogLevel;

    static constexpr std::size_t StackTraceMaxLength = 5000;

    /// Adds or changes fields of every entry.
    class IEntryModifier {
    public:
        virtual ~IEntryModifier() = default;
        virtual void Modify(LogFields& entry) = 0;
    };
    using ModifierPtr = std::shared_ptr<IEntryModifier>;

    /// Without a sampler every line is sent.
    LogServiceAppender(std::optional<Core::KLogger::LogSampler> logSampler, ILogService& logService,
                       std::vector<ModifierPtr> entryModifiers = {});

    /// Modifiers run in the order in which they were added.
    void AddEntryModifier(ModifierPtr modifier) { _modifiers.push_back(std::move(modifier)); }

    using AppenderBase::WriteMessage;
    void WriteMessage(LogLevel level, const std::string& name, const std::string& message, std::exception_ptr error,
                      const std::optional<std::string>& stackTrace, Base::DateTime timeOccurred) override;

    bool UsesStackTrace() const override { return true; }
    bool UsesStackTraceForLevel(LogLevel level) const override { return level == LogLevel::Error; }

private:
    void Send(const std::string& level, LogFields fields);

    std::optional<Core::KLogger::LogSampler> _logSampler;
    ILogService& _logService;
    std::vector<ModifierPtr> _modifiers;
    const LogFields _deviceInfoBatchModifiers;
};

}  // namespace Korvane::Kdk::Services::Log
