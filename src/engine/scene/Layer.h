#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// One of 32 groups of objects, by which cameras and rays choose what they see.
enum class Layer : uint8_t { Default = 0 };

/// The layer of that name, which is registered on first use and keeps its number for the life of the process.
Layer LayerNamed(std::string_view name);

/// A set of layers; a single layer converts to one.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : _bits(1u << static_cast<int>(layer)) {}

    static constexpr LayerMask All() { return FromBits(~0u); }

    constexpr bool Contains(Layer layer) const { return (_bits & LayerMask(layer)._bits) != 0; }
    constexpr LayerMask With(LayerMask other) const { return FromBits(_bits | other._bits); }
    constexpr LayerMask Without(LayerMask other) const { return FromBits(_bits & ~other._bits); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    static constexpr LayerMask FromBits(uint32_t bits) {
        LayerMask mask;
        mask._bits = bits;
        return mask;
    }

    uint32_t _bits = 0;
};

}  // namespace Engine
