#pragma once

#include <string>

#include "base/Event.h"

namespace Engine {

/// A load or unload of a scene that was asked for. It never ends within the call that asks.
class SceneOperation {
public:
    /// From 0 to 1.
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }

    /// The scene was unknown, not loaded, or threw while it was built; the console says which.
    bool HasFailed() const { return _failed; }

    /// Also raised after a failure.
    Base::Event<> OnCompleted;

private:
    friend class World;

    std::string _sceneName;
    bool _unloads = false;
    float _progress = 0;
    bool _done = false;
    bool _failed = false;
};

}  // namespace Engine
