#pragma once

#include <string>
#include <string_view>

#include "scenes/kit/Style.h"

namespace Skerrow::Game::Scenes::Kit {

/// A canvas with a camera of its own, which sees nothing else and draws over those of a lower `CameraOrder`.
/// Both lie under `root`, so that switching it off spares the camera's pass too.
Engine::Canvas& AddOverlayCanvas(Engine::GameObject& root, int cameraOrder);

/// An opaque picture that covers the parent without being distorted, and blocks the pointer.
Engine::Image& AddBackdrop(Parent parent, std::string name, Ui::Picture picture);
/// How many copies of a picture go on to either side of the game's area when a wide window mirrors it there.
inline constexpr int CopiesBeside = 3;
/// Lets a backdrop go on to the edges of a window wider than the game in mirrored copies of `sides`. On a phone they
/// lie off the screen and draw nothing.
void AddBackdropSides(Engine::Image& backdrop, const Ui::Picture& sides);

enum class PanelKind {
    /// Paper in a violet frame, as popups have it.
    Framed,
    Paper,
    Dark,
    /// A well in paper, behind a list.
    Inset,
};

/// A press anywhere on it counts as inside it for an `OffClickDetector`.
Engine::Image& AddPanel(Parent parent, std::string name, PanelKind kind, const Placement& placement);

inline constexpr float RibbonHeight = 152;

/// A title on a ribbon in `Accent`, `Gold`, `Warn` or `Blue`. It returns the label, whose parent is the ribbon.
Engine::Text& AddRibbon(Parent parent, std::string name, std::string_view title, Tone tone, const Placement& placement);

/// A ribbon named "Title" astride the top edge of a panel.
Engine::Text& AddTitle(Engine::Image& panel, std::string_view title, Tone tone = Tone::Accent);

/// Text on a dark pill, to be read over art. It returns the label, whose parent is the pill.
Engine::Text& AddPlate(Parent parent, std::string name, std::string_view text, float fontSize,
                       const Placement& placement);

/// One line of white, outlined text.
Engine::Text& AddLabel(Parent parent, std::string name, std::string_view text, float fontSize,
                       const Placement& placement = Place::Fill());

/// Wrapped ink text, for paper.
Engine::Text& AddBodyText(Parent parent, std::string name, std::string_view text,
                          const Placement& placement = Place::Fill(), float fontSize = FontSize::Body);

}  // namespace Skerrow::Game::Scenes::Kit
