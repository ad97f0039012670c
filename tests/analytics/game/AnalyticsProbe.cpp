/*
 * Collects analytics for the tests from two sides: tracking records are parsed from the requests
 * the local server has logged, while attribution and app events are taken out of the lists their
 * desktop SDKs keep. A count of the requests already read and the emptying of those lists keep
 * later calls from returning the same thing twice.
 */
#include "analytics/game/AnalyticsProbe.h"

#include "analytics/game/KTrackData.h"
#include "core/json/Json.h"
#include "localserver/Journal.h"
#include "platform/analytics/DesktopAppAnalyticsSdk.h"
#include "platform/attribution/DesktopAttributionSdk.h"
#include "tracking/batched/TrackPackage.h"

namespace Skerrow::Game {
namespace {

// The key must be present and hold a list; the reference is good only while the object lives.
const Base::List& ListIn(const Base::Value& object, std::string_view key) {
    return *object.As<Base::Dictionary>()->Find(key)->As<Base::List>();
}

void ReadRecords(const std::string& body, TrackedRecords& records) {
    const Base::Value request = Korvane::Core::JsonUtil::Json::Deserialize(body);
    for (const Base::Value& batch : ListIn(request, "batches")) {
        for (const Base::Value& record : ListIn(batch, "records")) {
            const Base::Dictionary& fields = *record.As<Base::Dictionary>();
            // The kind is held apart, and the fields keep it as well.
            records.push_back({fields.Find("ktrackEvent")->ToString(), fields});
        }
    }
}

}  // namespace

TrackedRecords AnalyticsProbe::Take() {
    // Twice, because a request that is already under way holds the next one back.
    for (int round = 0; round < 2; ++round) {
        _game.Resolve<Controllers::Analytics::KTrackData>().TrackPackage()->BatchedService()->SendImmediately();
        _game.StepFrames(8);
    }

    TrackedRecords records;
    // The count also moves past requests for other paths, so the next call starts after all that
    // was seen here.
    for (const auto& requests = _game.Server().Journal().Http; _requestsRead < requests.size(); ++_requestsRead) {
        const LocalServer::HttpEntry& entry = requests[_requestsRead];
        if (!entry.Request.Path.ends_with("/track/events")) continue;
        EXPECT_EQ(entry.Status, 200);
        ReadRecords(entry.Request.Body, records);
    }
    return records;
}

Lines AnalyticsProbe::TakeAttributionEvents() {
    Lines lines;
    for (const auto& event : std::exchange(_game.Resolve<Platform::DesktopAttributionSdk>().Events, {})) {
        for (const auto& [key, value] : event.CallbackParameters) {
            // An event without this parameter gives no line.
            if (key == "event_name") lines.push_back(event.Token + " " + value);
        }
    }
    return lines;
}

Lines AnalyticsProbe::TakeAppEvents() {
    Lines lines;
    for (const auto& event : std::exchange(_game.Resolve<Platform::DesktopAppAnalyticsSdk>().Events, {})) {
        lines.push_back(event.Name);
        for (const auto& [key, value] : event.Parameters) lines.back() += " " + key + "=" + value;
    }
    return lines;
}

}  // namespace Skerrow::Game
