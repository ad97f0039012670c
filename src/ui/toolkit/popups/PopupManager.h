#pragma once

#include <limits>
#include <vector>

#include "base/Event.h"
#include "base/Owner.h"
#include "ui/toolkit/popups/Popup.h"

namespace Tarnwick::Popups {

/// Keeps the open popups in chains by priority, and shows only the top of the highest chain.
class PopupManager : private Base::Owner {
public:
    static constexpr int MaxPriority = std::numeric_limits<int>::max() - 1000;
    static constexpr int MinPriority = std::numeric_limits<int>::min() + 1000;

    /// In a chain of its own, which waits for those of the same or a higher priority.
    void ShowPopup(Popup& popup, int priority);
    /// On top of the chain that holds `previousPopup`; if none does, as above.
    void ShowPopup(Popup& popup, Engine::Handle<Popup> previousPopup, int priority = 0);
    /// At once, over all others.
    void ShowPopupFirst(Popup& popup);
    /// After all others.
    void ShowPopupLast(Popup& popup);

    /// Null when there is no chain.
    Popup* Current() const;
    int ChainCount() const { return static_cast<int>(_chains.size()); }
    /// Whether the popup is open or waiting its turn.
    bool Contains(Popup& popup) const;

    /// Passes the back key to the current popup.
    bool Back();

    void Dispose() { CutTies(); }

    /// The changes of the popups that it has been given, after each one's own `OnStateChange`.
    Base::Event<Popup&, PopupState> OnPopupStateChange;

private:
    struct PopupStack {
        int Priority = 0;
        /// Never empty; the last is the top.
        std::vector<Engine::Handle<Popup>> Stack;
    };

    /// Follows the popup's changes from the first time that it is given on.
    void Hear(Popup& popup);
    /// The highest chain that holds the popup, or -1.
    int FindChain(const Engine::Handle<Popup>& popup) const;
    void Present(Popup& popup, Popup* covered);
    void OnDismissed(Popup& popup);

    /// In order of rising priority.
    std::vector<PopupStack> _chains;
    std::vector<Engine::Handle<Popup>> _heard;
};

}  // namespace Tarnwick::Popups
