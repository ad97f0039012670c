#pragma once

#include <functional>
#include <string>

#include "base/Event.h"
#include "game/model/signals/InviteSignals.h"

/// Lets any view share a text. Without a connector nothing is available and nothing happens.
namespace Skerrow::Game::SharingUtils {

// The connector's side.
inline Base::Event<ShareTarget, const std::string&> ShareTextEvent;
inline std::function<bool(ShareTarget)> IsShareAvailableFunc;

inline void ShareText(ShareTarget target, const std::string& text) {
    ShareTextEvent.Raise(target, text);
}

inline bool IsShareAvailable(ShareTarget target) {
    return IsShareAvailableFunc && IsShareAvailableFunc(target);
}

}  // namespace Skerrow::Game::SharingUtils
