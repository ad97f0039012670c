#pragma once

#include <string>
#include <string_view>

#include "runtime/services/Identifiers.h"

/// Links into the privacy portal.
namespace Korvane::Kdk::Services::Compliance::ComplianceUtils {

inline constexpr std::string_view PortalUrl = "https://privacy.korvane.example";

/// The address of a page on which the player is already logged in.
std::string PortalUrlAutoLogin(std::string_view appId, std::string_view playerId, std::string_view pin,
                               std::string_view path, std::string_view portalUrl = PortalUrl);
std::string PortalUrlAutoLogin(int appId, Common::Pid playerId, std::string_view pin, std::string_view path,
                               std::string_view portalUrl = PortalUrl);

}  // namespace Korvane::Kdk::Services::Compliance::ComplianceUtils
