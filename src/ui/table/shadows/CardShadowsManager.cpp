/*
 * Casts card shadows by moving mesh vertices. Initialize gathers the shadows and measures their
 * common mesh; Tick then projects the active ones, the four corners by ray and the vertices by
 * blending between those corners.
 */
#include "ui/table/shadows/CardShadowsManager.h"

#include "engine/di/Pool.h"
#include "engine/maths/Scalar.h"
#include "game/foundation/utilities/RaycastUtils.h"
#include "ui/table/cards/CardView.h"
#include "ui/table/shadows/CardShadowsView.h"
#include "ui/table/shadows/MainLight.h"

namespace Skerrow::Game::Views::Shadows {

using Engine::Lerp;
using Engine::Vector2;
using Engine::Vector3;

namespace {
/// Where a corner goes whose ray misses the table.
constexpr Vector3 OutOfSight{0, -1000, 0};
}  // namespace

// The light's direction is read once here, so turning the lamp later changes no shadow.
CardShadowsManager::CardShadowsManager(Engine::Pool<CardView>& pool, const MainLight& light)
    : _pool(pool), _lightDirection(light.Direction()) {}

void CardShadowsManager::Initialize() {
    for (const auto& view : _pool.IdleItems()) _shadowInfos.push_back(&view->CardShadowsView().ShadowInfo());
    if (_shadowInfos.empty()) return;

    const Engine::Mesh& mesh = _shadowInfos.front()->Mesh;
    const Vector2 min = mesh.LocalBounds().Min().Xy();
    const Vector2 max = mesh.LocalBounds().Max().Xy();
    _corners = {{{min.X, min.Y}, {min.X, max.Y}, {max.X, min.Y}, {max.X, max.Y}}};
    // With bounds from -1 to 1, a vertex at 0.5 becomes the share 0.75.
    for (const Engine::Vertex& vertex : mesh.Vertices) _points.push_back((vertex.Position.Xy() - min) / (max - min));
}

void CardShadowsManager::Tick() {
    for (ShadowInfo* shadow : _shadowInfos) {
        if (shadow->Active) Project(*shadow);
    }
}

void CardShadowsManager::Project(ShadowInfo& shadow) const {
    std::array<Vector3, 4> corners = _corners;
    for (Vector3& corner : corners) {
        // The rays are cast in world space, but vertices are stored in the shadow's own space,
        // hence the way there and back.
        const Engine::Ray ray{shadow.Transform.ToWorld(corner), _lightDirection};
        corner = shadow.Transform.ToLocal(RaycastUtils::RaycastToPoint(Plane, ray, OutOfSight));
    }

    // The mirroring keeps the shadow's front towards the light, whichever way up the card is.
    const bool litFromBehind = Engine::Dot(_lightDirection, shadow.Transform.Forward()) < 0;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        // A Y share of 0 lands on the edge of greatest Y, so height is flipped in both cases.
        // Flipping X as well makes a half turn, which keeps the winding; leaving X alone reverses
        // it.
        const float across = litFromBehind ? _points[i].X : 1 - _points[i].X;
        shadow.Mesh.Vertices[i].Position =
            Lerp(Lerp(corners[1], corners[3], across), Lerp(corners[0], corners[2], across), _points[i].Y);
    }
}

}  // namespace Skerrow::Game::Views::Shadows
