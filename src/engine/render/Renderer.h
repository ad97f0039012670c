#pragma once

#include <list>

#include "engine/maths/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class DrawList;

/// Where a renderer may draw on a window of another shape than the game's, where the game keeps to a part of it.
enum class Backdrop {
    /// Within the game's area, as everything does that is no backdrop.
    None,
    /// On the whole window, for what goes on beyond the game's area, so that the window beside it shows the scene going
    /// on. Within the area it costs what it would cost there anyway.
    Window,
    /// Only on the window beside the game's area, for what fills that part alone and lies behind something that covers
    /// the area. Where the window is the game's shape, nothing of it is drawn.
    Beside,
};

/// A component that cameras draw while it is active and enabled: by sorting order, then from far to near by its
/// object's position, then in the order of making.
class Renderer : public Component {
public:
    ~Renderer() override;

    /// Switched on or not, in the order of making.
    static const std::list<Renderer*>& All();

    int SortingOrder() const { return _sortingOrder; }
    Renderer& SetSortingOrder(int order);

    /// Where it draws beyond the game's area, if at all; `SetBackdrop(true)` draws on the whole window.
    Engine::Backdrop BackdropKind() const { return _backdrop; }
    Renderer& SetBackdrop(bool isBackdrop) { return SetBackdrop(isBackdrop ? Backdrop::Window : Backdrop::None); }
    Renderer& SetBackdrop(Engine::Backdrop kind) {
        _backdrop = kind;
        return *this;
    }

    /// How far it goes on beyond the game's area, fading out to nothing there, as a share of the area's width; none by
    /// default. For something that moves across the area's edge and should not be cut off there. A backdrop goes on
    /// unfaded.
    float FadeBeyond() const { return _fadeBeyond; }
    Renderer& SetFadeBeyond(float share) {
        _fadeBeyond = share;
        return *this;
    }

    /// The box around what it draws, in its object's space.
    virtual Bounds LocalBounds() const { return {}; }
    Bounds WorldBounds() const;

protected:
    explicit Renderer(int sortingOrder = 0);

    /// By default, when the camera sees the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;

    /// The list is already set to the object's space. Textures must outlast the camera's drawing.
    virtual void Draw(DrawList& list) = 0;

private:
    friend class Graphics;

    std::list<Renderer*>::iterator _entry;
    int _sortingOrder;
    Engine::Backdrop _backdrop = Engine::Backdrop::None;
    float _fadeBeyond = 0;
};

}  // namespace Engine
