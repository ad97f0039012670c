#include "game/foundation/utilities/MonkeyBlocker.h"

namespace Skerrow::Helpers {

namespace {

void SetButtonsEnabled(const MonkeyBlocker::ButtonGroup& group, bool enabled) {
    for (const auto& button : group) {
        if (button) button->SetEnabled(enabled);
    }
}

}  // namespace

MonkeyBlocker::MonkeyBlocker(const std::vector<ButtonGroup>& selectableGroups, float seconds) : _seconds(seconds) {
    for (const ButtonGroup& group : selectableGroups) {
        // Started on the plain owner, the wait goes on while the object is hidden, as it often is by that very click.
        const auto block = [this, group] { Block(group).Start(static_cast<const Base::Owner&>(*this)); };
        for (const auto& button : group) Follow(button->OnClick, block);
    }
}

Engine::Routine MonkeyBlocker::Block(ButtonGroup group) {
    SetButtonsEnabled(group, false);
    co_await Engine::WaitSeconds(_seconds);
    SetButtonsEnabled(group, true);
}

}  // namespace Skerrow::Helpers
