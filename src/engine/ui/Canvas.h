#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/scene/Camera.h"
#include "engine/ui/Surface.h"

namespace Engine {

class Graphic;

/// A surface that fills a camera's view at some distance in front of it, and takes the pointer.
class Canvas : public Surface {
public:
    Canvas();
    explicit Canvas(Engine::Camera& camera);
    ~Canvas() override;

    /// All canvases, switched on or not.
    static std::span<Canvas* const> All();

    /// The main camera unless another is set; null if there is neither.
    Engine::Camera* Camera() const;
    Canvas& SetCamera(Engine::Camera& camera);
    /// How far in front of the camera it lies; 10 at first. Opaque things that are nearer hide it.
    Canvas& SetDistance(float distance);

    /// The size that it is designed for; 1080 x 1920 at first.
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    Canvas& SetReferenceResolution(Vector2 resolution);
    /// At 0 the canvas keeps the reference width, at 1 the height, and between it blends them.
    /// Until this is set it keeps whichever leaves the whole reference size in view.
    Canvas& SetMatch(float widthOrHeight);

    /// In canvas units.
    Vector2 Size() const { return RectTransform().Size(); }

    /// Catches up with the camera and the screen, as it also does each frame.
    void Fit();
    /// The topmost graphic that blocks the pointer at that point of the screen, or null.
    Graphic* HitTest(Vector2 screenPoint) const;

    bool IsSeenBy(const Engine::Camera& camera) const override;

private:
    struct Pose {
        bool operator==(const Pose&) const = default;

        Vector3 Position;
        Quaternion Rotation;
        float Scale = 0;
    };

    float PixelsPerUnit(Vector2 pixels) const;

    Handle<Engine::Camera> _camera;
    float _distance = 10;
    Vector2 _referenceResolution{1080, 1920};
    std::optional<float> _match;
    Pose _pose;
    std::uint32_t _posedVersion = 0;
};

}  // namespace Engine
