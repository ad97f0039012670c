#include "analytics/log/performance/DeviceMetrics.h"

namespace Korvane::Kdk::Services::Log {

Base::Dictionary PerformanceMetricWithDeviceInfo::ToJson() const {
    return {
        {"buildId", BuildId},
        {"deviceManufacturer", DeviceManufacturer},
        {"deviceMemoryMB", DeviceMemoryMB},
        {"deviceModel", DeviceModel},
        {"deviceSKU", DeviceSKU},
        {"deviceType", DeviceType},
        {"networkCarrier", NetworkCarrier},
        {"errorCount", ErrorCount},
        {"warningCount", WarningCount},
        {"sessionId", SessionId},
    };
}

Base::Dictionary PerformanceMetricDeviceInfo::ToJson() const {
    Base::Dictionary json = PerformanceMetricWithDeviceInfo::ToJson();
    json["osVersion"] = OSVersion;
    return json;
}

Base::Dictionary PerformanceMetricBetweenLevels::ToJson() const {
    Base::Dictionary json = PerformanceMetricWithDeviceInfo::ToJson();
    json["avgFrameTime"] = AvgFrameTime;
    json["defcon"] = Defcon;
    json["levelId"] = LevelId;
    json["maxFrameTime"] = MaxFrameTime;
    json["memUsage"] = MemUsage;
    return json;
}

Base::Dictionary PerformanceMetricLast60Seconds::ToJson() const {
    Base::Dictionary json = PerformanceMetricWithDeviceInfo::ToJson();
    json["avgFrameTimeMS"] = AvgFrameTimeMS;
    json["defcon"] = Defcon;
    json["maxFrameTimeMS"] = MaxFrameTimeMS;
    json["memUsageMB"] = MemUsageMB;
    return json;
}

Base::Dictionary PerformanceMetricToActivity::ToJson() const {
    Base::Dictionary json = PerformanceMetricWithDeviceInfo::ToJson();
    json["avgFrameTime"] = AvgFrameTime;
    json["defcon"] = Defcon;
    json["gameActionId"] = GameActionId;
    json["maxFrameTime"] = MaxFrameTime;
    json["memUsage"] = MemUsage;
    return json;
}

Base::Dictionary PerformanceMetricStutterGameAction::ToJson() const {
    Base::Dictionary json = PerformanceMetricWithDeviceInfo::ToJson();
    json["gameActionId"] = GameActionId;
    json["stutterRate"] = StutterRate;
    return json;
}

Base::Dictionary PerformanceMetricStutterLast60Seconds::ToJson() const {
    Base::Dictionary json = PerformanceMetricWithDeviceInfo::ToJson();
    json["stutterRate"] = StutterRate;
    return json;
}

Base::Dictionary PerformanceMetricStutterLevel::ToJson() const {
    Base::Dictionary json = PerformanceMetricWithDeviceInfo::ToJson();
    json["levelId"] = LevelId;
    json["stutterRate"] = StutterRate;
    return json;
}

Base::Dictionary PerformanceMetricStutterLoadToInteractive::ToJson() const {
    Base::Dictionary json = PerformanceMetricWithDeviceInfo::ToJson();
    json["stutterRate"] = StutterRate;
    return json;
}

}  // namespace Korvane::Kdk::Services::Log
