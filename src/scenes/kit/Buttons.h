#pragma once

#include <string>
#include <string_view>

#include "game/model/signals/UiSignals.h"
#include "scenes/kit/Style.h"
#include "ui/toolkit/widgets/PressButton.h"

namespace Skerrow::Game::Scenes::Kit {

// All of these sink when pressed, turn grey when they are not interactable, and click audibly.

/// A chunky button, 120 high or more, whose caption is sized to suit it. The caption may hold inline sprites.
Engine::Button& AddButton(Parent parent, std::string name, std::string_view caption, Tone tone,
                          const Placement& placement, ButtonType sound = ButtonType::Standard);

/// The same with an icon before the caption, or alone if that is empty.
Engine::Button& AddButton(Parent parent, std::string name, Ui::Picture icon, std::string_view caption, Tone tone,
                          const Placement& placement, ButtonType sound = ButtonType::Standard);

/// A round button, naturally 128 across, in `Go`, `Gold`, `Accent` or `Blue`.
Engine::Button& AddIconButton(Parent parent, std::string name, Ui::Picture icon, Tone tone, const Placement& placement,
                              ButtonType sound = ButtonType::Standard);

/// Any picture as a button, such as a tile or a row; it darkens, and its children sink.
Engine::Button& AddPictureButton(Parent parent, std::string name, Ui::Picture picture, const Placement& placement,
                                 ButtonType sound = ButtonType::Standard);

/// The red cross named "Close", astride the parent's top right corner.
Engine::Button& AddCloseButton(Parent parent);

/// Hands the sprites of a chunky button over to a `PressButton`, for a view that changes them.
PressButton& MakePressButton(Engine::Button& button, Tone tone);

Engine::Text& CaptionOf(const Engine::Button& button);

/// The two sprites of a chunky button.
Engine::Sprite ButtonSprite(Tone tone);
Engine::Sprite PressedButtonSprite(Tone tone);

}  // namespace Skerrow::Game::Scenes::Kit
