/*
 * Assembles the whole table scene and returns references to its parts. The stage comes first, with
 * its cameras, light, canvas and table object; then the views in the world, the layout that fits
 * them to the window, and the interface on the canvas. The world and the interface are separate
 * trees, joined at the end where the player's hand is told to keep below the name plate. The steps
 * pass their results on as structs, so their order follows from what each one needs.
 */
#include "scenes/table/GameScene.h"

#include "engine/scene/Camera.h"
#include "scenes/kit/Kit.h"
#include "scenes/shared/PointingHand.h"
#include "scenes/table/BalloonLook.h"
#include "scenes/table/BoardLook.h"
#include "scenes/table/ChatLook.h"
#include "scenes/table/ControlLooks.h"
#include "scenes/table/HandLooks.h"
#include "scenes/table/MeterLook.h"
#include "scenes/table/PlateLooks.h"
#include "scenes/table/TableLayout.h"
#include "scenes/table/TableSpace.h"
#include "ui/table/hand/MyPlayerView.h"
#include "ui/table/hand/PlayerRadiallyPlacedListWidthAdapter.h"
#include "ui/table/meter/SkerrowMeterView.h"
#include "ui/table/shadows/MainLight.h"

namespace Skerrow::Game::Scenes {
namespace {

using Engine::Camera;
using Engine::GameObject;

constexpr float NearClip = 1;
constexpr float FarClip = 40;
/// Nearer than any card comes.
constexpr float CanvasDistance = 2;

// Both cameras get the same pose and clip range here, so a point on the table is at the same place
// in either picture.
Camera& AddCamera(Engine::Scene& scene, std::string name, int order, Engine::LayerMask layers) {
    GameObject& object = scene.AddObject(std::move(name));
    object.Transform().SetPosition(TableSpace::CameraPosition()).SetRotation(TableSpace::CameraRotation());
    return object.AddComponent<Camera>().SetOrder(order).SetLayers(layers).SetClipRange(NearClip, FarClip);
}

TableStage BuildStage(Engine::Scene& scene) {
    // Cards have a layer of their own, so the table's camera has to name it besides the default
    // one.
    const Engine::LayerMask tableLayers = Engine::LayerMask(Engine::Layer::Default).With(Layers::Cards());
    Camera& camera = AddCamera(scene, "TableCamera", CameraOrder::World, tableLayers);
    camera.MarkAsMain().SetClearColor(Palette::Felt);
    // It takes no layers of the world and is there for the canvas. It clears only the depth, which
    // keeps the table's picture behind the interface while nothing on the table can hide it.
    Camera& front = AddCamera(scene, "FrontCamera", CameraOrder::Interface, {});
    front.SetClearMode(Engine::ClearMode::DepthOnly);

    GameObject& light = scene.AddObject("Light");
    light.Transform().SetRotation(Engine::Quaternion::Facing({0.15f, -1, -0.1f}));

    // The distance has to stay between NearClip and FarClip, or the canvas would be cut away.
    Engine::Canvas& canvas = Ui::AddCanvas(front, "TableCanvas", front).SetDistance(CanvasDistance);
    canvas.SetSortingOrder(SortingOrder::OverCanvas);
    return {camera, light.AddComponent<MainLight>(), canvas, scene.AddObject("Table")};
}

TableViews BuildViews(GameObject& table) {
    // Built before the list, because five of the views below are attached to it.
    BoardView& board = AddBoard(table);
    return {
        .Board = board,
        .DeckInfo = AddDeckInfo(board),
        .PileInfo = AddPileInfo(board),
        .Pass = AddPassDust(board),
        .Balloon = AddBalloon(board),
        .Meter = AddMeter(table),
        .PlayerHand = AddPlayerHand(table),
        .OpponentHand = AddOpponentHand(table),
        .OpponentCardInfo = AddOpponentCardInfo(table),
        .Coins = AddGameCoins(table, TableSpace::OnTable({0, 125}, 0.7f)),
    };
}

TableInterface BuildInterface(Engine::Canvas& canvas, std::string_view opponentPortrait) {
    // Built ahead of the list, since four of its entries come from this one result.
    const PlayerPlates plates = AddPlayerPlates(canvas, opponentPortrait);
    AddLaggingView(canvas, Place::At(Anchor::TopRight, {-40, -40}, {110, 110}));
    // Braces are evaluated from top to bottom, so this is also the order in which the views are
    // added to the canvas. The names have to follow the order of the fields in TableInterface.
    return {
        .Plates = plates.Root,
        .Timer = plates.Timer,
        .LowerDisplay = plates.LowerDisplay,
        .PlayerName = plates.PlayerName,
        .RankSelector = AddRankSelector(canvas),
        .PutDownButton = AddPutDownButton(canvas),
        .Tooltip = Kit::AddTooltip(canvas, {.TailAt = 0.33f, .MaxTextWidth = 710}),
        .PointingHand = AddPointingHand(canvas, "HintHand"),
        .Chat = AddChat(canvas),
        .Items = AddItemViews(canvas),
        .FancyMessage = AddFancyMidScreenMessage(canvas),
        .Message = AddMidScreenMessage(canvas),
        .Result = AddGameOverResult(canvas),
        .Loading = AddLoadingTexture(canvas),
        .ReconnectPopup = AddReconnectPopup(canvas),
        .Reconnecting = AddReconnectText(canvas),
    };
}

void AddLayout(const TableStage& stage, const TableViews& views) {
    // Both go on beyond the game's area, so that a wide window shows the table's ends in the room. The cloth covers
    // the area, so the room is drawn only beside it, and not at all where the window is the game's shape.
    Engine::SpriteRenderer& cloth = AddSprite(stage.Camera, "Cloth", "table/surface", 1, SortingOrder::Backdrop);
    // One step below the cloth in the sorting order, so the cloth covers it where they overlap.
    Engine::SpriteRenderer& room = AddSprite(stage.Camera, "Room", "table/room", 1, SortingOrder::Backdrop - 1);
    cloth.SetBackdrop(true);
    room.SetBackdrop(Engine::Backdrop::Beside);
    // The layout gets both cameras, the second by way of the canvas, so that the table and the
    // interface stay in step. The adapter is looked up on the meter's object, so AddMeter has to
    // have put one there.
    stage.Table.AddComponent<TableLayout>(TableLayout::Parts{
        .Cameras = {&stage.Camera, stage.Canvas.Camera()},
        .Backdrop = cloth,
        .Room = room,
        .PlayerHand = views.PlayerHand,
        .OpponentHand = views.OpponentHand,
        .OpponentCardInfo = views.OpponentCardInfo,
        .Meter = views.Meter.Object().GetComponent<ViewportAdapter>(),
    });
    // The canvas is fitted once the layout has its cameras, and before BuildInterface adds
    // anything to it.
    stage.Canvas.Fit();
}

}  // namespace

GameScene BuildGameScene(Engine::Scene& scene, std::string_view opponentPortrait) {
    const TableStage stage = BuildStage(scene);
    const TableViews views = BuildViews(stage.Table);
    AddLayout(stage, views);
    const TableInterface ui = BuildInterface(stage.Canvas, opponentPortrait);
    // This has to wait for both sides: the hand comes from BuildViews and the name from
    // BuildInterface. It also relies on AddPlayerHand having put the adapter on the hand's object.
    views.PlayerHand.Object().GetComponent<Views::Players::PlayerRadiallyPlacedListWidthAdapter>().KeepBelow(
        ui.PlayerName);
    return {stage, views, ui};
}

}  // namespace Skerrow::Game::Scenes
