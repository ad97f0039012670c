#include "analytics/log/LogService.h"

#include "analytics/log/LogAnswers.h"
#include "base/Encoding.h"
#include "core/device/DeviceInfo.h"
#include "core/jobs/BatcherTypes.h"
#include "runtime/services/ServiceClientBase.h"
#include "runtime/tasks/KTaskExtensions.h"

namespace Korvane::Kdk::Services::Log {
namespace {

constexpr const char* TooManyEntries = "Too many log entries are queued";
constexpr const char* TooManyMetrics = "Too many performance metrics are queued";

Base::Dictionary BatchBody(const LogEntryList& entries, const LogFields& batchModifiers) {
    Base::List data;
    for (const LogEntry& entry : entries) {
        LogFields fields = entry.Entry;
        fields["level"] = entry.Level;
        data.emplace_back(std::move(fields));
    }
    Base::Dictionary body{{"data", std::move(data)}};
    if (!batchModifiers.empty()) body["modifiers"] = batchModifiers;
    return body;
}

Base::Dictionary BatchBody(const MetricList& metrics) {
    Base::List data;
    for (const MetricPtr& metric : metrics) {
        Base::Dictionary json = metric->ToJson();
        json["metric"] = metric->Metric();
        data.emplace_back(std::move(json));
    }
    return {{"data", std::move(data)}};
}

/// Announces a request, and only then sends it, so that whoever times it sees all of it.
template <class T>
Base::Task<T> Post(Common::ServiceClientBase& client, const std::string& path, Base::Dictionary body,
                   Base::Event<const LogEventArgs<T>&>& begin, std::string methodName,
                   T (*read)(const Common::JsonResult&)) {
    const Base::TaskCompletionSource<T> source;
    begin.Raise({source.GetTask(), std::move(methodName)});
    return Core::Tasks::KTaskExtensions::CallbackOrForwardErrors(
        client.RequestJson(path, Common::WebMethod::Post, std::move(body)), source,
        [read](const Base::Task<Common::JsonResult>& answer) { return read(answer.Result()); });
}

}  // namespace

LogService::LogService(Common::ServiceClientBase& serviceClient, const Common::ServicesSettings& settings,
                       LogStorage* fileQueueStorage)
    : _serviceClient(serviceClient),
      _appPath("log/v1/app/" + Base::PercentEncode(settings.KorvaneAppId)),
      _backlog(fileQueueStorage, Core::Util::BatcherSettings().MaxQueuedJobs) {
    _ties.Follow(serviceClient.SessionIsSet(), [this] { OnSessionIsSet(); });
}

LogTask LogService::Log(const std::string& level, const LogFields& entry) {
    if (const Checks checks = CheckEntry(level, entry); !checks) return Refuse(checks.ErrorMessage());
    if (!CanSend()) return TryHold({LogEntry(level, entry)}) ? Accept() : Refuse(TooManyEntries);
    return Send(_appPath + "/level/" + Base::PercentEncode(level), entry, "LogService.Log(level, entry)");
}

LogBatchTask LogService::Log(const LogEntryList& entries, const LogFields& batchModifiers) {
    if (const Checks checks = CheckNotDisposed(); !checks) return RefuseBatch(checks.ErrorMessage());
    if (entries.empty()) return AcceptBatch(0);
    if (!CanSend()) return TryHold(entries) ? AcceptBatch(entries.size()) : RefuseBatch(TooManyEntries);
    return SendBatch(_appPath + "/levels", BatchBody(entries, batchModifiers), "LogService.Log(entries)");
}

LogTask LogService::LogPerformance(const MetricPtr& metric) {
    if (const Checks checks = CheckMetric(metric); !checks) return Refuse(checks.ErrorMessage());
    if (!CanSend()) return TryHold(MetricList{metric}) ? Accept() : Refuse(TooManyMetrics);
    return Send(PerformancePath() + "/metric/" + Base::PercentEncode(metric->Metric()), metric->ToJson(),
                "LogService.LogPerformance(metric)");
}

LogBatchTask LogService::LogPerformance(const MetricList& metrics) {
    if (const Checks checks = CheckMetrics(metrics); !checks) return RefuseBatch(checks.ErrorMessage());
    if (metrics.empty()) return AcceptBatch(0);
    if (!CanSend()) return TryHold(metrics) ? AcceptBatch(metrics.size()) : RefuseBatch(TooManyMetrics);
    return SendBatch(PerformancePath() + "/metrics", BatchBody(metrics), "LogService.LogPerformance(metrics)");
}

void LogService::Dispose() {
    LogServiceBase::Dispose();
    _ties.CutTies();
}

bool LogService::CanSend() const {
    return _serviceClient.HasUserAuth() || _queuesDisabled;
}

bool LogService::TryHold(const LogEntryList& entries) {
    if (_queuedLogEntries.size() + entries.size() > MaxQueuedLogEntries) return false;
    for (const LogEntry& entry : entries) _queuedLogEntries.push_back(_backlog.Add(entry));
    return true;
}

bool LogService::TryHold(const MetricList& metrics) {
    if (_queuedPerformanceMetrics.size() + metrics.size() > MaxQueuedPerformanceMetrics) return false;
    _queuedPerformanceMetrics.insert(_queuedPerformanceMetrics.end(), metrics.begin(), metrics.end());
    return true;
}

void LogService::OnSessionIsSet() {
    if (!_serviceClient.HasUserAuth()) return;
    if (!_queuedLogEntries.empty()) SendHeldEntries();
    if (!_queuedPerformanceMetrics.empty()) SendHeldMetrics();
}

void LogService::SendHeldEntries() {
    const std::vector<PendingEntry> held = std::exchange(_queuedLogEntries, {});
    const LogBatchTask sending = Log(EntriesOf(held), {});
    sending.OnComplete(_ties.Guard([this, held](const LogBatchTask& sent) { _backlog.Settle(held, sent); }));
}

void LogService::SendHeldMetrics() {
    const LogBatchTask sending = LogPerformance(std::exchange(_queuedPerformanceMetrics, {}));
    sending.OnComplete(_ties.Guard([this](const LogBatchTask& sent) {
        if (!sent.IsSucceeded()) return;
        sent.Result().PreventUncheckedError();
        QueuedLogResultsReceived.Raise({sent.Result()});
    }));
}

LogTask LogService::Send(const std::string& path, Base::Dictionary body, std::string methodName) {
    return Post(_serviceClient, path, std::move(body), BeginLog, std::move(methodName), LogAnswers::ReadResult);
}

LogBatchTask LogService::SendBatch(const std::string& path, Base::Dictionary body, std::string methodName) {
    return Post(_serviceClient, path, std::move(body), BeginLogBatch, std::move(methodName),
                LogAnswers::ReadBatchResult);
}

std::string LogService::PerformancePath() const {
    const Common::SessionPtr session = _serviceClient.Session();
    const int network = session ? static_cast<int>(session->Snid()) : 0;
    const int client = static_cast<int>(Core::Platform::DeviceInfo::ClientId());
    return Base::Format("{0}/perf/sn/{1}/client/{2}", _appPath, network, client);
}

}  // namespace Korvane::Kdk::Services::Log
