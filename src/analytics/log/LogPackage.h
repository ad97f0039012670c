#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "analytics/log/BatchedLogService.h"
#include "analytics/log/LogService.h"

namespace Korvane::Core::Util {
class ThreadDispatcherBase;
}

namespace Korvane::Kdk::Services::Common {
class ServicesCommonPackageBase;
}

namespace Korvane::Kdk::Services::Log {

/// The way to the remote log service. Its getters give null once it is disposed.
class LogPackageBase {
public:
    virtual ~LogPackageBase() = default;

    virtual LogServiceBase* Service() = 0;
    virtual Core::Util::BatcherSettings* LogBatcherSettings() = 0;
    virtual Core::Util::BatcherSettings* PerformanceBatcherSettings() = 0;
    virtual void Dispose() = 0;
};

/// Builds and owns the batched log service and its file queues. It must be gone before the thread pool stops.
class LogPackage final : public LogPackageBase {
public:
    /// Where entries are kept from one run to the next.
    struct Storage {
        Core::Util::ThreadDispatcherBase& ThreadDispatcher;
        std::filesystem::path Path;
    };

    /// Without a storage, entries live in memory only. Without settings, a batcher's defaults apply.
    LogPackage(Common::ServicesCommonPackageBase& servicesCommon, Core::Util::IHeartBeat& heartBeat,
               const std::optional<Storage>& storage, BatcherSettingsPtr logBatcherSettings = {},
               BatcherSettingsPtr performanceBatcherSettings = {});
    ~LogPackage() override;

    BatchedLogService* Service() override;
    Core::Util::BatcherSettings* LogBatcherSettings() override;
    Core::Util::BatcherSettings* PerformanceBatcherSettings() override;
    void Dispose() override { _service.Dispose(); }

private:
    bool CheckNotDisposed() const;

    const BatcherSettingsPtr _logBatcherSettings;
    const BatcherSettingsPtr _performanceBatcherSettings;
    const std::unique_ptr<LogStorage> _logQueue;
    const std::unique_ptr<LogStorage> _heldQueue;
    LogService _directService;
    BatchedLogService _service;
};

}  // namespace Korvane::Kdk::Services::Log
