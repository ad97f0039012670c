#pragma once

#include "base/Owner.h"

namespace Korvane::Kdk::Services::Track {
class TrackPackageBase;
struct AssociateArgs;
struct CountArgs;
struct EconomyArgs;
}  // namespace Korvane::Kdk::Services::Track

namespace Korvane::Metrics::Analytics {
class AnalyticsPackageBase;
class AnalyticsServiceBase;
}  // namespace Korvane::Metrics::Analytics

namespace Skerrow::Game::Controllers::Analytics {

namespace Track = Korvane::Kdk::Services::Track;
namespace Metrics = Korvane::Metrics::Analytics;

namespace Data {

/// The way to tracking for every analytics controller. While it is not available, records are skipped, not queued.
/// It lasts the whole run, so a record that has to wait for something is tied to it.
class KTrackData : public Base::Owner {
public:
    void Initialize(Metrics::AnalyticsPackageBase& analyticsPackage, Track::TrackPackageBase& trackPackage);
    /// For when the packages go.
    void Reset();

    bool Available() const { return _trackPackage != nullptr; }
    // These are null while it is not available.
    Metrics::AnalyticsPackageBase* AnalyticsPackage() const { return _analyticsPackage; }
    Track::TrackPackageBase* TrackPackage() const { return _trackPackage; }
    Metrics::AnalyticsServiceBase* AnalyticsService() const;

    void LogCount(const Track::CountArgs& count) const;
    void LogEconomy(const Track::EconomyArgs& economy) const;
    void LogAssociate(const Track::AssociateArgs& associate) const;

private:
    template <class Args>
    void Log(const Args& args) const;

    Metrics::AnalyticsPackageBase* _analyticsPackage = nullptr;
    Track::TrackPackageBase* _trackPackage = nullptr;
};

}  // namespace Data

using Data::KTrackData;

}  // namespace Skerrow::Game::Controllers::Analytics
