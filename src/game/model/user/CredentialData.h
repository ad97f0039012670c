#pragma once

#include <string>

#include "game/foundation/persistence/Expirable.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Models::Data::User {

/// What the login needs across runs.
struct CredentialData {
    explicit CredentialData(IPrefsManager& prefsManager);

    /// The long-lived identity that the web API issued when the player was created.
    PrefString IdentifyToken;
    /// Authenticates web requests and the socket.
    ExpirableString UserToken;
    PrefLong UserId;

    /// Forgets the player, so that the next login creates a new one.
    void Clear();

    /// Safe to log: both tokens are masked.
    std::string ToString() const;
};

}  // namespace Skerrow::Game::Models::Data::User
