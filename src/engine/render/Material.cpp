/*
 * Turns property names into keys and lays a renderer's overrides over a material. Each `Set`
 * checks the key against the type of its value and fills one optional; `AppliedTo` then replaces
 * just what was filled.
 */
#include "engine/render/Material.h"

#include <string>
#include <utility>

#include "base/Exception.h"

namespace Engine {
namespace {

constexpr std::pair<std::string_view, MaterialProperty> PropertyNames[] = {
    {"_Color", MaterialProperty::Tint},
    {"_BaseColor", MaterialProperty::Tint},
    {"_MainTex", MaterialProperty::Picture},
    {"_BaseMap", MaterialProperty::Picture},
    {"_GrayscaleFactor", MaterialProperty::Greyscale},
};

// Runs before anything is stored, so a `Set` that throws leaves the override as it was.
void Expect(MaterialProperty given, MaterialProperty expected) {
    if (given != expected) throw Base::ArgumentException("The material property takes another kind of value");
}

}  // namespace

MaterialProperty FindMaterialProperty(std::string_view name) {
    for (const auto& [known, property] : PropertyNames) {
        if (known == name) return property;
    }
    throw Base::ArgumentException("No material property is named " + std::string(name));
}

MaterialOverride& MaterialOverride::Set(MaterialProperty property, Color value) {
    Expect(property, MaterialProperty::Tint);
    _tint = value;
    return *this;
}

MaterialOverride& MaterialOverride::Set(MaterialProperty property, Sprite value) {
    Expect(property, MaterialProperty::Picture);
    _picture = std::move(value);
    return *this;
}

MaterialOverride& MaterialOverride::Set(MaterialProperty property, float value) {
    Expect(property, MaterialProperty::Greyscale);
    _greyscale = value;
    return *this;
}

// Blending and sidedness pass through unchanged. A value that was set wins even when it is 0:
// greyscale 0 over a material's 1 gives 0.
Material MaterialOverride::AppliedTo(Material material) const {
    if (_picture) material.Picture = *_picture;
    material.Tint = _tint.value_or(material.Tint);
    material.Greyscale = _greyscale.value_or(material.Greyscale);
    return material;
}

}  // namespace Engine
