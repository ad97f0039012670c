/*
 * Builds the object tree of a playing card and gathers the pictures of the faces. BuildCard adds
 * the collider, the shadows, the drawn body and the rank, and last the CardView, which needs the
 * body and the rank to exist. Depth within the card is counted in its thickness, and a smaller z
 * is nearer to the viewer of the face.
 */
#include "scenes/table/CardLook.h"

#include "engine/assets/Assets.h"
#include "engine/scene/BoxCollider.h"
#include "game/model/cards/GameRules.h"
#include "scenes/kit/Layers.h"
#include "scenes/table/CardRenderer.h"
#include "scenes/table/TableSpace.h"
#include "ui/table/cards/CardView.h"
#include "ui/table/shadows/CardShadowsView.h"

namespace Skerrow::Game::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Assets::GetSprite;

constexpr Vector2 CardSize = Vector2{240, 340} * CardUnit;
constexpr float Thickness = CardRenderer::Thickness;

Engine::Text& AddRank(GameObject& card) {
    Engine::Text& rank = AddWorldLabel(card, "Rank", 94 * CardUnit, TableOrder::Cards);
    // This comes to (-0.204, 0.348, -0.003). CardRenderer puts its halo at z -0.00225, so the
    // number is in front of it.
    rank.Transform().SetLocalPosition(Engine::WithZ(Vector2{-68, 116} * CardUnit, -Thickness));
    return rank;
}

void AddShadows(GameObject& card) {
    const Engine::Material soft{.Picture = GetSprite("table/shadow-flying")};
    GameObject& flying = card.AddChild("FlyingShadow").SetActive(false);
    auto& renderer = flying.AddComponent<Engine::MeshRenderer>(Engine::Mesh::Quad(soft.Picture.Size * CardUnit), soft,
                                                               TableOrder::Shadows);
    auto& flyingView = flying.AddComponent<CardShadowView>(renderer);

    GameObject& close = AddSprite(card, "CloseShadow", "table/shadow-close", CardUnit, TableOrder::Cards).Object();
    // One thickness behind the middle of the card and 0.012 to its left. Like the flying shadow,
    // it starts switched off.
    close.SetActive(false).Transform().SetLocalPosition({-4 * CardUnit, 0, Thickness});
    card.AddComponent<CardShadowsView>(flyingView, close);
}

}  // namespace

// The collider's object has no renderer, so the card stays tappable when the tutorial lifts those to another layer.
void BuildCard(GameObject& card) {
    card.SetName("Card").SetLayer(Layers::Cards());
    card.AddComponent<Engine::BoxCollider>(Engine::WithZ(CardSize, Thickness));
    AddShadows(card);
    auto& body = card.AddChild("Body").AddComponent<CardRenderer>(CardUnit, TableOrder::Cards);
    const std::vector<Engine::Handle<Engine::Text>> ranks{AddRank(card)};
    card.AddComponent<CardView>(body, ranks);
}

std::vector<Engine::Sprite> CardFaces() {
    std::vector<Engine::Sprite> faces;
    // A face has the same index here as its rank has in IncludedRanks. A rank added there also
    // needs a picture under the matching key.
    for (const Rank rank : GameRules::IncludedRanks) {
        faces.push_back(GetSprite("table/card-face-" + GameRules::RankToString(rank)));
    }
    return faces;
}

}  // namespace Skerrow::Game::Scenes
