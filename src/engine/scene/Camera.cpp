/*
 * Keeps the cameras sorted by drawing order and converts points between world, viewport and
 * screen. The conversions rest on two values: PixelRect, the area drawn on, and ViewSizeAt, the
 * extent seen at a distance. Both follow the target, which is a texture with its stored area or,
 * without one, the host's screen, read anew on each call.
 */
#include "engine/scene/Camera.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/Exception.h"
#include "engine/host/Host.h"

namespace Engine {
namespace {

// Cameras are listed from their construction, because `Initialize` methods ask for the main one before any hook runs.
std::vector<Camera*> camerasInOrder;

}  // namespace

Camera::Camera() {
    // This is what puts a new camera on the list, behind those that already have order 0.
    SetOrder(0);
}

Camera::~Camera() {
    std::erase(camerasInOrder, this);
}

Camera& Camera::Main() {
    Camera* main = FindMain();
    if (!main) throw Base::InvalidOperationException("There is no main camera");
    return *main;
}

Camera* Camera::FindMain() {
    // Searching from the back finds the main camera that draws last, so of two marked ones the
    // later in the list wins.
    const auto match = std::find_if(camerasInOrder.rbegin(), camerasInOrder.rend(),
                                    [](const Camera* camera) { return camera->_main && camera->IsActiveAndEnabled(); });
    return match == camerasInOrder.rend() ? nullptr : *match;
}

std::span<Camera* const> Camera::All() {
    return camerasInOrder;
}

Camera& Camera::MarkAsMain() {
    _main = true;
    return *this;
}

Camera& Camera::SetOrder(int order) {
    _order = order;
    std::erase(camerasInOrder, this);
    // The camera has to be off the list before this search, or it would be listed twice. The upper
    // bound places it after its equals: order 0 among 0, 0, 1 becomes the third entry.
    camerasInOrder.insert(std::ranges::upper_bound(camerasInOrder, order, {}, &Camera::Order), this);
    return *this;
}

Camera& Camera::SetFieldOfView(float degrees) {
    _fieldOfView = degrees;
    return *this;
}

Camera& Camera::SetClipRange(float nearClip, float farClip) {
    _nearClip = nearClip;
    _farClip = farClip;
    return *this;
}

Camera& Camera::SetLayers(LayerMask layers) {
    _layers = layers;
    return *this;
}

Camera& Camera::SetClearMode(Engine::ClearMode mode) {
    _clearMode = mode;
    return *this;
}

Camera& Camera::SetClearColor(Color color) {
    _clearColor = color;
    return *this;
}

Camera& Camera::SetTarget(std::shared_ptr<RenderTexture> target, Vector2 size, const Rect& area) {
    // Size and area are read only while the target is not null, which is why TargetScreen may pass
    // empty ones.
    _target = std::move(target);
    _targetSize = size;
    _targetArea = area;
    return *this;
}

Rect Camera::PixelRect() const {
    const Rect rect = _target ? _targetArea : Host::Current().Screen().GameArea();
    // At least one pixel each way, so that Aspect and ScreenToViewport do not divide by zero when
    // the area is empty.
    return {rect.X, rect.Y, std::max(rect.Width, 1.0f), std::max(rect.Height, 1.0f)};
}

Vector2 Camera::TargetSize() const {
    const Vector2 size = _target ? _targetSize : Host::Current().Screen().Size();
    return {std::max(size.X, 1.0f), std::max(size.Y, 1.0f)};
}

float Camera::Aspect() const {
    const Vector2 size = PixelSize();
    return size.X / size.Y;
}

Vector2 Camera::ViewSizeAt(float distance) const {
    // Half the angle spans half the height: 60 degrees at distance 10 gives 2 * 10 * tan(30°),
    // about 11.5.
    const float height = 2 * distance * std::tan(ToRadians(_fieldOfView) / 2);
    return {height * Aspect(), height};
}

Vector2 Camera::WindowViewSizeAt(float distance) const {
    // Scales by whole over part: a window 1600 wide with a game area of 1200 shows 4/3 of the
    // width.
    return ViewSizeAt(distance) * TargetSize() / PixelSize();
}

Matrix Camera::View() const {
    const Quaternion unturn = Transform().Rotation().Inverse();
    // The inverse of turning and then moving: the position is negated and turned back as well. The
    // object's scale is not used.
    return Matrix::Compose(unturn * -Transform().Position(), unturn);
}

Matrix Camera::Projection() const {
    return Matrix::Perspective(_fieldOfView, Aspect(), _nearClip, _farClip);
}

Vector3 Camera::WorldToViewport(Vector3 point) const {
    const Vector3 seen = View().TransformPoint(point);
    // In the camera's own plane the view size is zero, so such a point is put at the centre.
    // Behind the camera the size turns negative and mirrors the point, so callers need to look at
    // z as well.
    const Vector2 fromCenter = seen.Z == 0 ? Vector2::Zero : seen.Xy() / ViewSizeAt(seen.Z);
    return WithZ(fromCenter + Vector2::One / 2, seen.Z);
}

Vector2 Camera::ScreenToViewport(Vector2 point) const {
    const Rect rect = PixelRect();
    return (point - rect.Min()) / rect.Size();
}

Vector2 Camera::ViewportToScreen(Vector2 point) const {
    const Rect rect = PixelRect();
    return rect.Min() + point * rect.Size();
}

Vector3 Camera::WorldToScreen(Vector3 point) const {
    const Vector3 inViewport = WorldToViewport(point);
    return WithZ(ViewportToScreen(inViewport.Xy()), inViewport.Z);
}

Vector3 Camera::ViewportToWorld(Vector3 point) const {
    const Vector3 seen = WithZ((point.Xy() - Vector2::One / 2) * ViewSizeAt(point.Z), point.Z);
    return Transform().Position() + Transform().Rotation() * seen;
}

Vector3 Camera::ScreenToWorld(Vector3 point) const {
    return ViewportToWorld(WithZ(ScreenToViewport(point.Xy()), point.Z));
}

Ray Camera::ViewportRay(Vector2 point) const {
    // The step goes exactly 1 deep along the view axis and is longer than 1 off the centre.
    // Multiplying it by the near distance before normalising is what lands the origin on the near
    // plane.
    const Vector3 step = Transform().Rotation() * WithZ((point - Vector2::One / 2) * ViewSizeAt(1), 1);
    return {Transform().Position() + step * _nearClip, step.Normalized()};
}

}  // namespace Engine
