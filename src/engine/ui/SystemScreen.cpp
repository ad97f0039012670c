/*
 * Keeps the enabled screens in a list in the order they came up, so the last is topmost and the
 * one before takes over when it goes.
 */
#include "engine/ui/SystemScreen.h"

#include <vector>

#include "engine/ui/Button.h"

namespace Engine {
namespace {

std::vector<SystemScreen*> activeScreens;

}  // namespace

SystemScreen::SystemScreen(Handle<Button> closeButton) : _closeButton(closeButton) {}

SystemScreen* SystemScreen::Topmost() {
    return activeScreens.empty() ? nullptr : activeScreens.back();
}

void SystemScreen::Back() {
    _closeButton->OnClick.Raise();
}

void SystemScreen::OnEnable() {
    activeScreens.push_back(this);
}

void SystemScreen::OnDisable() {
    std::erase(activeScreens, this);
}

}  // namespace Engine
