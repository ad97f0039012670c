/*
 * Binds the login's three values to their own preference keys, clears them and describes them as
 * text. Clearing invalidates the user token, which is expirable, and overwrites the other two.
 */
#include "game/model/user/CredentialData.h"

#include "game/model/app/GamePrefsManager.h"

namespace Skerrow::Game::Models::Data::User {

CredentialData::CredentialData(IPrefsManager& prefsManager)
    : IdentifyToken(prefsManager.GetPrefKey(SkerrowGamePref::IdentifyTokenKey)),
      UserToken(prefsManager.GetPrefKey(SkerrowGamePref::UserTokenKey)),
      UserId(prefsManager.GetPrefKey(SkerrowGamePref::UserIdKey)) {}

void CredentialData::Clear() {
    IdentifyToken.SetValue("");
    UserToken.Invalidate();
    UserId.SetValue(0);
}

std::string CredentialData::ToString() const {
    // Only the user id is written out; the masks are fixed text and do not show whether a token is
    // set.
    return "IdentifyToken : *** UserToken : *** UserId : " + UserId.ToString();
}

}  // namespace Skerrow::Game::Models::Data::User
