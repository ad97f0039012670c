/*
 * Walks down from the surface's own object, drawing each object's widgets before its children. The
 * widgets first adjust a look, whose tint and greyscale pass on to the children, while the shift
 * adds up how far the objects above have sunk.
 */
#include "engine/ui/Surface.h"

#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Widget.h"

namespace Engine {
namespace {

Matrix Shifted(Matrix matrix, Vector3 shift) {
    matrix.Cells[12] += shift.X;
    matrix.Cells[13] += shift.Y;
    matrix.Cells[14] += shift.Z;
    return matrix;
}

}  // namespace

Surface::Surface() : _rectTransform(Engine::RectTransform::Of(Object())) {
    // Makes the walk of a surface further up stop at this object.
    _rectTransform._hasSurface = true;
}

Bounds Surface::LocalBounds() const {
    const Rect rect = _rectTransform.LocalRect();
    return Bounds::Between(WithZ(rect.Min()), WithZ(rect.Max()));
}

void Surface::Draw(DrawList& list) {
    DrawObject(list, Object(), {}, Vector3::Zero);
}

void Surface::DrawObject(DrawList& list, const GameObject& object, Look look, Vector3 shift) const {
    const Engine::RectTransform* rect = object.FindComponent<Engine::RectTransform>();
    if (rect && rect->_hasSurface && rect != &_rectTransform) return;  // That surface draws it.

    if (rect && !rect->_widgets.empty()) {
        // All widgets adjust the look before the first is drawn, since they share it.
        for (const Widget* widget : rect->_widgets) widget->Restyle(look);
        // Hides the children as well, and leaves before any clip has been pushed.
        if (look.Tint.A <= 0) return;

        const Matrix& toWorld = object.Transform().LocalToWorld();
        list.SetTransform(Shifted(toWorld, shift));
        if (rect->_coversWindow) {
            list.PushStretchedOverTarget(rect->LocalRect());
        } else if (rect->_reachesBeyond) {
            list.PushWholeTarget();
        }
        for (Widget* widget : rect->_widgets) {
            if (widget->IsEnabled()) widget->Draw(list, look);
        }
        if (rect->_coversWindow) {
            list.PopClip();
            list.SetTransform(Shifted(toWorld, shift));
        } else if (rect->_reachesBeyond) {
            list.PopClip();
        }
        // Added after the object's own widgets are drawn, so only what lies below it moves, along
        // its own y axis.
        shift -= toWorld.Column(1) * look.Sink;
        if (look.Clips) list.PushClip(rect->LocalRect());
    }

    for (const Engine::Transform* child : object.Transform().Children()) {
        // Clipping and sinking are not passed on: the list already holds the clip and `shift` the
        // sink, so they would count twice.
        if (child->Object().IsActive()) DrawObject(list, child->Object(), {look.Tint, look.Greyscale}, shift);
    }
    if (look.Clips) list.PopClip();
}

}  // namespace Engine
