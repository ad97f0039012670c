#pragma once

#include "engine/tween/TweenHandle.h"
#include "game/foundation/Namespaces.h"

/// Both do nothing for a tween that has ended or never started.
namespace Skerrow::Helpers::TweenUtils {

inline void KillIfActive(const Engine::TweenHandle& tween, bool complete = false) {
    if (complete) {
        tween.CompleteAndKill();
    } else {
        tween.Kill();
    }
}

inline void CompleteIfActive(const Engine::TweenHandle& tween, bool withCallbacks = false) {
    tween.Complete(withCallbacks ? Engine::InnerCallbacks::Run : Engine::InnerCallbacks::Skip);
}

}  // namespace Skerrow::Helpers::TweenUtils
