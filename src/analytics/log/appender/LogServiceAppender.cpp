#include "analytics/log/appender/LogServiceAppender.h"

#include "analytics/log/appender/EntryModifierPackageInfo.h"
#include "base/AggregateException.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/device/DeviceInfo.h"
#include "core/logging/Config.h"
#include "engine/host/Host.h"

namespace Korvane::Kdk::Services::Log {
namespace {

constexpr std::string_view LogServiceAppenderNameSpace = "Korvane.Kdk.Services.Log";

LogFields DescribeDevice() {
    using Core::Platform::DeviceInfo;
    return {
        {"DeviceOS", DeviceInfo::OperatingSystem()},
        {"DeviceId", DeviceInfo::DeviceUniqueIdentifier()},
        {"DeviceCarrier", DeviceInfo::CarrierName()},
        {"DeviceLocale", DeviceInfo::LocaleCode()},
        {"DeviceTimeZone", DeviceInfo::TimeZone()},
        {"DeviceFormFactor", Base::EnumName(DeviceInfo::FormFactor())},
        {"DeviceManufacturer", DeviceInfo::Manufacturer()},
        {"DeviceModel", DeviceInfo::DeviceModel()},
        {"DeviceClientId", Base::EnumName(DeviceInfo::ClientId())},
        {"DevicePlatform", Base::EnumName(DeviceInfo::Platform())},
        {"EngineVersion", Engine::EngineVersion},
    };
}

/// Logging the log service's own traffic would never end.
bool IsAboutLogService(std::string_view name, std::string_view message) {
    return Base::Contains(message, "log/v1") || Base::Contains(message, "Dropping log messages") ||
           Base::Contains(name, LogServiceAppenderNameSpace);
}

/// The exception itself or, for an aggregate, all that it holds at any depth.
void Flatten(const std::exception_ptr& error, std::vector<std::exception_ptr>& leaves) {
    try {
        std::rethrow_exception(error);
    } catch (const Base::AggregateException& aggregate) {
        for (const std::exception_ptr& inner : aggregate.InnerExceptions) Flatten(inner, leaves);
    } catch (...) {
        leaves.push_back(error);
    }
}

std::exception_ptr InnerOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::nested_exception& outer) {
        return outer.nested_ptr();
    } catch (...) {
        return nullptr;
    }
}

/// `std::throw_with_nested` throws a class template of its own, whose argument is the name that matters.
std::string TypeNameWithoutNesting(const std::exception_ptr& error) {
    if (!InnerOf(error)) return Base::TypeNameOf(error);
    std::string name = Base::QualifiedTypeNameOf(error);
    if (name.starts_with("std::") && name.ends_with('>')) name.pop_back();
    return name.substr(name.find_last_of(":<") + 1);
}

LogFields WithException(LogFields fields, const std::exception_ptr& error) {
    std::vector<std::string> typeNames;
    std::exception_ptr innermost;
    for (std::exception_ptr link = error; link; link = InnerOf(link)) {
        typeNames.push_back(TypeNameWithoutNesting(link));
        innermost = link;
    }
    fields["exceptionType"] = Base::Join("-", typeNames);
    fields["exceptionMessage"] = Base::MessageOf(innermost);
    fields["stackTrace"] = "null";  // An exception does not record where it was thrown.
    return fields;
}

}  // namespace

LogServiceAppender::LogServiceAppender(std::optional<Core::KLogger::LogSampler> logSampler, ILogService& logService,
                                       std::vector<ModifierPtr> entryModifiers)
    : _logSampler(logSampler),
      _logService(logService),
      _modifiers(std::move(entryModifiers)),
      _deviceInfoBatchModifiers(DescribeDevice()) {
    AddEntryModifier(std::make_shared<EntryModifierPackageInfo>());
}

void LogServiceAppender::WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                                      std::exception_ptr error, const std::optional<std::string>& stackTrace,
                                      Base::DateTime timeOccurred) {
    if (_logSampler && !_logSampler->IsSampled(Core::KLogger::Config::PlayerId())) return;
    if (_logService.IsDisposed() || IsAboutLogService(name, message)) return;

    const std::string levelText = Base::ToLower(Base::EnumName(level));
    LogFields fields{
        {"logName", name},
        {"logLevel", levelText},
        {"message", message},
        {"occurredAtTime", timeOccurred.ToString("yyyy-MM-dd HH:mm:sszzz")},
    };
    if (!error) {
        if (stackTrace) fields["stackTrace"] = Base::FirstCodePoints(*stackTrace, StackTraceMaxLength);
        return Send(levelText, std::move(fields));
    }

    std::vector<std::exception_ptr> errors;
    Flatten(error, errors);
    for (const std::exception_ptr& each : errors) Send(levelText, WithException(fields, each));
}

void LogServiceAppender::Send(const std::string& level, LogFields fields) {
    for (const ModifierPtr& modifier : _modifiers) modifier->Modify(fields);
    const LogEntryList entries{LogEntry(level, std::move(fields))};
    _logService.Log(entries, _deviceInfoBatchModifiers).OnComplete(Extensions::IgnoreErrors);
}

}  // namespace Korvane::Kdk::Services::Log
