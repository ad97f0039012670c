/*
 * Groups shapes into draw calls while keeping what overlaps in its order. Add files a shape's
 * corners under a solid batch, a blended batch or both, then stores its vertices in one list
 * shared by the batches. Begin must come before the shapes of a frame: it empties the lists and
 * sets the area from which a shape counts as large.
 */
#include "engine/render/BatchList.h"

#include <algorithm>

namespace Engine {
namespace {

// A shape that covers this much of the target is worth a draw call of its own to get the cheapest shader.
constexpr float LargeShare = 0.2f;

// Greyed comes first because it calls for the mixed shader whatever the shape draws.
Shading ShadingOf(const BatchList::Shape& shape) {
    if (shape.Greyed) return Shading::Mixed;
    if (shape.Glyphs) return Shading::Glyphs;
    return shape.Picture ? Shading::Picture : Shading::Plain;
}

// A missing texture agrees with anything, so one batch can hold a picture, a glyph texture and
// plain shapes together. Two different pictures cannot share.
bool SharesState(const Batch& batch, const BatchList::Shape& shape) {
    const auto agree = [](const void* a, const void* b) { return !a || !b || a == b; };
    return agree(batch.Picture, shape.Picture) && agree(batch.Glyphs, shape.Glyphs) && batch.Clip == shape.Clip &&
           batch.DepthTested == shape.DepthTested;
}

bool Overlaps(const Batch& batch, const Rect& box) {
    return std::ranges::any_of(batch.Boxes, [&](const Rect& other) { return other.Overlaps(box); });
}

}  // namespace

void BatchList::Begin(Vector2 targetSize) {
    _largeArea = targetSize.X * targetSize.Y * LargeShare;
    _vertices.clear();
    // Resetting the count keeps the batches and the memory of their vectors for Pool::Open to
    // reuse.
    _solid.Count = 0;
    _blended.Count = 0;
}

void BatchList::Add(const Shape& shape, std::span<const ProjectedVertex> vertices,
                    std::span<const std::uint16_t> corners) {
    if (shape.Solid && shape.DepthTested) AddSolid(shape, corners);
    AddBlended(shape, corners);
    // Must come after the corners are added: Append takes the old vertex count as the shape's
    // first index. With 100 vertices stored, corner 2 becomes 102.
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void BatchList::AddSolid(const Shape& shape, std::span<const std::uint16_t> corners) {
    const std::span open(_solid.Batches.data(), _solid.Count);
    const auto found = std::ranges::find_if(open, [&](const Batch& batch) { return SharesState(batch, shape); });
    Append(found != open.end() ? *found : _solid.Open(shape, Shading::Solid), shape, corners);
}

void BatchList::AddBlended(const Shape& shape, std::span<const std::uint16_t> corners) {
    const Shading shading = ShadingOf(shape);
    const bool isLarge = shape.Box.Width * shape.Box.Height >= _largeArea;

    Batch* home = nullptr;
    // Goes from the newest batch back. Passing one that overlaps the shape would draw the shape
    // beneath it, so the search ends there.
    for (std::size_t i = _blended.Count; i-- > 0 && !home;) {
        Batch& batch = _blended.Batches[i];
        // A large shape joins only its own shading, and a small one may not turn a batch with a
        // large shape into a mixed one.
        const bool mayMix = !isLarge && (!batch.HasLargeShape || batch.Shading == Shading::Mixed);
        if (SharesState(batch, shape) && (batch.Shading == shading || mayMix)) {
            home = &batch;
        } else if (Overlaps(batch, shape.Box)) {
            break;
        }
    }
    if (!home) home = &_blended.Open(shape, shading);

    if (home->Shading != shading) home->Shading = Shading::Mixed;
    home->HasLargeShape |= isLarge;
    home->Boxes.push_back(shape.Box);
    Append(*home, shape, corners);
}

void BatchList::Append(Batch& batch, const Shape& shape, std::span<const std::uint16_t> corners) const {
    if (shape.Picture) batch.Picture = shape.Picture;
    if (shape.Glyphs) batch.Glyphs = shape.Glyphs;
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const std::uint16_t corner : corners) batch.Corners.push_back(first + corner);
}

// Sets every field anew, since the batch may be left from an earlier frame. The reference holds
// until the pool grows.
Batch& BatchList::Pool::Open(const Shape& shape, Shading shading) {
    if (Count == Batches.size()) Batches.emplace_back();
    Batch& batch = Batches[Count++];
    batch.Picture = nullptr;
    batch.Glyphs = nullptr;
    batch.Shading = shading;
    batch.Clip = shape.Clip;
    batch.DepthTested = shape.DepthTested;
    batch.HasLargeShape = false;
    batch.Corners.clear();
    batch.Boxes.clear();
    return batch;
}

}  // namespace Engine
