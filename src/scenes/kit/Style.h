#pragma once

#include <string>
#include <string_view>

#include "base/Enum.h"
#include "engine/maths/Color.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Ui.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Scenes {

// What every scene says all the time.
namespace Place = Engine::Place;
namespace Ui = Engine::Ui;
using Engine::Anchor;
using Engine::Placement;
using Engine::Ui::Parent;

/// The colours of assets/palette.txt.
namespace Palette {

inline constexpr Engine::Color Ink = Engine::Color::FromHex(0x1F2547);
inline constexpr Engine::Color Night = Engine::Color::FromHex(0x2E3670);
inline constexpr Engine::Color Paper = Engine::Color::FromHex(0xFFF7E6);
inline constexpr Engine::Color Cream = Engine::Color::FromHex(0xF6E3BC);
inline constexpr Engine::Color Sky = Engine::Color::FromHex(0x54A8ED);
inline constexpr Engine::Color Felt = Engine::Color::FromHex(0x0F7B6C);
inline constexpr Engine::Color Go = Engine::Color::FromHex(0x4CC95B);
inline constexpr Engine::Color Warn = Engine::Color::FromHex(0xF2545B);
inline constexpr Engine::Color Gold = Engine::Color::FromHex(0xFFC531);
inline constexpr Engine::Color Accent = Engine::Color::FromHex(0x7B5CE6);
inline constexpr Engine::Color Blue = Engine::Color::FromHex(0x2F8FEA);
inline constexpr Engine::Color Grey = Engine::Color::FromHex(0xA9B1C9);

}  // namespace Palette

namespace TextStyles {

/// For text over art, on buttons and on dark panels.
constexpr Engine::TextStyle Outlined(Engine::Color fill) {
    return {.Fill = fill, .Outline = Palette::Ink, .OutlineWidth = 0.09f, .Drop = 0.05f};
}

inline constexpr Engine::TextStyle Label = Outlined(Engine::Color::White);
inline constexpr Engine::TextStyle Gold = Outlined(Palette::Gold);

// For text on paper.
inline constexpr Engine::TextStyle Body{.Fill = Palette::Ink};
inline constexpr Engine::TextStyle Heading{.Fill = Palette::Accent};
inline constexpr Engine::TextStyle Muted{.Fill = Engine::Color::FromHex(0x6F7391)};
inline constexpr Engine::TextStyle Error{.Fill = Palette::Warn};

}  // namespace TextStyles

namespace FontSize {

inline constexpr float Small = 34;
inline constexpr float Body = 44;
inline constexpr float Large = 56;
inline constexpr float Title = 68;
inline constexpr float Huge = 96;

}  // namespace FontSize

/// What a button or ribbon is coloured for: go ahead, a reward, danger or leaving, and three neutral ones.
NAMED_ENUM(Tone, Go, Gold, Warn, Accent, Blue, Grey);

/// The key of a sprite that comes in tones, such as "ui/button-go".
std::string TonedKey(std::string_view stem, Tone tone);

}  // namespace Skerrow::Game::Scenes
