#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// A window on taller content, which is dragged, flung or wheeled up and down and springs back at its ends.
/// It adds the content as a child that hangs from its top edge; at anchored position (0, 0) the top is in view.
class ScrollView : public Widget {
public:
    ScrollView();

    /// Give it a height, or a column that fits its height.
    Engine::RectTransform& Content() const { return *_content; }
    void StopMovement() { _velocity = 0; }

private:
    friend class UiInput;

    void BeginDrag(const Ray& pointer);
    void Drag(const Ray& pointer);
    void EndDrag() { _dragging = false; }
    void Turn(float notches);
    bool IsFlying() const;

    void OnLateUpdate() override;

    float Offset() const { return _content->AnchoredPosition().Y; }
    void SetOffset(float offset);
    /// How far an offset lies before the start (negative) or past the end.
    float Excess(float offset) const;

    Handle<Engine::RectTransform> _content;
    bool _dragging = false;
    /// The content's offset less the pointer's height, which a drag keeps.
    float _grip = 0;
    float _lastOffset = 0;
    float _velocity = 0;
};

}  // namespace Engine
