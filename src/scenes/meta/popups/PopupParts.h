#pragma once

#include <string>

#include "scenes/kit/Kit.h"
#include "ui/meta/widgets/RowBackground.h"

// What the popups of the main screen have in common.

namespace Skerrow::Game::Scenes {

/// A popup in a rectangle of its own that stays active. The view belongs there, so that it runs while the popup is
/// closed.
struct HeldPopup {
    Engine::GameObject& Holder;
    Kit::PopupFrame Frame;
};

HeldPopup AddHeldPopup(Parent parent, const Kit::PopupOptions& options);

/// One whose root is a column that grows to hold what is added to it; the height in the options is not used.
HeldPopup AddColumnPopup(Parent parent, const Kit::PopupOptions& options);

/// Has Merrin look out from behind the title, and lowers the popup to make room for her.
void AddHost(const Kit::PopupFrame& frame, Ui::Picture expression);

/// For a child of a column.
Placement Line(float height);

inline constexpr float ButtonHeight = 132;

/// Golden rays that turn slowly, alone or behind an icon.
Engine::Image& AddRays(Parent parent, float size, Engine::Vector2 offset);
void AddShiningIcon(Parent parent, Ui::Picture icon, float size, Engine::Vector2 offset = {});

/// A list in a well; its parent is the well.
Engine::ScrollView& AddList(Parent parent, const Placement& placement);

/// What a list shows when it has no rows.
Engine::GameObject& AddPlaceholder(Parent well, std::string name, Ui::Picture icon, std::string_view text,
                                   Engine::Vector2 offset = {});

/// Makes a fresh object a row of a list.
Views::RowBackground& MakeRow(Engine::GameObject& row, std::string name, float height);

}  // namespace Skerrow::Game::Scenes
