/*
 * Turns rectangles, sliced pictures, glyphs and triangles from an object's local space into
 * clip-space triangles for the BatchList. An Add method reduces its shape to vertices and corners,
 * Project writes them through _localToClip into the shared _projected, and Submit applies the clip
 * stack before passing them on. Begin sets the camera and puts the bounds at the bottom of that
 * stack; BeginObject resets the state for another object. _projected holds just the latest
 * projection, and PushClip and PushStretchedOverTarget overwrite it too.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "base/Exception.h"
#include "engine/maths/Scalar.h"

namespace Engine {
namespace {

// As many vertices as a 16-bit corner can address.
constexpr std::size_t MaxVerticesAtOnce = 1 << 16;
// Bounds the number of quads when the tiles are tiny compared with the rectangle.
constexpr int MaxTilesAlongSide = 64;
// An alpha below this ends up as byte 0 in ToByte, since 255 / 512 + 0.5 is just under 1.
constexpr float FaintestAlpha = 1 / 512.0f;

// Rounds to the nearest byte. A negative or NaN channel fails the test and gives 0, so the cast
// never sees a value out of range.
std::uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

// With premultiplied colours, light is simply a colour that covers nothing; so it shares a batch with the rest.
std::array<std::uint8_t, 4> Premultiplied(Color colour, Blend blend) {
    const float alpha = Clamp01(colour.A);
    const float cover = blend == Blend::Additive ? 0 : alpha;
    return {ToByte(colour.R * alpha), ToByte(colour.G * alpha), ToByte(colour.B * alpha), ToByte(cover)};
}

// The order of the corners goes round the rectangle, as the pattern in QuadCorners expects. A
// negative width or height is kept and turns the quad round.
std::array<Vertex, 4> QuadOf(const Rect& rect, const Rect& part) {
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    return {{{{min.X, min.Y}, part.Min()},
             {{min.X, max.Y}, {part.X, part.Max().Y}},
             {{max.X, max.Y}, part.Max()},
             {{max.X, min.Y}, {part.Max().X, part.Y}}}};
}

/// Where a sliced picture is cut along one axis: on the rectangle, and in the picture.
struct Cuts {
    // With a natural size of 50, borders of 10, a scale of 1 and a length of 100, the places are
    // 0, 10, 90 and 100 from the start, and the picture is cut at 0.2 and 0.8.
    Cuts(float start, float length, float natural, float low, float high, float borderScale) {
        const float rim = (low + high) * borderScale;
        // Borders too large for the rectangle shrink together: two of 10 on a length of 10 get a
        // fit of 0.5, so they take 5 each and leave no middle.
        const float fit = rim > std::abs(length) ? std::abs(length) / rim : 1;
        // Takes the sign of the length, so that the borders of a mirrored rectangle still run
        // inwards.
        const float scale = std::copysign(borderScale * fit, length);
        Places = {start, start + low * scale, start + length - high * scale, start + length};

        // A middle that has to shrink is cropped instead: squeezed, it would be read from a blurred mipmap.
        const float crop = std::max(natural - std::abs(length) / borderScale, 0.0f);
        // Takes half from either end of the middle, and never more than the middle has. With a
        // natural size of 100, borders of 10 and a length of 60, the trim is 20 and the middle
        // reads from 0.3 to 0.7.
        const float trim = std::min(crop, natural - low - high) / 2;
        Starts = {0, (low + trim) / natural, 1 - high / natural};
        Ends = {low / natural, 1 - (high + trim) / natural, 1};
    }

    std::array<float, 4> Places;
    std::array<float, 3> Starts;
    std::array<float, 3> Ends;
};

// The determinant of x, y and w tells the winding even of a triangle that reaches behind the camera.
bool IsClockwise(const ProjectedVertex& a, const ProjectedVertex& b, const ProjectedVertex& c) {
    return Dot({a.X, a.Y, a.W}, Cross({b.X, b.Y, b.W}, {c.X, c.Y, c.W})) < 0;
}

/// A convex piece of a triangle, cut at most twice.
struct Piece {
    // A cut adds at most one corner to a convex piece, so a triangle has at most 4 after the first
    // and 5 after the second.
    std::array<ProjectedVertex, 6> Corners;
    std::size_t Count = 0;
};

// Mixes every attribute by the same fraction, in clip space and before any division by W. Adding
// 0.5 rounds the tint to the nearest byte.
ProjectedVertex Between(const ProjectedVertex& from, const ProjectedVertex& to, float t) {
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    ProjectedVertex between = from;
    between.X = mix(from.X, to.X);
    between.Y = mix(from.Y, to.Y);
    between.Z = mix(from.Z, to.Z);
    between.W = mix(from.W, to.W);
    between.Uv = {mix(from.Uv.X, to.Uv.X), mix(from.Uv.Y, to.Uv.Y)};
    for (std::size_t i = 0; i < between.Tint.size(); ++i) {
        between.Tint[i] = static_cast<std::uint8_t>(mix(from.Tint[i], to.Tint[i]) + 0.5f);
    }
    between.Edge = mix(from.Edge, to.Edge);
    between.Greyscale = mix(from.Greyscale, to.Greyscale);
    return between;
}

/// Keeps the part of the piece where x over w is at least `at`, or with a `side` of -1 at most `at`. Cutting in clip
/// space, before the division, keeps the pictures true to perspective.
Piece Cut(const Piece& piece, float at, float side) {
    Piece kept;
    for (std::size_t i = 0; i < piece.Count; ++i) {
        const ProjectedVertex& from = piece.Corners[i];
        const ProjectedVertex& to = piece.Corners[(i + 1) % piece.Count];
        // The test x / w >= at, multiplied out by w, which holds for a positive w. SubmitFading
        // sees to that before it cuts.
        const float inFrom = side * (from.X - at * from.W);
        const float inTo = side * (to.X - at * to.W);
        if (inFrom >= 0) kept.Corners[kept.Count++] = from;
        // The signs differ here, so the divisor cannot be zero. With 3 inside and -1 outside, the
        // new corner lies at 3 / 4 of the way. A corner exactly on the cut counts as inside.
        if ((inFrom >= 0) != (inTo >= 0)) kept.Corners[kept.Count++] = Between(from, to, inFrom / (inFrom - inTo));
    }
    return kept;
}

}  // namespace

void DrawList::Begin(const Matrix& view, const Matrix& projection, Vector2 targetSize) {
    Begin(view, projection, targetSize, {0, 0, targetSize.X, targetSize.Y});
}

void DrawList::Begin(const Matrix& view, const Matrix& projection, Vector2 targetSize, const Rect& bounds) {
    _view = view;
    _viewProjection = projection * view;
    _targetSize = targetSize;
    _clips.assign(1, bounds);
    _batches.Begin(targetSize);
    // Comes last, because it needs the stack to hold the bounds and multiplies by the new
    // _viewProjection.
    BeginObject({});
}

void DrawList::BeginObject(const Matrix& localToWorld) {
    // Drops clips that the object before may have left and keeps the bounds at the bottom.
    _clips.resize(1);
    _besideAbove.reset();
    _fadeBand = 0;
    _depthTested = true;
    SetTransform(localToWorld);
}

void DrawList::SetTransform(const Matrix& localToWorld) {
    _localToClip = _viewProjection * localToWorld;
    // The sign of the determinant of the three axes. A negative scale along one axis flips the
    // winding, while along two it cancels out; FacingCorners allows for this.
    _mirrored = Dot(localToWorld.Column(0), Cross(localToWorld.Column(1), localToWorld.Column(2))) < 0;
}

void DrawList::PushClip(const Rect& rect) {
    // The clip is the upright box around the projected rectangle, so a rotated one clips to more
    // than its own shape. Intersecting with the clip below means that a nested clip cannot widen
    // it.
    Project(QuadOf(rect, {}));
    _clips.push_back(ProjectedBox().Intersection(_clips.back()));
}

void DrawList::PopClip() {
    // The bounds stay whatever the number of calls, so _clips.front() and _clips.back() can be
    // read at any time after Begin.
    if (_clips.size() > 1) _clips.pop_back();
    // Ends the mode once the stack is back at the height it had before PushBesideBounds: pushed at
    // height 2, it ends when a pop brings 3 down to 2.
    if (_besideAbove && _clips.size() <= *_besideAbove) _besideAbove.reset();
}

// Does not intersect with the clip below, so it lifts the limits of outer clips until it is
// popped.
void DrawList::PushWholeTarget() {
    _clips.push_back({0, 0, _targetSize.X, _targetSize.Y});
}

void DrawList::PushBesideBounds() {
    // A nested call keeps the outer height, so popping the inner one does not end the mode early.
    if (!_besideAbove) _besideAbove = _clips.size();
    PushWholeTarget();
}

void DrawList::PushFadingBeyond(float band) {
    PushWholeTarget();
    // Unlike the clip, the band is not undone by PopClip; it lasts until BeginObject or another
    // call here.
    _fadeBand = std::max(band, 0.0f);
}

void DrawList::PushStretchedOverTarget(const Rect& rect) {
    // Pushed even if the rectangle turns out empty, so that a PopClip matches in either case.
    PushWholeTarget();
    Project(QuadOf(rect, {}));
    const Rect box = ProjectedBox();
    if (box.IsEmpty() || rect.Width <= 0 || rect.Height <= 0) return;
    // Facing the camera, the rectangle maps to its box by a scale and a shift along each axis.
    const Vector2 unitsPerPixel = rect.Size() / box.Size();
    const Vector2 min = rect.Min() - box.Min() * unitsPerPixel;
    // For a target 800 wide and a rectangle from 0 to 100 seen at pixels 200 to 600, a pixel is
    // 0.25 units, min is -50, the scale 2 and the shift -50. Local 0 then goes to -50, which is
    // pixel 0, and 100 goes to 150, which is pixel 800.
    const Vector2 scale = _targetSize * unitsPerPixel / rect.Size();
    const Vector2 shift = min - rect.Min() * scale;
    // Changes the transform itself, which stays so until SetTransform or BeginObject.
    _localToClip = _localToClip * Matrix::Compose(WithZ(shift, 0), {}, WithZ(scale, 1));
}

void DrawList::AddTriangles(const Material& material, std::span<const Vertex> vertices,
                            std::span<const std::uint16_t> corners) {
    // The test for no corners also protects the search for the largest one below, which needs at
    // least one element.
    if (material.Tint.A < FaintestAlpha || corners.empty()) return;
    if (corners.size() % 3 != 0 || std::ranges::max(corners) >= vertices.size()) {
        throw Base::ArgumentException("The corners do not make triangles of these vertices");
    }
    Project(vertices);
    const Sprite& picture = material.Picture;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        ProjectedVertex& projected = _projected[i];
        projected.Uv = picture.UvAt(vertices[i].Uv);
        projected.Tint = Premultiplied(vertices[i].Tint * material.Tint, material.Blend);
        projected.Edge = picture ? ProjectedVertex::PictureEdge : ProjectedVertex::PlainEdge;
        projected.Greyscale = material.Greyscale;
    }
    // FacingCorners reads the projected vertices, so this must follow Project.
    Submit({.Picture = picture.Sheet.get(), .Greyed = material.Greyscale > 0, .Solid = material.Blend == Blend::Opaque},
           material.OneSided ? FacingCorners(corners) : corners);
}

void DrawList::AddQuads(const Material& material, std::span<const Vertex> vertices) {
    AddTriangles(material, vertices, QuadCorners(vertices.size()));
}

void DrawList::AddGlyphs(DistanceTexture& texture, std::span<const Vertex> quads, Color tint) {
    if (tint.A < FaintestAlpha) return;
    Project(quads);
    for (std::size_t i = 0; i < quads.size(); ++i) {
        _projected[i].Uv = quads[i].Uv;
        _projected[i].Tint = Premultiplied(quads[i].Tint * tint, Blend::Alpha);
        // A glyph edge of 0 or less would read as a picture or a plain surface, so it is held
        // above both.
        _projected[i].Edge = std::max(quads[i].Edge, ProjectedVertex::LowestGlyphEdge);
        _projected[i].Greyscale = 0;
    }
    Submit({.Glyphs = &texture}, QuadCorners(quads.size()));
}

void DrawList::AddRect(const Material& material, const Rect& rect, const Rect& part) {
    // Negative sizes pass, since they draw the rectangle mirrored.
    if (rect.Width != 0 && rect.Height != 0) AddQuads(material, QuadOf(rect, part));
}

void DrawList::AddSliced(const Material& material, const Rect& rect, float borderScale) {
    const Sprite& picture = material.Picture;
    // Cuts divides by the picture's size, so a picture without one is drawn as a plain rectangle.
    if (picture.Size.X <= 0 || picture.Size.Y <= 0) return AddRect(material, rect);

    const Cuts across(rect.X, rect.Width, picture.Size.X, picture.Border.Left, picture.Border.Right, borderScale);
    const Cuts up(rect.Y, rect.Height, picture.Size.Y, picture.Border.Bottom, picture.Border.Top, borderScale);
    std::array<Vertex, 9 * 4> vertices;
    auto end = vertices.begin();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell = Rect::Between({across.Places[x], up.Places[y]}, {across.Places[x + 1], up.Places[y + 1]});
            const Rect part = Rect::Between({across.Starts[x], up.Starts[y]}, {across.Ends[x], up.Ends[y]});
            // Leaves out cells without area, such as those of a missing border, so the 36 vertices
            // are an upper limit.
            if (cell.Width != 0 && cell.Height != 0) end = std::ranges::copy(QuadOf(cell, part), end).out;
        }
    }
    AddQuads(material, {vertices.begin(), end});
}

void DrawList::AddTiled(const Material& material, const Rect& rect, Vector2 tileSize) {
    // A rectangle 250 wide with tiles of 100 has 2.5 tiles: two whole ones and a third that is
    // cut, not squeezed, to the first half of the picture.
    const Vector2 tiles = rect.Size() / tileSize;
    for (int y = 0; y < tiles.Y && y < MaxTilesAlongSide; ++y) {
        for (int x = 0; x < tiles.X && x < MaxTilesAlongSide; ++x) {
            const Vector2 place{static_cast<float>(x), static_cast<float>(y)};
            const Rect part{0, 0, std::min(tiles.X - place.X, 1.0f), std::min(tiles.Y - place.Y, 1.0f)};
            const Vector2 min = rect.Min() + place * tileSize;
            AddRect(material, Rect::Between(min, rect.Min() + (place + part.Size()) * tileSize), part);
        }
    }
}

void DrawList::AddMirrored(const Material& material, const Rect& rect) {
    const Vector2 picture = material.Picture.Size;
    if (picture.X <= 0 || picture.Y <= 0 || rect.Height == 0) return AddRect(material, rect);
    // A copy keeps the picture's proportions at the rectangle's height: a picture of 200 by 100 at
    // height 50 is 100 wide.
    AddMirroredCopies(material, rect, std::abs(rect.Height) * picture.X / picture.Y, false);
}

void DrawList::AddMirroredBeside(const Material& material, const Rect& middle, int copies) {
    const float width = middle.Width;
    if (width <= 0 || copies <= 0) return;
    // Two copies of a middle 100 wide span 500 in total, from which AddMirroredCopies works out a
    // reach of 2 again.
    const Rect rect{middle.X - width * static_cast<float>(copies), middle.Y, width * static_cast<float>(2 * copies + 1),
                    middle.Height};
    AddMirroredCopies(material, rect, width, true);
}

// Even copies stand as they are and odd ones are mirrored, so that neighbours meet at the same
// edge of the picture. A rectangle 250 wide with copies of 100 has a reach of 1: the middle copy
// is whole and the outer two are cut to 75.
void DrawList::AddMirroredCopies(const Material& material, const Rect& rect, float width, bool beside) {
    const float middle = rect.X + rect.Width / 2;
    // Copies stand at whole widths from the middle one, as many to each side as reach the rectangle's ends.
    const int reach = std::min(static_cast<int>(std::ceil((std::abs(rect.Width) / width - 1) / 2)), MaxTilesAlongSide);
    // A negative width puts the end before the start, so the two are sorted before copies are cut
    // against them.
    const float left = std::min(rect.X, rect.Max().X);
    const float right = std::max(rect.X, rect.Max().X);
    for (int copy = -reach; copy <= reach; ++copy) {
        if (copy == 0 && beside) continue;
        const float start = middle + (static_cast<float>(copy) - 0.5f) * width;
        const float from = std::max(start, left);
        const float to = std::min(start + width, right);
        if (to <= from) continue;
        const float partFrom = (from - start) / width;
        const float partTo = (to - start) / width;
        if (copy % 2 == 0) {
            AddRect(material, {from, rect.Y, to - from, rect.Height}, {partFrom, 0, partTo - partFrom, 1});
        } else if (beside) {
            // The quad turned round, as an image that a scale mirrors draws it.
            AddRect(material, {to, rect.Y, from - to, rect.Height}, {1 - partTo, 0, partTo - partFrom, 1});
        } else {
            // Mirrors by reading the picture backwards: a copy seen from 0.25 to 1 starts at 0.75
            // and has a part width of -0.75.
            AddRect(material, {from, rect.Y, to - from, rect.Height},
                    {1 - partFrom, 0, (1 - partTo) - (1 - partFrom), 1});
        }
    }
}

// A mirrored transform reverses the winding, so the comparison with _mirrored keeps the same side
// of the shape. The result points into _facingCorners and holds until the next call.
std::span<const std::uint16_t> DrawList::FacingCorners(std::span<const std::uint16_t> corners) {
    _facingCorners.clear();
    for (std::size_t i = 0; i + 3 <= corners.size(); i += 3) {
        const auto triangle = corners.subspan(i, 3);
        if (IsClockwise(_projected[triangle[0]], _projected[triangle[1]], _projected[triangle[2]]) != _mirrored) {
            _facingCorners.insert(_facingCorners.end(), triangle.begin(), triangle.end());
        }
    }
    return _facingCorners;
}

// The corners of a quad depend only on its number, so the list is kept and merely extended.
// Vertices that do not fill a quad are left out: 7 make one. The span holds until the list grows.
std::span<const std::uint16_t> DrawList::QuadCorners(std::size_t vertexCount) {
    const std::size_t quads = std::min(vertexCount, MaxVerticesAtOnce) / 4;
    for (std::size_t quad = _quadCorners.size() / 6; quad < quads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3})
            _quadCorners.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
    }
    return std::span(_quadCorners).first(quads * 6);
}

// The matrix lies column by column, with the shift in cells 12 to 14. Only the position is
// written; the other fields may be left from an earlier shape until the caller sets them.
void DrawList::Project(std::span<const Vertex> vertices) {
    _projected.resize(vertices.size());
    const float* m = _localToClip.Cells;
    ProjectedVertex* out = _projected.data();
    for (const Vertex& vertex : vertices) {
        const auto [x, y, z] = vertex.Position;
        out->X = m[0] * x + m[4] * y + m[8] * z + m[12];
        out->Y = m[1] * x + m[5] * y + m[9] * z + m[13];
        out->Z = m[2] * x + m[6] * y + m[10] * z + m[14];
        out->W = m[3] * x + m[7] * y + m[11] * z + m[15];
        ++out;
    }
}

Rect DrawList::ProjectedBox() const {
    constexpr float Far = std::numeric_limits<float>::max();
    Vector2 min{Far, Far};
    Vector2 max{-Far, -Far};
    std::size_t behind = 0;
    for (const ProjectedVertex& vertex : _projected) {
        // Written as a negation so that NaN counts as behind too. Dividing by such a W would give
        // a meaningless point.
        if (!(vertex.W > 0)) {
            ++behind;
            continue;
        }
        const Vector2 point{vertex.X / vertex.W, vertex.Y / vertex.W};
        min = {std::min(min.X, point.X), std::min(min.Y, point.Y)};
        max = {std::max(max.X, point.X), std::max(max.Y, point.Y)};
    }
    if (behind == _projected.size()) return {};
    // Reaching behind the camera, it may be anywhere that it may draw.
    if (behind > 0) return _clips.back();
    const Vector2 half = _targetSize / 2;
    // From -1..1 to pixels: on a target 800 wide, -0.5 becomes -0.5 * 400 + 400 = 200.
    return Rect::Between(min * half + half, max * half + half);
}

void DrawList::Submit(BatchList::Shape shape, std::span<const std::uint16_t> corners) {
    if (corners.empty()) return;
    const Rect box = ProjectedBox();
    if (!_besideAbove) return SubmitWithin(_clips.back(), box, shape, corners);
    // The target but the bounds, in bands: those to the left and right of them, and those below and above them.
    const Vector2 min = _clips.front().Min();
    const Vector2 max = _clips.front().Max();
    // The bands do not overlap, so a translucent shape is not blended twice anywhere. For bounds
    // from 100 to 700 on a target 800 wide, the side bands take the full height and the other two
    // just 100 to 700.
    for (const Rect& band :
         {Rect::Between({0, 0}, {min.X, _targetSize.Y}), Rect::Between({max.X, 0}, _targetSize),
          Rect::Between({min.X, 0}, {max.X, min.Y}), Rect::Between({min.X, max.Y}, {max.X, _targetSize.Y})}) {
        SubmitWithin(band.Intersection(_clips.back()), box, shape, corners);
    }
}

// Takes the shape by value, as the box and clip are filled in anew for each band.
void DrawList::SubmitWithin(const Rect& clip, const Rect& box, BatchList::Shape shape,
                            std::span<const std::uint16_t> corners) {
    if (clip.IsEmpty()) return;
    shape.Box = box.Intersection(clip);
    if (shape.Box.IsEmpty()) return;
    shape.Clip = clip;
    shape.DepthTested = _depthTested;
    // What lies within the bounds needs no cutting.
    const Rect& bounds = _clips.front();
    // Reaching past the top or bottom of the bounds does not count, because the fade runs
    // sideways.
    if (_fadeBand > 0 && (shape.Box.X < bounds.X || shape.Box.Max().X > bounds.Max().X)) {
        return SubmitFading(shape, corners);
    }
    _batches.Add(shape, _projected, corners);
}

bool DrawList::IsPartlyBehind() const {
    return std::ranges::any_of(_projected, [](const ProjectedVertex& vertex) { return !(vertex.W > 0); });
}

// Each triangle is cut where the bounds end and where the fading ends on either side, and the pieces beside the bounds
// fade out evenly towards the far cut.
void DrawList::SubmitFading(BatchList::Shape shape, std::span<const std::uint16_t> corners) {
    const Rect& bounds = _clips.front();
    // Whatever reaches behind the camera keeps to the bounds, as everything else does.
    if (IsPartlyBehind()) {
        shape.Clip = shape.Clip.Intersection(bounds);
        shape.Box = shape.Box.Intersection(bounds);
        if (!shape.Box.IsEmpty()) _batches.Add(shape, _projected, corners);
        return;
    }
    // As high as the target, since just the left and right ends fade.
    const Rect reach{bounds.X - _fadeBand, 0, bounds.Width + 2 * _fadeBand, _targetSize.Y};
    shape.Box = shape.Box.Intersection(reach);
    if (shape.Box.IsEmpty()) return;

    const auto across = [this](float pixel) { return pixel / _targetSize.X * 2 - 1; };
    // The limits as x over w, the form that Cut compares with: pixel 200 of 800 is -0.5.
    const std::array<float, 4> cuts{across(reach.X), across(bounds.X), across(bounds.Max().X), across(reach.Max().X)};
    // Part 0 lies left of the bounds, 1 within and 2 right of them. Between cuts at -1 and -0.5,
    // an x of -0.75 gives 0.5. The fade is 1 at the bounds from either side, so the pieces join
    // without a step.
    const auto fadeAt = [&cuts](int part, float x) {
        if (part == 1) return 1.0f;
        return Clamp01(part == 0 ? (x - cuts[0]) / (cuts[1] - cuts[0]) : (cuts[3] - x) / (cuts[3] - cuts[2]));
    };
    const auto flush = [&] {
        // Add copies the vertices and corners into its own lists, so both buffers can be emptied
        // afterwards.
        if (!_fadedCorners.empty()) _batches.Add(shape, _faded, _fadedCorners);
        _faded.clear();
        _fadedCorners.clear();
    };

    _faded.clear();
    _fadedCorners.clear();
    for (std::size_t i = 0; i + 3 <= corners.size(); i += 3) {
        Piece triangle;
        for (const std::uint16_t corner : corners.subspan(i, 3))
            triangle.Corners[triangle.Count++] = _projected[corner];
        for (int part = 0; part < 3; ++part) {
            const Piece piece = Cut(Cut(triangle, cuts[part], 1), cuts[part + 1], -1);
            // Fewer than three corners means that the triangle does not reach into this part.
            if (piece.Count < 3) continue;
            const auto first = static_cast<std::uint16_t>(_faded.size());
            for (std::size_t k = 0; k < piece.Count; ++k) {
                ProjectedVertex vertex = piece.Corners[k];
                const float fade = fadeAt(part, vertex.X / vertex.W);
                // Colour and cover fade alike because the tint is premultiplied; fading the alpha
                // alone would leave the light at full strength.
                for (std::uint8_t& channel : vertex.Tint) channel = static_cast<std::uint8_t>(channel * fade + 0.5f);
                _faded.push_back(vertex);
            }
            // A convex piece splits into a fan around its first corner: 5 corners make 3
            // triangles.
            for (std::size_t k = 1; k + 1 < piece.Count; ++k) {
                for (const std::size_t corner : {std::size_t{0}, k, k + 1}) {
                    _fadedCorners.push_back(static_cast<std::uint16_t>(first + corner));
                }
            }
        }
        // A triangle adds at most three pieces of six corners. Flushing while there is still room
        // for those keeps the indices within 16 bits.
        if (_faded.size() + 3 * 6 > MaxVerticesAtOnce) flush();
    }
    flush();
}

}  // namespace Engine
