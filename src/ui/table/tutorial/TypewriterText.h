#pragma once

#include <cstddef>
#include <limits>

#include "engine/ui/Text.h"

namespace Skerrow::Game::Views::Tutorial {

/// A label that shows only the beginning of its text. All of it is laid out, so no letter moves while more appear.
class TypewriterText : public Engine::Text {
public:
    using Text::Text;

    /// How many characters are shown; tags do not count.
    std::size_t TypedCount() const { return _typedCount; }
    void SetTypedCount(std::size_t count);

private:
    void OnLaidOut(std::span<Engine::GlyphQuad> quads, Engine::Rect bounds) override;

    std::size_t _typedCount = std::numeric_limits<std::size_t>::max();
};

}  // namespace Skerrow::Game::Views::Tutorial
