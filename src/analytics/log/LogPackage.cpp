/*
 * Puts the log service together: settings, two optional file queues, a direct service, and the
 * batching service that wraps it. Callers reach the batching service and the settings through
 * accessors that give null once the service is disposed.
 */
#include "analytics/log/LogPackage.h"

#include "analytics/log/LogJobSerializer.h"
#include "runtime/services/ServicesCommonPackage.h"
#include "tracking/queues/FileJobStorage.h"

namespace Korvane::Kdk::Services::Log {
namespace {

// Callers may pass null settings. Filling them in here lets the queues and the batching service
// share one object that is there in any case.
BatcherSettingsPtr OrDefault(BatcherSettingsPtr settings) {
    return settings ? std::move(settings) : std::make_shared<Core::Util::BatcherSettings>();
}

std::unique_ptr<LogStorage> MakeQueue(const std::optional<LogPackage::Storage>& storage, std::string_view folder,
                                      const BatcherSettingsPtr& settings) {
    // No storage or an empty path gives no queue, and logging then works without files.
    if (!storage || storage->Path.empty()) return nullptr;
    return std::make_unique<Common::FileJobStorage<LogEntry>>(storage->ThreadDispatcher, "logCalls",
                                                              storage->Path / folder, "LogCalls", settings,
                                                              std::make_shared<LogJobSerializer>());
}

}  // namespace

// Each member uses those before it, so the declarations must keep this order: settings, queues,
// direct service, batching service. The held queue goes to both services: the direct one gets it
// as its storage, and the batching one opens it and enqueues what it loads.
LogPackage::LogPackage(Common::ServicesCommonPackageBase& servicesCommon, Core::Util::IHeartBeat& heartBeat,
                       const std::optional<Storage>& storage, BatcherSettingsPtr logBatcherSettings,
                       BatcherSettingsPtr performanceBatcherSettings)
    : _logBatcherSettings(OrDefault(std::move(logBatcherSettings))),
      _performanceBatcherSettings(OrDefault(std::move(performanceBatcherSettings))),
      _logQueue(MakeQueue(storage, "logCalls", _logBatcherSettings)),
      _heldQueue(MakeQueue(storage, "queuedCalls", _logBatcherSettings)),
      _directService(servicesCommon.Client(), servicesCommon.Settings(), _heldQueue.get()),
      _service(_directService, heartBeat,
               {.LogSettings = _logBatcherSettings,
                .PerformanceSettings = _performanceBatcherSettings,
                .FileLogStorage = _logQueue.get(),
                .FileQueueStorage = _heldQueue.get()}) {}

LogPackage::~LogPackage() {
    // Disposing in the destructor's body means that the queues and both services still exist while
    // it runs.
    Dispose();
}

BatchedLogService* LogPackage::Service() {
    // The package keeps ownership, so the pointer must not outlive it.
    return CheckNotDisposed() ? &_service : nullptr;
}

Core::Util::BatcherSettings* LogPackage::LogBatcherSettings() {
    return CheckNotDisposed() ? _logBatcherSettings.get() : nullptr;
}

Core::Util::BatcherSettings* LogPackage::PerformanceBatcherSettings() {
    return CheckNotDisposed() ? _performanceBatcherSettings.get() : nullptr;
}

bool LogPackage::CheckNotDisposed() const {
    // The batching service's state decides, so disposing that service directly closes the
    // accessors as well.
    return Core::ErrorHandling::Preconditions::NotDisposed(_service.IsDisposed());
}

}  // namespace Korvane::Kdk::Services::Log
