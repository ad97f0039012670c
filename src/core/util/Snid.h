#pragma once

#include "base/Enum.h"

namespace Korvane::Core::Util {

/// A social network or account system. Where several names share a value, it prints as the first.
NAMED_ENUM(Snid, Facebook = 1, Twitter = 13, Korvane = 18, Email = 19, GooglePlus = 21, GooglePlay = 21, Google = 21,
           Anonymous = 24, WindowsPhone = 33, AppleGameCenter = 36, GameCenter = 36, Steam = 37, AmazonGameCircle = 38,
           GoogleGames = 39, EmailLogin = 40, KorvaneLogin = 40, KisGameAccount = 47, KorvaneAccountDraft6 = 47,
           KorvaneIdentityService = 47, Tarnwick = 48, KisUserAccount = 51, SignInWithApple = 54, KorvaneCircle = 104);

}  // namespace Korvane::Core::Util
