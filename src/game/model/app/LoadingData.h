#pragma once

#include <functional>
#include <vector>

#include "base/Event.h"
#include "game/model/app/AppStates.h"

namespace Skerrow::Game::Models::Data {

/// The protocol between the loading overlay and the objects that need it, its causers.
class LoadingData {
public:
    /// It may run much later: guard one whose object can go before this model does.
    using Action = std::function<void()>;

    Base::Event<LoadingState> OnLoadingStateChange;

    LoadingState State() const;

    /// `source` only names the causer. Its action runs once the overlay covers the screen.
    void BeginLoading(const void* source, Action action = {});
    /// The post-action runs once the overlay has next faded out, whether or not `source` was a causer.
    void EndLoading(const void* source, Action postAction = {});
    /// Forgets every causer without an event.
    void ClearCausers() { _loadingCausers.clear(); }

    /// The overlay reports that its cover is in place.
    void LoadingInitiated();
    /// The overlay reports that it has faded out.
    void Unloaded();

private:
    struct Causer {
        const void* Source;
        Action OnCovered;
    };

    std::vector<Causer> _loadingCausers;
    std::vector<Action> _endLoadingQueue;
    bool _loadingInitiated = false;
    bool _unloaded = true;
};

}  // namespace Skerrow::Game::Models::Data
