#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/Color.h"

/// The tags of a label: `<size=N>`, `<color=#RRGGBB>`, `<space=0.2em>` and `<sprite name="X">`. The first two nest and
/// need not be closed. `<<` stands for `<`, and anything that is not a known tag is shown as it is.
namespace Engine::RichText {

/// One character, gap or picture, with what the tags around it say.
struct Symbol {
    enum class Kind { Character, Gap, Picture };

    Kind Is = Kind::Character;
    char32_t Character = 0;
    /// Where it begins in the text, in bytes.
    std::size_t Offset = 0;
    float Size = 0;
    std::optional<Color> Fill;
    /// The width of a gap, in em.
    float Width = 0;
    /// The name of a picture; it points into the parsed text.
    std::string_view Name;
};

/// Makes outside text, such as a player's name, safe to put between tags.
std::string Literal(std::string_view text);

/// Bytes that are not UTF-8 become replacement characters.
std::vector<Symbol> Parse(std::string_view text, float size, bool readTags = true);

}  // namespace Engine::RichText
