#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/kit/Style.h"
#include "ui/toolkit/widgets/Badges.h"
#include "ui/toolkit/widgets/LoadingBar.h"
#include "ui/toolkit/widgets/Tabs.h"
#include "ui/toolkit/widgets/Toggles.h"

namespace Skerrow::Game::Scenes::Kit {

inline constexpr Engine::Vector2 ToggleSize{220, 100};

/// An on/off switch; place it with `ToggleSize`.
MechanicalToggle& AddToggle(Parent parent, std::string name, const Placement& placement);

/// Tabs of equal width, about 120 high, to stand on the top edge of an inset. They are named "Tab0", "Tab1"...
SimpleTabManager& AddTabs(Parent parent, std::string name, const std::vector<std::string>& captions,
                          const Placement& placement);

/// A red count named "Badge" on the parent's top right corner.
struct Badge {
    Engine::GameObject& Root;
    Engine::Text& Count;
};

Badge AddBadge(Parent parent, std::string_view text = {});

/// A badge that follows a provider by itself.
BadgeBehaviour& AddBadge(Parent parent, BadgeProviderBehaviour& provider);

enum class Lines { One, Many };

/// About 120 high for one line. Without a font size it takes the usual one for its lines.
Engine::InputField& AddInputField(Parent parent, std::string name, std::string placeholder, const Placement& placement,
                                  Lines lines = Lines::One, std::optional<float> fontSize = {});

/// A bar about 60 high in `Go` or `Gold`. It returns the fill, to be set with `SetFillAmount`; its parent is the track.
Engine::Image& AddProgressBar(Parent parent, std::string name, Tone tone, const Placement& placement);

/// A gold bar that turns green when it is full.
LoadingBar& AddLoadingBar(Parent parent, std::string name, const Placement& placement);

/// A ring that turns for ever.
Engine::Image& AddSpinner(Parent parent, std::string name, Engine::Color color, const Placement& placement);

}  // namespace Skerrow::Game::Scenes::Kit
