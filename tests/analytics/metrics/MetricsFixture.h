/*
 * Sets up a metrics package that runs against doubles: a tracking client that records, a device
 * with fixed facts and preferences kept in memory. What a test asks of the service or telemetry
 * goes through the package and the adapter into Log(), which turns the call into a dictionary and
 * adds it to Records, where Take() collects it. The tracking client, the preferences and the
 * settings belong to the fixture and not to the package, so they live on when Create() replaces
 * the package. Create() or one of the launches has to come before Service(), Hooks() or
 * Telemetry().
 */
#pragma once

#include <gmock/gmock.h>

#include "analytics/TrackedRecords.h"
#include "analytics/metrics/AnalyticsPackage.h"
#include "analytics/metrics/adapters/KdkTrackServiceAdapter.h"
#include "analytics/metrics/hooks/AnalyticsHooks.h"
#include "analytics/metrics/hooks/AnalyticsSampler.h"
#include "analytics/metrics/telemetry/AnalyticsTelemetryBase.h"
#include "core/device/DeviceInfoDefault.h"
#include "core/json/Json.h"
#include "core/json/JsonFragment.h"
#include "core/preferences/InMemoryPreferences.h"
#include "support/runtime/ServiceStack.h"
#include "tracking/model/TrackServiceBase.h"

namespace Korvane::Metrics::Analytics {

namespace Track = Kdk::Services::Track;
using Base::TimeSpan;
using Core::ErrorHandling::Result;
using Core::Util::Snid;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::Lines;

/// A tracking client that keeps each call in its wire form.
struct RecordingTrackService : Track::TrackServiceBase {
    Track::TrackTask Log(Track::LegacyCall call) override {
        Core::JsonUtil::JsonFragment json(false);
        // Write() adds just the fields, so the braces are put around them here; without them the
        // text could not be parsed back as one object.
        json.ObjectBegin();
        EXPECT_TRUE(call.Write(json));
        json.ObjectEnd();
        const Base::Value fields = Core::JsonUtil::Json::Deserialize(json.ToString());
        Records.push_back({std::string(call.Api().TrackType), *fields.As<Base::Dictionary>()});
        // Read anew at each call, so a test can replace Answer to have later records refused,
        // cancelled or faulted.
        return Answer;
    }

    // Kept apart from Records, so that a test can check the order of flushes and load ID changes
    // by itself. Take() does not clear this list.
    void SendImmediately() override { Actions.push_back("SendImmediately"); }
    std::optional<std::int64_t> AppLoadId() override { return 1; }
    std::optional<std::int64_t> InitializeAppLoadId(std::string_view action, bool) override {
        Actions.push_back("Initialize " + std::string(action));
        return 1;
    }
    std::optional<std::int64_t> RefreshAppLoadId(std::string_view action, bool) override {
        Actions.push_back("Refresh " + std::string(action));
        return 2;
    }

    // The metrics library has no use for the rest.
    template <class T>
    using Task = Base::Task<T>;
    // An unexpected call fails loudly instead of giving an invented result. Being noreturn, it
    // also spares the overrides below a return statement.
    [[noreturn]] static void Unused() { throw Base::NotSupportedException("Not a call of the facade"); }
    Task<Track::SendKeyResult> BuildSendKey(const Track::BuildSendKeyArgs&) override { Unused(); }
    Task<Track::SendKeyResult> RebuildSendKey(const Track::RebuildSendKeyArgs&) override { Unused(); }
    Task<Track::AnalyticsFlowResult> GetAnalyticsFlow(const Track::NullableText&) override { Unused(); }
    Task<Track::AnalyticsFlowResult> GetSandboxAndAnalyticsFlow(const Track::NullableText&) override { Unused(); }
    Task<Track::TrackMultiResult> LogMulti(const Track::TrackCallList&) override { Unused(); }
    Task<Track::TrackMultiResult> LogMultiCount(const Track::TrackCallList&) override { Unused(); }
    Task<Track::LogBatchOutcome> LogBatch(const Track::TrackCallList&) override { Unused(); }
    Task<Result<Track::TrackEventError>> LogEvent(const Track::TrackEventPtr&) override { Unused(); }
    Task<Track::LogEventsOutcome> LogEvents(const Track::TrackEventList&) override { Unused(); }
    const Track::TrackCallFactoryBase* GetTrackCallFactory() const override { return nullptr; }

