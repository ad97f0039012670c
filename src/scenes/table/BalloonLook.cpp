#include "scenes/table/BalloonLook.h"

#include "engine/assets/Assets.h"
#include "engine/scene/BoxCollider.h"
#include "scenes/table/TableSpace.h"
#include "ui/table/balloon/BoardBalloonView.h"
#include "ui/table/board/BoardView.h"

namespace Skerrow::Game::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vector3;

/// It floats this much nearer than the table, so that thrown cards pass under it.
constexpr float Lift = 1.8f;
constexpr float Unit = TableSpace::HoverUnit * 0.82f;
constexpr float TipToMiddle = 153 * Unit;
/// From the place that the balloon speaks of to the middle of the bubble.
constexpr Vector3 Middle{0, 0.28f + TipToMiddle, -Lift};

/// Shifts the bubble towards the middle of the table, so that it stays on the screen over the deck too.
class InwardLean : public Engine::Component {
private:
    void OnLateUpdate() override {
        constexpr float Share = 0.3f;
        Transform().SetLocalPosition(Middle - Vector3::Right * (Transform().Parent()->Position().X * Share));
    }
};

}  // namespace

const float MiniCardFontSize = 80 * Unit;

BoardBalloonView& AddBalloon(BoardView& board) {
    GameObject& balloon = board.Object().AddChild("Balloon");
    balloon.Transform().SetRotation(TableSpace::CameraRotation());
    balloon.AddComponent<Engine::BoxCollider>(Vector3{430, 216, 1} * Unit, Middle);

    GameObject& pivot = balloon.AddChild("Pivot");
    pivot.Transform().SetLocalPosition(Middle);
    pivot.AddComponent<InwardLean>();

    auto& bubble = AddSprite(pivot, "Bubble", "table/balloon-player", Unit, TableOrder::Balloon);
    bubble.Transform().SetLocalPosition({0, -TipToMiddle, 0});

    // The view steps its cards towards the camera; flattened, they stay on the bubble as it swings.
    GameObject& row = pivot.AddChild("Cards");
    row.Transform().SetLocalScale({1, 1, 0.1f});

    return balloon.AddComponent<BoardBalloonView>(BoardBalloonView::Look{
        .PivotTransform = pivot.Transform(),
        .BaseImage = bubble,
        .PlayerMoveSprite = bubble.Sprite(),
        .OpponentMoveSprite = Engine::Assets::GetSprite("table/balloon-opponent"),
        .CardRepresentationParent = row.Transform(),
        .MessageText = AddWorldLabel(pivot, "Message", 104 * Unit, 0, 360 * Unit).SetStyle(TextStyles::Gold),
        .Arc = {.Radius = 5, .Angle = 60, .MaxInterDistance = 90 * Unit},
    });
}

void BuildCardRepresentation(GameObject& card) {
    auto& picture = card.SetName("MiniCard").AddComponent<Engine::SpriteRenderer>("table/mini-card");
    picture.SetSize(picture.Sprite().Size * Unit);
    AddWorldLabel(card, "Rank", MiniCardFontSize, 0).Transform().SetLocalPosition({0, 0, -0.01f});
    card.AddComponent<CardRepresentationView>();
}

}  // namespace Skerrow::Game::Scenes
