#pragma once

#include <string>

#include "scenes/kit/Style.h"
#include "ui/toolkit/popups/Dimmer.h"
#include "ui/toolkit/popups/SkerrowPopup.h"
#include "ui/toolkit/tooltips/TooltipBehaviour.h"

namespace Skerrow::Game::Scenes::Kit {

/// How a popup is closed and what lies behind it.
struct PopupRules {
    /// It has a close button, where it has a frame, and answers the back key.
    bool Closable = true;
    /// A press outside closes it, if it is closable.
    bool ClosesOnOffClick = true;
    bool Dims = true;
};

struct PopupOptions {
    std::string Name;
    /// Without one there is no ribbon.
    std::string Title;
    /// Of the frame. The content is 120 narrower and, under a title, 190 lower.
    Engine::Vector2 Size{920, 1000};
    Tone Ribbon = Tone::Accent;
    PopupRules Rules;
};

/// The parts of a framed popup.
struct PopupFrame {
    /// What pops up; the panel's view belongs on it.
    Engine::GameObject& Root;
    SkerrowPopup& Popup;
    /// The paper that is free for use.
    Engine::RectTransform& Content;
    /// Null without a title, and when it is not closable.
    Engine::Text* Title;
    Engine::Button* Close;
};

// A popup starts hidden, and needs a `PopupManager` and a `Dimmer` in the scene's container.

/// A framed panel in the middle of the parent.
PopupFrame AddPopup(Parent parent, const PopupOptions& options);

/// Makes a rectangle with a look of its own pop up in the same way.
SkerrowPopup& MakePopup(Engine::GameObject& root, const PopupRules& rules = {});

/// A paper panel that drops in from the top edge. It has neither a title nor a close button.
PopupFrame AddDropNotification(Parent parent, std::string name, Engine::Vector2 size, const PopupRules& rules = {});

/// The backdrop of all popups; add it just before them.
Dimmer& AddDimmer(Parent parent);

struct TooltipShape {
    /// As a share of the width. The nearer the middle, the wider a bubble can be without leaving the screen there.
    float TailAt = 0.17f;
    float MaxTextWidth = 540;
};

/// The scene's speech bubble, in a parent that covers the screen. It lets the pointer through.
TooltipBehaviour& AddTooltip(Parent parent, const TooltipShape& shape = {});

}  // namespace Skerrow::Game::Scenes::Kit
