#include "scenes/table/CardLook.h"

#include "engine/assets/Assets.h"
#include "engine/scene/BoxCollider.h"
#include "game/model/cards/GameRules.h"
#include "scenes/kit/Layers.h"
#include "scenes/table/TableSpace.h"
#include "ui/table/cards/CardView.h"
#include "ui/table/shadows/CardShadowsView.h"

namespace Skerrow::Game::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Assets::GetSprite;

constexpr Vector2 CardSize = Vector2{240, 340} * CardUnit;
/// Neighbours in the fan come as close as 0.01, and all that belongs to a card has to fit in between.
constexpr float Thickness = 0.003f;

/// The side, the face and the back. The side is a lip that peeps out under the lower edge.
Engine::Mesh CardMesh(Vector2 size) {
    constexpr float LipShare = 0.12f;
    constexpr float LipDrop = 5 * CardUnit;

    Engine::Mesh mesh = Engine::Mesh::TwoFaced(size, Thickness);
    const auto first = static_cast<std::uint16_t>(mesh.Vertices.size());
    Engine::Mesh lip = Engine::Mesh::Quad(size);
    for (Engine::Vertex vertex : lip.Vertices) {
        vertex.Uv.Y *= LipShare;
        vertex.Position.Y = (vertex.Uv.Y - 0.5f) * size.Y - LipDrop;
        mesh.Vertices.push_back(vertex);
    }
    for (std::uint16_t& corner : lip.Parts[0]) corner += first;
    mesh.Parts = {lip.Parts[0], mesh.Parts[1], mesh.Parts[0]};
    return mesh;
}

Engine::MeshRenderer& AddBody(GameObject& card) {
    const Engine::Material side{.Picture = GetSprite("table/card-edge"), .Blend = Engine::Blend::Opaque};
    const Engine::Material back{.Picture = GetSprite("table/card-back"), .Blend = side.Blend, .OneSided = true};
    return card.AddChild("Body").AddComponent<Engine::MeshRenderer>(CardMesh(back.Picture.Size * CardUnit),
                                                                    std::vector{side, back, back}, TableOrder::Cards);
}

Engine::Text& AddRank(GameObject& card) {
    Engine::Text& rank = AddWorldLabel(card, "Rank", 100 * CardUnit, TableOrder::Cards);
    rank.Transform().SetLocalPosition(Engine::WithZ(Vector2{-68, 114} * CardUnit, -Thickness));
    return rank;
}

void AddShadows(GameObject& card) {
    const Engine::Material soft{.Picture = GetSprite("table/shadow-flying")};
    GameObject& flying = card.AddChild("FlyingShadow").SetActive(false);
    auto& renderer = flying.AddComponent<Engine::MeshRenderer>(Engine::Mesh::Quad(soft.Picture.Size * CardUnit), soft,
                                                               TableOrder::Shadows);
    auto& flyingView = flying.AddComponent<CardShadowView>(renderer);

    GameObject& close = AddSprite(card, "CloseShadow", "table/shadow-close", CardUnit, TableOrder::Cards).Object();
    close.SetActive(false).Transform().SetLocalPosition({-4 * CardUnit, 0, Thickness});
    card.AddComponent<CardShadowsView>(flyingView, close);
}

}  // namespace

// The collider's object has no renderer, so the card stays tappable when the tutorial lifts those to another layer.
void BuildCard(GameObject& card) {
    card.SetName("Card").SetLayer(Layers::Cards());
    card.AddComponent<Engine::BoxCollider>(Engine::WithZ(CardSize, Thickness));
    AddShadows(card);
    Engine::MeshRenderer& body = AddBody(card);
    const std::vector<Engine::Handle<Engine::Text>> ranks{AddRank(card)};
    card.AddComponent<CardView>(body, ranks);
}

std::vector<Engine::Sprite> CardFaces() {
    std::vector<Engine::Sprite> faces;
    for (const Rank rank : GameRules::IncludedRanks) {
        faces.push_back(GetSprite("table/card-face-" + GameRules::RankToString(rank)));
    }
    return faces;
}

}  // namespace Skerrow::Game::Scenes
