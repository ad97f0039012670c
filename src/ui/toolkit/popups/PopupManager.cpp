/*
 * Decides which popup is on screen. Opening one adds it to a chain, hides the popup that it
 * covers, and shows it only if it is now the current one. The manager learns of a dismissal
 * through the popup's own state event, takes it out of its chain, and leaves behind a post-dismiss
 * action that shows whichever popup is current by then.
 */
#include "ui/toolkit/popups/PopupManager.h"

#include <algorithm>

namespace Tarnwick::Popups {

void PopupManager::ShowPopup(Popup& popup, int priority) {
    Hear(popup);
    // The last chain is the one shown, so a new chain goes before those of equal priority. With
    // chains at 0 and 5, another 5 lands between them and waits; a 6 goes to the end and covers
    // the current popup.
    const auto place = std::ranges::lower_bound(_chains, priority, {}, &PopupStack::Priority);
    Popup* covered = place == _chains.end() ? Current() : nullptr;
    _chains.insert(place, {priority, {popup}});
    Present(popup, covered);
}

void PopupManager::ShowPopup(Popup& popup, Engine::Handle<Popup> previousPopup, int priority) {
    const int chain = previousPopup ? FindChain(previousPopup) : -1;
    if (chain < 0) return ShowPopup(popup, priority);

    Hear(popup);
    auto& stack = _chains[chain].Stack;
    Popup* covered = stack.back().Get();
    stack.emplace_back(popup);
    Present(popup, covered);
}

void PopupManager::ShowPopupFirst(Popup& popup) {
    // An equal priority would have to wait, so this one must be higher than the top chain's. The
    // margin kept in MaxPriority leaves room to count up.
    ShowPopup(popup, _chains.empty() ? MaxPriority : std::max(MaxPriority, _chains.back().Priority + 1));
}

void PopupManager::ShowPopupLast(Popup& popup) {
    ShowPopup(popup, _chains.empty() ? MinPriority : std::min(MinPriority, _chains.front().Priority - 1));
}

Popup* PopupManager::Current() const {
    return _chains.empty() ? nullptr : _chains.back().Stack.back().Get();
}

bool PopupManager::Contains(Popup& popup) const {
    return FindChain(popup) >= 0;
}

bool PopupManager::Back() {
    return Current() && Current()->Back();
}

void PopupManager::Hear(Popup& popup) {
    std::erase(_heard, nullptr);
    // A second subscription would handle each dismissal twice when a popup is opened again.
    if (std::ranges::count(_heard, Engine::Handle<Popup>(popup)) > 0) return;
    _heard.emplace_back(popup);
    // The event is the popup's own, so it is there whenever the handler runs.
    Follow(popup.OnStateChange, [this, &popup](PopupState state) {
        // The chains are updated first, so listeners to the manager's event see the state after
        // the dismissal.
        if (state == PopupState::Dismissed) OnDismissed(popup);
        OnPopupStateChange.Raise(popup, state);
    });
}

int PopupManager::FindChain(const Engine::Handle<Popup>& popup) const {
    int chain = ChainCount() - 1;
    while (chain >= 0 && std::ranges::count(_chains[chain].Stack, popup) == 0) --chain;
    return chain;
}

// The chains are settled before any popup is told, since its listeners may open or close others.
void PopupManager::Present(Popup& popup, Popup* covered) {
    if (covered) covered->Hide();
    // A listener to the hiding may have opened something else on top; this popup then waits like
    // any other that is not current.
    if (Current() == &popup) popup.Show();
}

void PopupManager::OnDismissed(Popup& popup) {
    const Engine::Handle<Popup> handle(popup);
    const int chain = FindChain(handle);
    if (chain < 0) return;

    auto& stack = _chains[chain].Stack;
    // A popup closed from beneath another uncovers nothing, so it gets no action.
    if (stack.back() == handle) {
        popup.SetPostDismissAction(Guard([this] {
            if (Popup* next = Current()) next->Show();
        }));
    }
    // Searches from the top. In a stack of A, B, A the reverse search stops at index 2, whose
    // base() is 3, hence the - 1.
    stack.erase(std::find(stack.rbegin(), stack.rend(), handle).base() - 1);
    // Current() reads the last element of a stack unchecked, so an empty chain must not remain.
    if (stack.empty()) _chains.erase(_chains.begin() + chain);
}

}  // namespace Tarnwick::Popups
