#pragma once

#include "engine/maths/Color.h"

namespace Engine {

/// How letters are painted. Lengths are in em, so that one style suits every size.
struct TextStyle {
    bool operator==(const TextStyle&) const = default;

    Color Fill = Color::White;
    Color Outline = Color::Black;
    /// 0.08 is bold; the most is 0.15.
    float OutlineWidth = 0;
    /// How far below the letters a copy of the outline lies, which makes them stand off the page.
    float Drop = 0;
};

/// What a label does with text that is too long for its rectangle. A rectangle without width sets no limit.
enum class TextFit {
    /// Lines break only where the text says so, and it is made smaller until the widest fits.
    Shrink,
    /// Lines break between words, and may run out of the rectangle below or above.
    Wrap,
    /// Lines break between words, and the text is made smaller until all of them fit.
    WrapAndShrink,
    /// Lines break only where the text says so, and may run out of the rectangle.
    Overflow,
};

}  // namespace Engine
