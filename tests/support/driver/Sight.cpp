/*
 * Works out what can be seen by walking the scene graph and projecting points through cameras. A
 * path leads to an active object by a depth-first search. The screen questions first pick a camera
 * for the object, then project either its middle or the corners of its box, and give up when a
 * projected point is not in front of that camera. The label search builds on the same projection
 * and also leaves out text that is empty, disabled, faded or off the game area.
 */
#include "support/driver/Sight.h"

#include <algorithm>
#include <cmath>

#include "engine/host/Host.h"
#include "engine/render/Renderer.h"
#include "engine/render/SurfaceRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Testing {

using namespace Engine;

namespace {

// Each name in the path must lie somewhere below the one before it, with any number of levels
// between: `Shop/Buy` also finds Shop > Panel > Buy. An inactive object is passed over with its
// whole subtree.
GameObject* FindAmong(std::span<Transform* const> objects, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const Transform* transform : objects) {
        GameObject& object = transform->Object();
        if (!object.IsActiveInHierarchy()) continue;
        if (object.Name() == path) return &object;
        // Without a slash this repeats the test above, which has just failed, so `slash + 1` is
        // used only when there is a slash.
        const bool beginsPath = object.Name() == path.substr(0, slash);
        if (GameObject* found = FindAmong(transform->Children(), beginsPath ? path.substr(slash + 1) : path))
            return found;
    }
    return nullptr;
}

const Camera* CameraOf(const GameObject& object) {
    if (const Canvas* canvas = object.FindInParents<Canvas>()) return canvas->Camera();
    const auto sees = [&](const Camera* camera) {
        return camera && camera->IsActiveAndEnabled() && !camera->Target() && camera->Layers().Contains(object.Layer());
    };
    if (sees(Camera::FindMain())) return Camera::FindMain();
    const auto found = std::ranges::find_if(Camera::All(), sees);
    return found == Camera::All().end() ? nullptr : *found;
}

Vector3 MiddleOf(const GameObject& object) {
    if (const auto* rect = object.FindComponent<RectTransform>()) return rect->WorldPoint();
    if (const auto* renderer = object.FindComponent<SurfaceRenderer>()) return renderer->WorldBounds().Center;
    return object.Transform().Position();
}

// One enabled group at zero, on the label or above it, is enough. Partial alphas are not
// multiplied, so two groups at 0.1 do not count as faded.
bool IsFadedOut(const Text& label) {
    for (const Transform* at = &label.Transform(); at; at = at->Parent()) {
        const auto* group = at->Object().FindComponent<CanvasGroup>();
        if (group && group->IsEnabled() && group->Alpha() <= 0) return true;
    }
    return label.Alpha() <= 0;
}

bool IsVisible(const Text& label) {
    if (label.Content().empty()) return false;
    if (!label.IsActiveAndEnabled() || IsFadedOut(label) || label.Transform().WorldScale().X == 0) return false;
    const auto point = FindScreenPoint(label.Object());
    return point && Host::Current().Screen().GameArea().Contains(*point);
}

}  // namespace

GameObject* FindActiveObject(std::string_view path) {
    for (const auto& scene : World::Current().Scenes()) {
        if (GameObject* found = FindAmong(scene->Roots(), path)) return found;
    }
    return nullptr;
}

std::optional<Vector2> FindScreenPoint(const GameObject& object) {
    const Camera* camera = CameraOf(object);
    if (!camera) return std::nullopt;
    const Vector3 point = camera->WorldToScreen(MiddleOf(object));
    // A point behind the camera still gets an X and Y, so the depth has to decide.
    return point.Z > 0 ? std::optional(point.Xy()) : std::nullopt;
}

std::optional<Rect> FindScreenRect(const GameObject& object) {
    std::vector<Vector3> corners;
    if (const auto* rect = object.FindComponent<RectTransform>()) {
        const Rect local = rect->LocalRect();
        for (const Vector2 corner :
             {local.Min(), local.Max(), Vector2{local.X, local.Max().Y}, Vector2{local.Max().X, local.Y}})
            corners.push_back({corner.X, corner.Y, 0});
    } else if (const auto* renderer = object.FindComponent<Renderer>()) {
        const Bounds local = renderer->LocalBounds();
        for (const float x : {local.Min().X, local.Max().X}) {
            for (const float y : {local.Min().Y, local.Max().Y}) {
                for (const float z : {local.Min().Z, local.Max().Z}) corners.push_back({x, y, z});
            }
        }
    }
    const Camera* camera = CameraOf(object);
    if (corners.empty() || !camera) return std::nullopt;
    // Inverted at first, so that the first corner sets both ends. Corners at (10, 40) and (30, 20)
    // give low (10, 20) and high (30, 40).
    Vector2 low{INFINITY, INFINITY};
    Vector2 high{-INFINITY, -INFINITY};
    for (const Vector3 corner : corners) {
        const Vector3 point = camera->WorldToScreen(object.Transform().ToWorld(corner));
        // One corner behind the camera spoils the whole box, since its projection would not bound
        // what is seen.
        if (point.Z <= 0) return std::nullopt;
        low = {std::min(low.X, point.X), std::min(low.Y, point.Y)};
        high = {std::max(high.X, point.X), std::max(high.Y, point.Y)};
    }
    return Rect::Between(low, high);
}

std::vector<const Text*> VisibleLabels() {
    std::vector<const Text*> labels;
    for (const auto& scene : World::Current().Scenes()) {
        for (const Transform* root : scene->Roots()) {
            for (const Text* label : root->Object().FindAllInChildren<Text>(Search::ActiveOnly)) {
                if (IsVisible(*label)) labels.push_back(label);
            }
        }
    }
    return labels;
}

}  // namespace Testing
