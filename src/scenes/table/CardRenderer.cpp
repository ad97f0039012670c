/*
 * Draws a card as three parts of one mesh, then a halo whose strength follows the colour in the
 * face's tint. Draw uses one index for both the material and the triangles, so CardMaterials and
 * CardMesh have to keep the same order: side, face, back.
 */
#include "scenes/table/CardRenderer.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/maths/Scalar.h"
#include "engine/render/DrawList.h"
#include "ui/table/constants/TableConstants.h"

namespace Skerrow::Game::Scenes {
namespace {

using Engine::Vector2;
using Engine::Assets::GetSprite;
using Views::Constants::CardViewConstants::FaceMaterialIndex;
using Views::Constants::CardViewConstants::SideMaterialIndex;

constexpr std::size_t BackMaterialIndex = 2;
constexpr float TintShareOfFace = 0.3f;

std::vector<Engine::Material> CardMaterials() {
    const Engine::Material side{.Picture = GetSprite("table/card-edge"), .Blend = Engine::Blend::Opaque};
    const Engine::Material back{.Picture = GetSprite("table/card-back"), .Blend = side.Blend, .OneSided = true};
    // The face starts with the picture of the back, until it is given another material.
    return {side, back, back};
}

/// The side is a lip that peeps out under the lower edge.
Engine::Mesh CardMesh(Vector2 size, float lipDrop) {
    constexpr float LipShare = 0.12f;

    Engine::Mesh mesh = Engine::Mesh::TwoFaced(size, CardRenderer::Thickness);
    // Taken before the lip's vertices are appended. Without this offset the lip's triangles would
    // use the corners of the two faces.
    const auto first = static_cast<std::uint16_t>(mesh.Vertices.size());
    Engine::Mesh lip = Engine::Mesh::Quad(size);
    for (Engine::Vertex vertex : lip.Vertices) {
        vertex.Uv.Y *= LipShare;
        // This reads the Uv that was just shortened, so the slice of the picture is not stretched.
        // For a card 340 high and a drop of 5, Uv 0 gives -175, and Uv 1, now 0.12, gives -134.2.
        vertex.Position.Y = (vertex.Uv.Y - 0.5f) * size.Y - lipDrop;
        mesh.Vertices.push_back(vertex);
    }
    for (std::uint16_t& corner : lip.Parts[0]) corner += first;
    mesh.Parts = {lip.Parts[0], mesh.Parts[1], mesh.Parts[0]};
    return mesh;
}

}  // namespace

// The base comes first because the mesh takes its size from a material, and `_halo` has to be
// declared before `_haloArea`, which reads it.
CardRenderer::CardRenderer(float unit, int sortingOrder)
    : SurfaceRenderer(CardMaterials(), sortingOrder),
      _mesh(CardMesh(Material().Picture.Size * unit, 5 * unit)),
      _halo{.Picture = GetSprite("table/card-halo")},
      _haloArea(Engine::Rect::Between(_halo.Picture.Size * -unit / 2, _halo.Picture.Size * unit / 2)) {}

void CardRenderer::Draw(Engine::DrawList& list) {
    Engine::Material face = ShownMaterial(FaceMaterialIndex);
    // With a braced list, minmax returns copies, so `strongest` still holds the old value for the
    // halo after the face's tint is replaced. A tint of (1, 0.5, 0.5) gives a face of (1, 0.85,
    // 0.85) and a halo of alpha 0.5. White or grey gives no halo.
    const auto [weakest, strongest] = std::minmax({face.Tint.R, face.Tint.G, face.Tint.B});
    face.Tint = Engine::Lerp(Engine::Color{strongest, strongest, strongest}, face.Tint, TintShareOfFace);

    DrawPart(list, SideMaterialIndex, ShownMaterial(SideMaterialIndex));
    DrawPart(list, FaceMaterialIndex, face);
    DrawPart(list, BackMaterialIndex, ShownMaterial(BackMaterialIndex));

    _halo.Tint.A = strongest - weakest;
    if (_halo.Tint.A == 0) return;
    list.SetTransform(Transform().LocalToWorld() * Engine::Matrix::Compose({0, 0, -Thickness * 0.75f}));
    list.AddRect(_halo, _haloArea);
}

void CardRenderer::DrawPart(Engine::DrawList& list, std::size_t part, const Engine::Material& material) const {
    list.AddTriangles(material, _mesh.Vertices, _mesh.Parts[part]);
}

}  // namespace Skerrow::Game::Scenes
