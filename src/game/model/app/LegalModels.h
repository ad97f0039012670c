#pragma once

#include <string>

#include "game/model/Forward.h"

namespace Skerrow::Game::Models::Data {

/// The privacy status of the player's account, from the login data.
struct GDPRModel {
    std::string CustomerSupportUrl;
    std::string PrivacySiteUrl;
    std::string PopupUrl;
    std::string KId;
    std::string AppId;
    int Status = 0;

    bool IsSuspended() const { return Status == 2; }
    bool IsDeleted() const { return Status == 1 || Status == 3; }
};

/// Whether the terms of service or the privacy policy have changed since the player last saw them.
struct TosPpModel {
    bool IsUpdatedTos = false;
    bool IsUpdatedPp = false;
    bool ShouldAccept = false;

    void Initialize(bool shouldAccept, bool isUpdatedTos, bool isUpdatedPp) {
        *this = {.IsUpdatedTos = isUpdatedTos, .IsUpdatedPp = isUpdatedPp, .ShouldAccept = shouldAccept};
    }

    int GetBadgeCount() const { return int{IsUpdatedTos} + int{IsUpdatedPp}; }
};

}  // namespace Skerrow::Game::Models::Data
