#include "scenes/table/HandLooks.h"

#include "scenes/table/TableSpace.h"
#include "ui/table/hand/MyPlayerView.h"
#include "ui/table/hand/OpponentView.h"
#include "ui/table/hand/PlayerRadiallyPlacedListWidthAdapter.h"
#include "ui/table/plates/OpponentCardInfoView.h"
#include "ui/table/shadows/DropShadowViews.h"

namespace Skerrow::Game::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vector3;

constexpr FanShape PlayerFan{.Angle = 20.5f, .Radius = 8.5f, .MaxInterCardDistance = 0.56f};
/// The share of the screen's width that the player's cards leave free at either side.
constexpr float PlayerFanMargin = 0.03f;

/// Its arc is upside down, so the angle is mirrored to run from left to right again. All its cards lie in one plane:
/// each is turned a little past its back, like the slat of a blind, to lie over the one before.
constexpr FanShape OpponentFan{
    .Angle = -34, .Radius = 5.5f, .MaxInterCardDistance = 0.3f, .PerCardRotationOffset = {0, 185, 0}};

void AddDropShadow(GameObject& hand, Vector3 position) {
    constexpr float SoftMargin = 1.4f;
    GameObject& shadow = hand.AddChild("DropShadow");
    shadow.Transform().SetLocalPosition(position);
    shadow.AddComponent<Engine::SpriteRenderer>("table/shadow-hand", TableOrder::Shadows).SetSize({1, 1.6f});
    shadow.AddComponent<PlayerDropShadowView>(SoftMargin);
}

}  // namespace

MyPlayerView& AddPlayerHand(GameObject& table) {
    GameObject& hand = table.AddChild("PlayerHand");
    hand.Transform().SetRotation(TableSpace::CameraRotation());
    auto& view = hand.AddComponent<MyPlayerView>(PlayerFan);
    hand.AddComponent<PlayerRadiallyPlacedListWidthAdapter>(TableSpace::DesignSize.X / TableSpace::DesignSize.Y,
                                                            PlayerFanMargin);
    AddDropShadow(hand, {0, 0, 0.3f});
    return view;
}

OpponentView& AddOpponentHand(GameObject& table) {
    GameObject& hand = table.AddChild("OpponentHand");
    hand.Transform().SetRotation(TableSpace::CameraRotation() * Engine::Quaternion::Euler(0, 0, 180));
    AddDropShadow(hand, {0, 0.02f, 0.2f});
    return hand.AddComponent<OpponentView>(OpponentFan);
}

OpponentCardInfoView& AddOpponentCardInfo(GameObject& table) {
    GameObject& info = table.AddChild("OpponentCardInfo");
    info.Transform().SetRotation(TableSpace::CameraRotation());
    return info.AddComponent<OpponentCardInfoView>(AddCounter(info, {0, 0, -0.05f}, 100));
}

}  // namespace Skerrow::Game::Scenes
