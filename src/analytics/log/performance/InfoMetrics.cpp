#include "analytics/log/performance/InfoMetrics.h"

namespace Korvane::Kdk::Services::Log {

Base::Dictionary PerformanceMetricAppInfo::ToJson() const {
    return {
        {"appBuildNumber", AppBuildNumber}, {"appVersion", AppVersion}, {"buildId", BuildId}, {"gameSKU", GameSKU},
        {"sessionId", SessionId},
    };
}

Base::Dictionary PerformanceMetricSessionInfo::ToJson() const {
    return {
        {"networkConnection", NetworkConnection},
        {"resumeType", ResumeType},
        {"sessionId", SessionId},
    };
}

Base::Dictionary PerformanceMetricLevelUp::ToJson() const {
    return {
        {"levelId", LevelId},
        {"timestamp", Timestamp},
    };
}

Base::Dictionary PerformanceMetricNetworkPerf::ToJson() const {
    return {
        {"connTime", ConnTime},           {"connType", ConnType},           {"deviceModel", DeviceModel},
        {"deviceType", DeviceType},       {"reqContLength", ReqContLength}, {"reqHost", ReqHost},
        {"reqMethod", ReqMethod},         {"reqSendTime", ReqSendTime},     {"reqUri", ReqUri},
        {"resCompressed", ResCompressed}, {"resContLength", ResContLength}, {"resStatus", ResStatus},
    };
}

Base::Dictionary PerformanceMetricDemographic::ToJson() const {
    return {
        {"ageMax", AgeMax},
        {"ageMin", AgeMin},
        {"birthdate", Birthdate},
        {"city", City},
        {"country", Country},
        {"email", Email},
        {"emailStatus", EmailStatus},
        {"firstName", FirstName},
        {"gender", Gender},
        {"ipCountry", IpCountry},
        {"lastName", LastName},
        {"locale", Locale},
        {"phone", Phone},
        {"pictureUrl", PictureUrl},
        {"state", State},
        {"timezone", Timezone},
        {"userName", UserName},
        {"zip", Zip},
    };
}

}  // namespace Korvane::Kdk::Services::Log
