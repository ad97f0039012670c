/*
 * Lays out the middle of the table: the marks on the cloth, the anchors for the places where cards
 * lie, two counters and the dust of a pass. AddBoard has to come first, since the other three
 * functions take its BoardView and hang their objects below the same board. OnTable turns the flat
 * points at the top into world positions, and a mark shares its point with the anchor over it, so
 * that both move together when the point changes.
 */
#include "scenes/table/BoardLook.h"

#include <utility>

#include "engine/assets/Assets.h"
#include "engine/effects/ParticleEmitter.h"
#include "scenes/kit/Layers.h"
#include "scenes/table/CardLook.h"
#include "scenes/table/TableSpace.h"
#include "ui/table/board/BoardView.h"
#include "ui/table/board/DeckInfoView.h"
#include "ui/table/board/PassView.h"
#include "ui/table/board/PileCardInfoView.h"
#include "ui/table/constants/TableConstants.h"

namespace Skerrow::Game::Scenes {
namespace {

using namespace TableSpace;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

constexpr Vector2 DeckPoint{-340, 125};
// GameScene.cpp writes this same point out again for the coins, so the two have to change
// together.
constexpr Vector2 PilePoint{0, 125};
constexpr Vector2 WastePoint{340, 125};
/// The revealed row floats over the tallest pile there can be.
constexpr Vector2 RevealPoint{0, -92};
constexpr float RevealHeight = 0.58f;
/// A counter covers the medallion on the back of a card.
constexpr float CounterSize = 122;

Engine::Transform& AddAnchor(GameObject& board, std::string name, Vector3 position, Quaternion rotation) {
    return board.AddChild(std::move(name)).Transform().SetPosition(position).SetRotation(rotation);
}

void AddMarking(GameObject& board, std::string name, std::string_view key, Vector2 point, float unit) {
    auto& marking = AddSprite(board, std::move(name), key, unit, TableOrder::Markings);
    marking.Transform().SetPosition(OnTable(point)).SetRotation(FaceUp());
}

// One burst of `count` puffs. The emitter does not play on its own when enabled, and its duration
// of 0.8 is just longer than the longest life of a puff, 0.75.
Engine::ParticleSettings Dust(int count) {
    return {.Pictures = {Engine::Assets::GetSprite("fx/puff")},
            .Colors = {Engine::Color::White, Palette::Paper, Engine::Color::FromHex(0xD5FFEF)},
            .Duration = 0.8f,
            .PlaysWhenEnabled = false,
            .Burst = count,
            .Area = {0.6f, 0.9f, 0},
            .Spread = 180,
            .Speed = {3.2f, 5},
            .Drag = 4.5f,
            .Lifetime = {0.45f, 0.75f},
            .Width = {0.28f, 0.5f},
            .EndScale = 0.4f,
            .Angle = {0, 360},
            .Spin = {-90, 90},
            .FadeOut = 0.6f};
}

}  // namespace

BoardView& AddBoard(GameObject& table) {
    GameObject& board = table.AddChild("Board");
    // A tenth larger than the scale that a card's art has on the field.
    constexpr float PlaceUnit = CardUnit * CardMovementConstants::FieldScale * 1.1f;
    AddMarking(board, "Emblem", "table/emblem", PilePoint, 0.0042f);
    AddMarking(board, "DeckPlace", "table/card-place", DeckPoint, PlaceUnit);
    AddMarking(board, "WastePlace", "table/card-place", WastePoint, PlaceUnit);

    // A thrown card twists by about half a turn, so the last throw must start upside down to be read.
    const Quaternion upsideDown = FaceUp() * Quaternion::Euler(0, 0, 180);
    // The half turn is the right-hand factor of the product, so it goes about the card's own z
    // axis and the face stays up.
    return board.AddComponent<BoardView>(BoardView::Anchors{
        .Deck = AddAnchor(board, "Deck", OnTable(DeckPoint), FaceDown()),
        .DiscardPile = AddAnchor(board, "Waste", OnTable(WastePoint), FaceDown()),
        .FieldPile = AddAnchor(board, "Pile", OnTable(PilePoint), FaceDown()),
        .OpenedPile = AddAnchor(board, "Reveal", OnTable(RevealPoint, RevealHeight), FaceUp()),
        .OpenedFieldPile = AddAnchor(board, "OpenedPile", OnTable(PilePoint), upsideDown),
    });
}

DeckInfoView& AddDeckInfo(BoardView& board) {
    // It is turned like the cards of the deck, so +z is up. During the deal it keeps clear of those that turn over.
    constexpr Vector3 WhileDealing{0, 0, 0.16f};
    constexpr Vector3 Afterwards{0, 0, 0.1f};
    GameObject& info = board.Object().AddChild("DeckInfo");
    // The counter is built at the dealing height, and the view gets the other offset, 0.06 nearer
    // to the deck, for later.
    return info.AddComponent<DeckInfoView>(AddCounter(info, WhileDealing, CounterSize), Afterwards);
}

PileCardInfoView& AddPileInfo(BoardView& board) {
    GameObject& info = board.Object().AddChild("PileInfo");
    return info.AddComponent<PileCardInfoView>(AddCounter(info, {0, 0.1f, -0.03f}, CounterSize));
}

PassView& AddPassDust(BoardView& board) {
    GameObject& dust = board.Object().AddChild("PassDust");
    dust.Transform().SetPosition(OnTable(WastePoint, 0.2f)).SetRotation(FaceUp());

    std::vector<Engine::Handle<Engine::ParticleEmitter>> clouds;
    // Each size of cloud is an emitter of its own below the same object, so all of them share its
    // place over the waste. The view receives them from the smallest to the largest.
    for (const int count : {9, 12, 15, 20}) {
        clouds.push_back(
            dust.AddChild("Cloud").AddComponent<Engine::ParticleEmitter>(Dust(count), SortingOrder::Effects));
    }
    return dust.AddComponent<PassView>(std::move(clouds));
}

}  // namespace Skerrow::Game::Scenes
