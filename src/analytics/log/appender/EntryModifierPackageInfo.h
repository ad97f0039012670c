#pragma once

#include <string>

#include "analytics/log/appender/LogServiceAppender.h"
#include "core/PackageInfo.h"

namespace Korvane::Kdk::Services::Log {

/// Adds the name and version of the package whose logger wrote the line.
class EntryModifierPackageInfo final : public LogServiceAppender::IEntryModifier {
public:
    void Modify(LogFields& entry) override;
};

namespace LogNameToPackageInfoCache {
/// The innermost package around a logger's name; its texts are empty when there is none.
Core::PackageInfo GetInfo(const std::string& logName);
void Flush();
}  // namespace LogNameToPackageInfoCache

}  // namespace Korvane::Kdk::Services::Log
