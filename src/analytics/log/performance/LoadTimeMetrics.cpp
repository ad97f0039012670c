#include "analytics/log/performance/LoadTimeMetrics.h"

namespace Korvane::Kdk::Services::Log {

Base::Dictionary PerformanceMetricWithLoadTime::ToJson() const {
    Base::Dictionary json = PerformanceMetricWithDeviceInfo::ToJson();
    json["defconId"] = DefconId;
    json["loadDataType"] = LoadDataType;
    json["loadTimeMS"] = LoadTimeMS;
    json["skillLevel"] = SkillLevel;
    return json;
}

Base::Dictionary PerformanceMetricLevel::ToJson() const {
    Base::Dictionary json = PerformanceMetricWithLoadTime::ToJson();
    json["levelId"] = LevelId;
    json["sequence"] = Sequence;
    return json;
}

Base::Dictionary PerformanceMetricLoadToInteractive::ToJson() const {
    Base::Dictionary json = PerformanceMetricWithLoadTime::ToJson();
    json["avgFrameTime"] = AvgFrameTime;
    json["maxFrameTime"] = MaxFrameTime;
    json["memUsage"] = MemUsage;
    json["defcon"] = Defcon;
    return json;
}

}  // namespace Korvane::Kdk::Services::Log
