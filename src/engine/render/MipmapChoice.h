#pragma once

#include <vector>

#include "engine/render/BatchList.h"

namespace Engine {

/// Gives each vertex the mipmap level of the triangle whose last corner it is. Choosing once a triangle, and not in
/// the shader for every pixel, takes a fifth off the cost of a picture that is drawn in software.
void ChooseMipmaps(const BatchList& batches, Vector2 targetSize, std::vector<float>& levels);

}  // namespace Engine
