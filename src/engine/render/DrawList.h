#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/maths/Matrix.h"
#include "engine/render/BatchList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

class DistanceTexture;

/// Takes what one camera sees, back to front, in each object's own space. It keeps its memory between frames.
/// A quad is four vertices: bottom left, top left, top right, bottom right.
class DrawList {
public:
    /// Starts afresh for a target of this many pixels, within `bounds` of it unless something reaches beyond them.
    void Begin(const Matrix& view, const Matrix& projection, Vector2 targetSize);
    void Begin(const Matrix& view, const Matrix& projection, Vector2 targetSize, const Rect& bounds);

    /// Moves to an object's space, and undoes whatever the object before left set.
    void BeginObject(const Matrix& localToWorld);

    /// From the world into the camera's space.
    const Matrix& View() const { return _view; }
    /// Places all that follows in the world.
    void SetTransform(const Matrix& localToWorld);
    /// Whether opaque things that lie nearer hide what follows.
    void SetDepthTested(bool tested) { _depthTested = tested; }

    /// Confines what follows to the screen box around the rectangle, within the clips pushed before.
    void PushClip(const Rect& rect);
    void PopClip();
    /// Lets what follows draw on the whole target, beyond the bounds, until the clip is popped.
    void PushWholeTarget();
    /// As `PushWholeTarget`, but what follows draws only beside the bounds: nothing, where they are the whole target.
    void PushBesideBounds();
    /// As `PushWholeTarget`, and what follows stretches the rectangle, which faces the camera, over the whole target.
    void PushStretchedOverTarget(const Rect& rect);
    /// As `PushWholeTarget` for the rest of the object, but beside the bounds what follows fades out, to nothing at
    /// `band` pixels to the left and right of them.
    void PushFadingBeyond(float band);

    void AddTriangles(const Material& material, std::span<const Vertex> vertices,
                      std::span<const std::uint16_t> corners);
    void AddQuads(const Material& material, std::span<const Vertex> vertices);
    void AddGlyphs(DistanceTexture& texture, std::span<const Vertex> quads, Color tint = {});

    /// Stretches the picture, or the `part` of it counted from 0 to 1 from its bottom left, over the rectangle.
    void AddRect(const Material& material, const Rect& rect, const Rect& part = {0, 0, 1, 1});
    /// Stretches only the middle of the picture. Its border is drawn `borderScale` times its size, or less to fit.
    void AddSliced(const Material& material, const Rect& rect, float borderScale = 1);
    /// Repeats the picture from the rectangle's bottom left.
    void AddTiled(const Material& material, const Rect& rect, Vector2 tileSize);
    /// Repeats the picture sideways from the middle, as high as the rectangle, with every other copy flipped, so that
    /// neighbours meet without a seam.
    void AddMirrored(const Material& material, const Rect& rect);
    /// Stretches the picture over `copies` rectangles to either side of the middle one, which it leaves to what
    /// stands there, every other copy flipped as in `AddMirrored`.
    void AddMirroredBeside(const Material& material, const Rect& middle, int copies);

    BatchList& Batches() { return _batches; }

private:
    void AddMirroredCopies(const Material& material, const Rect& rect, float width, bool beside);
    std::span<const std::uint16_t> FacingCorners(std::span<const std::uint16_t> corners);
    std::span<const std::uint16_t> QuadCorners(std::size_t vertexCount);
    void Project(std::span<const Vertex> vertices);
    Rect ProjectedBox() const;
    bool IsPartlyBehind() const;
    void Submit(BatchList::Shape shape, std::span<const std::uint16_t> corners);
    void SubmitWithin(const Rect& clip, const Rect& box, BatchList::Shape shape,
                      std::span<const std::uint16_t> corners);
    void SubmitFading(BatchList::Shape shape, std::span<const std::uint16_t> corners);

    Matrix _view;
    Matrix _viewProjection;
    Matrix _localToClip;
    Vector2 _targetSize;
    bool _mirrored = false;
    bool _depthTested = true;
    std::vector<Rect> _clips;
    /// The number of clips that were pushed before `PushBesideBounds`, while that one holds; otherwise none.
    std::optional<std::size_t> _besideAbove;
    float _fadeBand = 0;
    BatchList _batches;

    std::vector<ProjectedVertex> _projected;
    std::vector<std::uint16_t> _facingCorners;
    std::vector<std::uint16_t> _quadCorners;
    std::vector<ProjectedVertex> _faded;
    std::vector<std::uint16_t> _fadedCorners;
};

}  // namespace Engine
