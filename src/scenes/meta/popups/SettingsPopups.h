/*
 * Declares one builder per view: it takes the parent to build under and returns a reference to the
 * view, so the caller can hold on to it without looking it up in the scene.
 */
#pragma once

#include "scenes/kit/Kit.h"
#include "ui/meta/legal/LegalView.h"
#include "ui/meta/legal/TosPpUpdateView.h"
#include "ui/meta/settings/FeedbackView.h"
#include "ui/meta/settings/HamburgerMenuView.h"
#include "ui/meta/settings/MainScreenNicknameSetterView.h"
#include "ui/meta/settings/SettingsView.h"

namespace Skerrow::Game::Scenes {

// The settings, and the popups that they lead to.

Views::SettingsView& AddSettingsView(Parent parent);
Views::MainScreenNicknameSetterView& AddNicknameSetterView(Parent parent);
Views::FeedbackView& AddFeedbackView(Parent parent);
Views::LegalView& AddLegalView(Parent parent);
Views::TosPpUpdateView& AddTosPpUpdateView(Parent parent);
Views::HamburgerMenuView& AddHamburgerMenuView(Parent parent);

}  // namespace Skerrow::Game::Scenes
