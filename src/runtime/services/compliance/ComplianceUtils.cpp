#include "runtime/services/compliance/ComplianceUtils.h"

#include "base/Encoding.h"
#include "base/Format.h"

namespace Korvane::Kdk::Services::Compliance::ComplianceUtils {

std::string PortalUrlAutoLogin(std::string_view appId, std::string_view playerId, std::string_view pin,
                               std::string_view path, std::string_view portalUrl) {
    const std::string rootedPath = (path.starts_with('/') ? "" : "/") + std::string(path);
    return Base::Format("{0}/#/app/{1}/player/{2}{4}?playerPin={3}", portalUrl, Base::PercentEncode(appId),
                        Base::PercentEncode(playerId), Base::PercentEncode(pin), rootedPath);
}

std::string PortalUrlAutoLogin(int appId, Common::Pid playerId, std::string_view pin, std::string_view path,
                               std::string_view portalUrl) {
    return PortalUrlAutoLogin(Base::ToString(appId), playerId.ToString(), pin, path, portalUrl);
}

}  // namespace Korvane::Kdk::Services::Compliance::ComplianceUtils
