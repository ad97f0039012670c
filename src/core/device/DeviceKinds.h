#pragma once

#include "base/Enum.h"

// NoValue marks a fact that is not known yet; `DeviceInfo` never answers with it.
namespace Korvane::Core::Platform {

NAMED_ENUM(FormFactor, Unknown, Tablet, Phone, Desktop, NoValue);

NAMED_ENUM(Platform, iOS, Android, Amazon, Windows, Web, Editor, Unknown, NoValue);

NAMED_ENUM(TriState, False, True, Unknown);

/// The service platform's numbers for the kinds of client.
NAMED_ENUM(ClientId, Unknown = -1, Web = 1, iPhone = 2, AndroidPhone = 3, AndroidTablet = 13, Kindle = 24, iPad = 25,
           WP8 = 26, Metro = 27, PC = 273, MAC = 274, DotNetCore = 348, WebGLFacebook = 438, NoValue = 464);

}  // namespace Korvane::Core::Platform
