/*
 * Looks shader properties up by name once, as the program initialises, so that views can override
 * them without repeating the strings. Being inline, the constants are single objects shared by the
 * files that include them.
 */
#pragma once

#include "engine/render/Material.h"
#include "ui/toolkit/Namespaces.h"

/// The material properties that views override.

namespace Skerrow::Helpers::ShaderUtils::ShaderConstants {

inline const Engine::MaterialProperty MainColorId = Engine::FindMaterialProperty("_Color");
inline const Engine::MaterialProperty MainTextureId = Engine::FindMaterialProperty("_MainTex");
inline const Engine::MaterialProperty UniversalColorId = Engine::FindMaterialProperty("_BaseColor");
inline const Engine::MaterialProperty UniversalTextureId = Engine::FindMaterialProperty("_BaseMap");

}  // namespace Skerrow::Helpers::ShaderUtils::ShaderConstants
