#pragma once

#include <memory>
#include <span>

#include "engine/maths/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Engine {

class RenderTexture;

/// What a camera wipes before it draws.
enum class ClearMode { Color, DepthOnly };

/// A perspective view along its object's z axis.
///
/// Viewport points run from (0, 0) at the bottom left to (1, 1) of what it draws on. Screen points are pixels of its
/// target from the bottom left, so on the screen the viewport is only the game's area of it. The z of either is the
/// distance in front of the camera.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    /// Of the cameras marked as main that are switched on, the last to draw. Throws where `FindMain` gives null.
    static Camera& Main();
    static Camera* FindMain();

    /// All cameras, switched on or not, in drawing order. Valid until one is added, removed or reordered.
    static std::span<Camera* const> All();

    Camera& MarkAsMain();

    /// Lower orders draw first.
    int Order() const { return _order; }
    Camera& SetOrder(int order);

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    Camera& SetFieldOfView(float degrees);

    float NearClip() const { return _nearClip; }
    float FarClip() const { return _farClip; }
    Camera& SetClipRange(float nearClip, float farClip);

    LayerMask Layers() const { return _layers; }
    Camera& SetLayers(LayerMask layers);

    Engine::ClearMode ClearMode() const { return _clearMode; }
    Camera& SetClearMode(Engine::ClearMode mode);
    Color ClearColor() const { return _clearColor; }
    Camera& SetClearColor(Color color);

    /// The texture that is drawn into; null for the screen.
    const std::shared_ptr<RenderTexture>& Target() const { return _target; }

    template <class Texture>
    Camera& SetTarget(const std::shared_ptr<Texture>& target) {
        const Vector2 size{static_cast<float>(target->Width()), static_cast<float>(target->Height())};
        return SetTarget(target, size, {0, 0, size.X, size.Y});
    }
    /// Keeps to `area` of a texture of `size` pixels as a camera on the screen keeps to the game's area: only
    /// backdrops and what covers the window go beyond it.
    Camera& SetTarget(std::shared_ptr<RenderTexture> target, Vector2 size, const Rect& area);
    Camera& TargetScreen() { return SetTarget(nullptr, {}, {}); }

    /// Where it draws, in pixels of its target: the game's area of the screen, or that of its texture.
    Rect PixelRect() const;
    /// The size of the whole texture, or of the window.
    Vector2 TargetSize() const;
    Vector2 PixelSize() const { return PixelRect().Size(); }
    /// Whether the window or texture goes on to the left and right of the game's area.
    bool HasRoomBeside() const { return PixelSize().X < TargetSize().X; }
    float Aspect() const;

    /// How much of the world is seen at that distance.
    Vector2 ViewSizeAt(float distance) const;
    /// As much as the whole window or texture shows, for a backdrop: more than that where the game keeps to a part of
    /// it.
    Vector2 WindowViewSizeAt(float distance) const;

    Matrix View() const;
    Matrix Projection() const;

    Vector3 WorldToViewport(Vector3 point) const;
    Vector3 WorldToScreen(Vector3 point) const;
    Vector3 ViewportToWorld(Vector3 point) const;
    Vector3 ScreenToWorld(Vector3 point) const;
    Vector2 ScreenToViewport(Vector2 point) const;
    Vector2 ViewportToScreen(Vector2 point) const;

    /// Rays start on the near plane.
    Ray ViewportRay(Vector2 point) const;
    Ray ScreenRay(Vector2 point) const { return ViewportRay(ScreenToViewport(point)); }

private:
    bool _main = false;
    int _order = 0;
    float _fieldOfView = 60;
    float _nearClip = 0.3f;
    float _farClip = 1000;
    LayerMask _layers = LayerMask::All();
    Engine::ClearMode _clearMode = Engine::ClearMode::Color;
    Color _clearColor = Color::Black;
    std::shared_ptr<RenderTexture> _target;
    Vector2 _targetSize;
    Rect _targetArea;
};

}  // namespace Engine
