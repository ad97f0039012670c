#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// A renderer with materials of its own, each of which an override may change in part. A slot out of range throws.
class SurfaceRenderer : public Renderer {
public:
    /// Without its override.
    Engine::Material& Material(std::size_t slot = 0) { return _slots.at(slot).Own; }
    const Engine::Material& Material(std::size_t slot = 0) const { return _slots.at(slot).Own; }

    /// Takes the place of the slot's earlier override.
    void SetOverride(MaterialOverride changes, std::size_t slot = 0) { _slots.at(slot).Changes = std::move(changes); }

    /// With its override: what is drawn.
    Engine::Material ShownMaterial(std::size_t slot = 0) const {
        return _slots.at(slot).Changes.AppliedTo(Material(slot));
    }
    std::size_t MaterialCount() const { return _slots.size(); }

    /// The tint of the first material.
    Engine::Color Color() const { return Material().Tint; }
    SurfaceRenderer& SetColor(Engine::Color color);

protected:
    SurfaceRenderer(std::vector<Engine::Material> materials, int sortingOrder);

private:
    struct Slot {
        Engine::Material Own;
        MaterialOverride Changes;
    };

    std::vector<Slot> _slots;
};

}  // namespace Engine
