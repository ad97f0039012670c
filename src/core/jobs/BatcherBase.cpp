#include "core/jobs/BatcherBase.h"

#include <algorithm>

#include "core/results/Preconditions.h"

namespace Korvane::Core::Util {

namespace Preconditions = ErrorHandling::Preconditions;

BatcherBase::BatcherBase(std::shared_ptr<BatcherSettings> settings)
    : _settings(settings ? std::move(settings) : std::make_shared<BatcherSettings>()) {}

template <class T>
T BatcherBase::Read(T BatcherSettings::*setting) const {
    return CheckNotDisposed() ? *_settings.*setting : T{};
}

void BatcherBase::WritePositive(int BatcherSettings::*setting, int value) {
    if (CheckNotDisposed() && Preconditions::True(value > 0, "value > 0")) *_settings.*setting = value;
}

int BatcherBase::MaxQueuedJobs() const {
    return Read(&BatcherSettings::MaxQueuedJobs);
}

int BatcherBase::MaxConcurrentBatches() const {
    return Read(&BatcherSettings::MaxConcurrentBatches);
}

int BatcherBase::MaxBatchSize() const {
    return Read(&BatcherSettings::MaxBatchSize);
}

int BatcherBase::MaxRetries() const {
    return Read(&BatcherSettings::MaxRetries);
}

Base::TimeSpan BatcherBase::IntervalTimeSpan() const {
    return Read(&BatcherSettings::IntervalTimeSpan);
}

void BatcherBase::SetMaxQueuedJobs(int value) {
    WritePositive(&BatcherSettings::MaxQueuedJobs, value);
}

void BatcherBase::SetMaxConcurrentBatches(int value) {
    WritePositive(&BatcherSettings::MaxConcurrentBatches, value);
}

void BatcherBase::SetMaxBatchSize(int value) {
    WritePositive(&BatcherSettings::MaxBatchSize, value);
}

void BatcherBase::SetMaxRetries(int value) {
    if (CheckNotDisposed() && Preconditions::True(value >= 0, "value >= 0")) _settings->MaxRetries = value;
}

void BatcherBase::SetIntervalTimeSpan(Base::TimeSpan value) {
    if (CheckNotDisposed() && Preconditions::True(value >= Base::TimeSpan::Zero(), "value >= TimeSpan.Zero")) {
        _settings->IntervalTimeSpan = value;
    }
}

void BatcherBase::Dispose() {
    _beat.Reset();
    _disposed = true;
}

bool BatcherBase::CheckNotDisposed() const {
    return Preconditions::NotDisposed(_disposed);
}

bool BatcherBase::CanStartBatch() const {
    return !_disposed && _numRunning < _settings->MaxConcurrentBatches;
}

bool BatcherBase::IsBatchDue(std::size_t queuedJobs, Base::TimeSpan now) const {
    if (queuedJobs == 0 || !CanStartBatch()) return false;
    return queuedJobs >= BatchSize() || !_timeOfLastBatch || now - *_timeOfLastBatch >= _settings->IntervalTimeSpan;
}

std::size_t BatcherBase::QueueCapacity() const {
    return std::max(_settings->MaxQueuedJobs, 1);
}

std::size_t BatcherBase::BatchSize() const {
    return std::max(_settings->MaxBatchSize, 1);
}

}  // namespace Korvane::Core::Util
