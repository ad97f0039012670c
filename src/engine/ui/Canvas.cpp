/*
 * Keeps a list of the living canvases, fits each into the view of its camera, and finds the
 * graphic under a screen point. `Fit` works out a size in canvas units from the camera's pixels,
 * then scales and places the transform so that this height fills the view at the set distance. It
 * does nothing without a camera or with an empty view, so the setters can call it at any time.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectClip.h"

namespace Engine {
namespace {

std::vector<Canvas*> canvases;

bool IsMetBy(const Widget& widget, const Ray& ray) {
    const std::optional<Vector2> point = widget.RectTransform().Intersect(ray);
    return point && widget.RectTransform().LocalRect().Contains(*point);
}

template <class T>
T* FindEnabled(const GameObject& object) {
    T* component = object.FindComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

Graphic* TopmostGraphic(const GameObject& object, const Ray& ray) {
    // Rules out everything below the object as well, as does a clip that the ray misses.
    if (const auto* group = FindEnabled<CanvasGroup>(object); group && !group->BlocksPointer()) return nullptr;
    if (const auto* clip = FindEnabled<RectClip>(object); clip && !IsMetBy(*clip, ray)) return nullptr;

    // Later children win over earlier ones, and children over the object's own graphic, which is
    // tried last.
    for (const Transform* child : object.Transform().Children() | std::views::reverse) {
        if (!child->Object().IsActive() || child->Object().FindComponent<Surface>()) continue;
        if (Graphic* graphic = TopmostGraphic(child->Object(), ray)) return graphic;
    }
    auto* own = FindEnabled<Graphic>(object);
    return own && own->BlocksPointer() && IsMetBy(*own, ray) ? own : nullptr;
}

}  // namespace

Canvas::Canvas() {
    canvases.push_back(this);
    RectTransform().SetSize(_referenceResolution);
    Fit();
}

Canvas::Canvas(Engine::Camera& camera) : Canvas() {
    SetCamera(camera);
}

Canvas::~Canvas() {
    std::erase(canvases, this);
}

// The span holds only until a canvas is created or destroyed, as both change the list.
std::span<Canvas* const> Canvas::All() {
    return canvases;
}

Camera* Canvas::Camera() const {
    return _camera ? _camera.Get() : Engine::Camera::FindMain();
}

Canvas& Canvas::SetCamera(Engine::Camera& camera) {
    _camera = camera;
    Fit();
    return *this;
}

Canvas& Canvas::SetDistance(float distance) {
    _distance = distance;
    Fit();
    return *this;
}

Canvas& Canvas::SetReferenceResolution(Vector2 resolution) {
    _referenceResolution = resolution;
    Fit();
    return *this;
}

Canvas& Canvas::SetMatch(float widthOrHeight) {
    _match = Clamp01(widthOrHeight);
    Fit();
    return *this;
}

void Canvas::Fit() {
    const Engine::Camera* camera = Camera();
    if (!camera) return;
    const Vector2 pixels = camera->PixelSize();
    if (pixels.X <= 0 || pixels.Y <= 0) return;

    const Vector2 size = pixels / PixelsPerUnit(pixels);
    const Engine::Transform& eye = camera->Transform();
    const Pose pose{eye.Position() + eye.Forward() * _distance, eye.Rotation(),
                    camera->ViewSizeAt(_distance).Y / size.Y};

    // Writing the transform makes everything below it stale, so a canvas at rest leaves it alone.
    Engine::Transform& transform = Transform();
    // The version also tells when something else has moved the transform, so that the canvas is
    // put back even if the camera is at rest.
    if (pose != _pose || transform.Version() != _posedVersion) {
        const float above = transform.Parent() ? transform.Parent()->WorldScale().Y : 1;
        transform.SetPosition(pose.Position).SetRotation(pose.Rotation);
        // Takes the parent's scale out again: a wanted 0.01 below a parent of scale 2 becomes
        // 0.005. A parent scaled to 0 gives 0 and not a division by it.
        transform.SetLocalScale(Vector3::One * (above != 0 ? pose.Scale / above : 0));
        _pose = pose;
        // Read after the writes above, or they would count as a change at the next fit.
        _posedVersion = transform.Version();
    }
    // Last, since a handler of the size may change the match and so fit again.
    if (size != Size()) RectTransform().SetSizeDelta(size);
}

Graphic* Canvas::HitTest(Vector2 screenPoint) const {
    const Engine::Camera* camera = Camera();
    if (!camera || !camera->IsActiveAndEnabled() || !IsActiveAndEnabled()) return nullptr;
    if (camera->Target()) return nullptr;  // What is drawn into a texture is not under the finger.
    return TopmostGraphic(Object(), camera->ScreenRay(screenPoint));
}

bool Canvas::IsSeenBy(const Engine::Camera& camera) const {
    return &camera == Camera();
}

// For 2000 by 1000 pixels and a reference of 1000 by 1000, the ratios are 2 and 1. Without a match
// the smaller one counts, so the whole reference fits and the canvas becomes 2000 by 1000 units. A
// match of 0 takes the width's ratio and gives 1000 by 500, a match of 1 takes the height's, and
// values between blend the two.
float Canvas::PixelsPerUnit(Vector2 pixels) const {
    const Vector2 ratio = pixels / _referenceResolution;
    return _match ? std::pow(ratio.X, 1 - *_match) * std::pow(ratio.Y, *_match) : std::min(ratio.X, ratio.Y);
}

}  // namespace Engine