    Testing::TrackedRecords Records;
    Lines Actions;
    Track::TrackTask Answer = Base::TaskFromResult(Result<>::Success());
};

/// A device whose facts can be told apart.
struct TestDevice : Core::Platform::DeviceInfoDefault {
    Text AndroidId() const override { return "android-1"; }
    Text GoogleAdvertisingId() const override { return "advert-1"; }
    Text OperatingSystem() const override { return "TestOS"; }
    Text DeviceModel() const override { return "Slab"; }
    Text DeviceName() const override { return "Mine"; }
    Text LocaleCode() const override { return "nb_NO"; }
    Text CarrierName() const override { return "Carrier"; }
    Text ConnectionType() const override { return "wifi"; }
    Core::Platform::TriState IsAdTrackingEnabled() const override { return Core::Platform::TriState::True; }
    Core::Platform::TriState AreNotificationsDisplayed() const override { return Core::Platform::TriState::False; }
    int ScreenWidth() const override { return 1080; }
    int ScreenHeight() const override { return 2340; }
    // The fraction is there to show how the value is cut: the screen record expects 420, where
    // rounding to the nearest number would give 421.
    double ScreenDpi() const override { return 420.9; }
};

/// The real metrics package over the real adapter, on a clock that the test moves.
struct MetricsFixture : testing::Test, Testing::ServiceFixture {
    // The device and the failure callback are static state, so they are in place before a package
    // is built.
    MetricsFixture() {
        Core::Platform::DeviceInfo::Reset();
        Core::Platform::DeviceInfo::InitializeWithCustomImplementation(std::make_shared<TestDevice>());
        Core::ErrorHandling::Preconditions::EnablePreconditionFailCallback(
            [this](const std::string& text) { Complaints += text + "\n"; });
    }

    // The callback holds a pointer to this fixture and has to be gone before the fixture is.
    ~MetricsFixture() override {
        Core::ErrorHandling::Preconditions::DisablePreconditionFailCallback();
        Core::Platform::DeviceInfo::Reset();
    }

    /// A new package on the same preferences, as after a kill of the process.
    void Create() {
        // The old package is destroyed before the settings are built and the new one gets the
        // preferences. OnAppShutdown() is not called here, which is what makes it look like a
        // kill.
        Package.reset();
        Package.emplace(Settings.Build(), Facade, Preferences);
    }

    void Launch() {
        Create();
        // A failed assertion leaves Launch() but not the test that called it, which then goes on.
        ASSERT_TRUE(Service().OnAppStarted());
    }

    /// The same, forgetting the records of the start.
    void LaunchQuietly() {
        Launch();
        Take();
    }

    // These three dereference without a check. The package must exist, come from valid settings
    // and not be disposed, as its getters may otherwise give null.
    AnalyticsServiceBase& Service() { return *Package->AnalyticsService(); }
    AnalyticsHooksBase& Hooks() { return *Package->AnalyticsHooks(); }
    AnalyticsTelemetryBase& Telemetry() { return *Package->AnalyticsTelemetry(); }

    void Wait(double seconds) { Clock().AdvanceSeconds(seconds); }
    // The moved clock's time in whole seconds since 1970, as text, which is the form the records
    // carry. The fraction is dropped.
    static std::string Timestamp() {
        return Base::ToString(
            Base::TruncateToInt((Base::Clock::UtcNow() - Base::DateTime::UnixEpoch()).TotalSeconds()));
    }

    /// What has been recorded since the last call.
    Testing::TrackedRecords Take() { return std::exchange(Tracking.Records, {}); }
    Lines TakeLines() { return Take().ToLines(); }

    // The order of the members matters, as they are destroyed from the last to the first: Ties
    // goes before the package whose hooks it follows, and the package before the preferences, the
    // adapter and the tracking client.
    RecordingTrackService Tracking;
    Adapters::KdkTrackServiceAdapter Facade{Stack->Client(), Tracking};
    Core::Util::InMemoryPreferences Preferences;
    // Still a builder, so a change takes effect at the next Create() and not in the package that
    // is running.
    AnalyticsSettings::Builder Settings{"5001", "2.1"};
    std::optional<AnalyticsPackage> Package;
    // Grows by one line for each failed precondition and is not cleared during a test.
    std::string Complaints;
    Base::Owner Ties;
};

}  // namespace Korvane::Metrics::Analytics
