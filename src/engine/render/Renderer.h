#pragma once

#include <list>

#include "engine/maths/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class DrawList;

/// A component that cameras draw while it is active and enabled: by sorting order, then from far to near by its
/// object's position, then in the order of making.
class Renderer : public Component {
public:
    ~Renderer() override;

    /// Switched on or not, in the order of making.
    static const std::list<Renderer*>& All();

    int SortingOrder() const { return _sortingOrder; }
    Renderer& SetSortingOrder(int order);

    /// A backdrop is drawn on the whole window, where the game keeps to a part of it, so that the window beside that
    /// part shows the scene going on; everything else stays within the game's area.
    bool IsBackdrop() const { return _isBackdrop; }
    Renderer& SetBackdrop(bool isBackdrop) {
        _isBackdrop = isBackdrop;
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
    bool _isBackdrop = false;
};

}  // namespace Engine
