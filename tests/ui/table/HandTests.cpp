/*
 * Drives the player's hand by touch and checks what gets selected, which throws the button and the
 * rank selector allow, and how the cards, cloth, room and shadows look on screen. Touches go to
 * the screen points of cards and buttons, so layout and input are tested together. The layout
 * tests resize the window, step two frames and let the table settle before measuring, since
 * positions read earlier would belong to the old shape. Measurements project world corners through
 * the main camera into pixels, with y running upwards from the bottom edge.
 */
#include <optional>

#include <gmock/gmock.h>

#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/signals/GameSignals.h"
#include "support/game/TableFixture.h"
#include "ui/table/cards/CardViewsData.h"
#include "ui/table/constants/TableConstants.h"
#include "ui/table/controls/PutDownCardsView.h"
#include "ui/table/controls/RankSelectView.h"
#include "ui/table/hand/MyPlayerView.h"
#include "ui/table/shadows/CardShadowsManager.h"
#include "ui/table/shadows/CardShadowsView.h"

namespace Skerrow::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct HandTest : testing::Test, Testing::TableFixture {
    /// A press on the first card that goes on over the others.
    void DragOver(const Cards& cards) {
        Press(PointOf(cards.front()));
        // The first point is visited twice, by the press and by the first move, which must not
        // toggle that card again.
        for (const int card : cards) MoveTo(PointOf(card));
        Release();
    }

    PutDownCardsButtonState ButtonState() { return Resolve<PutDownCardsView>().State(); }
    std::string ClaimOnButton() { return Get("PutDown/Rank").GetComponent<Engine::Text>().Content(); }

    /// Where the corners of the card are seen, in pixels.
    static Engine::Rect ScreenBoundsOf(const CardView& view) {
        const Engine::Camera& camera = *Engine::Camera::FindMain();
        // The limits start inside out, so the first corner replaces both. Taking the extremes of
        // all four corners gives an upright box even for a card that is tilted or seen in
        // perspective.
        Engine::Vector2 min{1e9f, 1e9f};
        Engine::Vector2 max{-1e9f, -1e9f};
        const Engine::Bounds box = view.Object().GetComponent<Engine::BoxCollider>().Box();
        for (const float x : {box.Min().X, box.Max().X}) {
            for (const float y : {box.Min().Y, box.Max().Y}) {
                const Engine::Vector2 corner = camera.WorldToScreen(view.Transform().ToWorld({x, y, 0})).Xy();
                min = {std::min(min.X, corner.X), std::min(min.Y, corner.Y)};
                max = {std::max(max.X, corner.X), std::max(max.Y, corner.Y)};
            }
        }
        return Engine::Rect::Between(min, max);
    }

    /// Where the corners of the player's cards are seen, in pixels.
    Engine::Rect ScreenBoundsOfHand() {
        std::optional<Engine::Rect> hand;
        for (const CardView* view : Resolve<MyPlayerView>().CardViews()) {
            const Engine::Rect card = ScreenBoundsOf(*view);
            // The first card sets the box and the others widen it. Without the optional, an empty
            // starting box would drag the bounds to the origin. A hand with no cards gives an
            // empty box.
            hand = !hand ? card
                         : Engine::Rect::Between(
                               {std::min(hand->X, card.X), std::min(hand->Y, card.Y)},
                               {std::max(hand->Max().X, card.Max().X), std::max(hand->Max().Y, card.Max().Y)});
        }
        return hand.value_or(Engine::Rect{});
    }

    /// The player's name, in pixels, with the screen's y running upwards.
    Engine::Rect ScreenBoundsOfName() {
        const Engine::Camera& camera = *Engine::Camera::FindMain();
        const auto& name = Engine::RectTransform::Of(Get("PlayerName"));
        const Engine::Vector2 min = camera.WorldToScreen(name.WorldPoint(Engine::Anchor::BottomLeft)).Xy();
        const Engine::Vector2 max = camera.WorldToScreen(name.WorldPoint(Engine::Anchor::TopRight)).Xy();
        return Engine::Rect::Between(min, max);
    }

    /// How far the highest card under the player's name reaches into it, in pixels; below zero it stays clear.
    float OverlapWithName() {
        const Engine::Rect name = ScreenBoundsOfName();
        // If no card lies under the name, this stays far below zero and counts as clear. A card
        // whose top is at 300 under a name that starts at 310 gives -10.
        float overlap = -1e9f;
        for (const CardView* view : Resolve<MyPlayerView>().CardViews()) {
            const Engine::Rect card = ScreenBoundsOf(*view);
            // Cards wholly to the left or right of the name may stand higher than it without
            // touching it.
            if (card.Max().X < name.Min().X || card.Min().X > name.Max().X) continue;
            overlap = std::max(overlap, card.Max().Y - name.Min().Y);
        }
        return overlap;
    }
};

TEST_F(HandTest, ADragOverFiveCardsSelectsFourAndSaysSo) {
    Deal(Opener::Me);
    Drag(PointOf(101), PointOf(107), 40);
    // The path also crosses 107, which is left out because four are already selected.
    EXPECT_THAT(Selected(), ElementsAre(101, 102, 103, 105));
    StepSeconds(0.2);
    EXPECT_TRUE(FindText("SELECT MAX 4 CARDS"));
}

TEST_F(HandTest, TheFirstCardDecidesWhatADragDoesAndGoingBackUndoesIt) {
    Deal(Opener::Me);
    // Going back to 102 drops 103, the card the finger has just left.
    DragOver({101, 102, 103, 102});
    EXPECT_THAT(Selected(), ElementsAre(101, 102));

    // This card is already selected, so the press starts a gesture that deselects. The change
    // shows only on release, because until then it may still become a drag.
    Press(PointOf(101));
    EXPECT_THAT(Selected(), ElementsAre(101, 102)) << "a card stays selected under the finger";
    Release();
    EXPECT_THAT(Selected(), ElementsAre(102));

    TapCard(203);
    // It begins on a selected card and therefore only takes away: 102 and 203 go, and 103, which
    // was not selected, is not picked up on the way.
    DragOver({102, 103, 203});
    EXPECT_THAT(Selected(), IsEmpty());

    Drag(ScreenPointOf(Get("WastePlace")), PointOf(108));
    EXPECT_THAT(Selected(), IsEmpty()) << "a drag has to begin on a card";
}

TEST_F(HandTest, OnlyAShortPressIsATap) {
    Deal(Opener::Bot);
    const auto& taps = Record<CardViewClickedSignal>();
    Press(PointOf(101));
    // A quarter of a second is already too long for a tap.
    StepSeconds(0.25);
    Release();
    DragOver({102, 103});
    EXPECT_THAT(taps, IsEmpty());

    TapCard(108);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(&taps[0].CardView, &ViewOf(108));
}

TEST_F(HandTest, AButtonOverACardSelectsNothing) {
    Deal(Opener::Me);
    const auto& emojis = Record<EmojiRequestSignal>();
    Tap("ChatButton");
    StepSeconds(0.5);
    // Kept as a point, since the same spot is tapped again once the button has gone and the card
    // beneath is free.
    const Engine::Vector2 button = ScreenPointOf(Get("Choice8"));
    TapAt(button);
    EXPECT_EQ(emojis.size(), 1u);
    EXPECT_THAT(Selected(), IsEmpty());

    StepSeconds(0.5);
    TapAt(button);
    EXPECT_EQ(Selected().size(), 1u) << "there was a card under it";
}

TEST_F(HandTest, ARoundOpensWithACardAndARankThatThePlayerHolds) {
    Deal(Opener::Me);
    TapCard(107);
    // The player holds no four, so this rank cannot be chosen and the button goes on asking for
    // one. There is a five in the hand, so the next tap works.
    Tap("Rank4");
    EXPECT_EQ(ClaimOnButton(), "?");
    EXPECT_EQ(ButtonState(), PutDownCardsButtonState::Disabled);

    Tap("Rank5");
    EXPECT_EQ(ClaimOnButton(), "5");
    EXPECT_EQ(ButtonState(), PutDownCardsButtonState::Active);

    TapCard(202);
    CardView& thrown = ViewOf(107);
    // Throws what is already selected, a 7 and a 2, as fives. Opening a round with a bluff is
    // allowed as long as the player holds the claimed rank.
    Throw({}, 5);
    // 107 was tapped first but lies second: the throw follows the order of the hand and not the
    // order of the taps.
    EXPECT_THAT(Server().TableOf(PlayerId())->Pile(), ElementsAre(202, 107));
    EXPECT_EQ(Server().TableOf(PlayerId())->Rank(), 5);
    EXPECT_EQ(thrown.Location(), CardLocation::Pile);
    EXPECT_THAT(Selected(), IsEmpty());
    EXPECT_FALSE(Find("PutDown") || Find("RankSelector"));

    BotPlays(Move::Throw({104}, 0));
    // The rank stands for the whole round, so an answer needs no selector and the button already
    // shows the 5.
    EXPECT_EQ(ClaimOnButton(), "5");
    EXPECT_FALSE(Find("RankSelector"));
}

TEST_F(HandTest, HighlightLeavesOnlyItsRanksToChoose) {
    Deal(Opener::Me);
    auto& selector = Resolve<RankSelectView>();
    selector.Highlight(2, 3);
    // Rank 3 is tapped first, so a later tap that got through would replace it. The player holds a
    // 1 and a 5, which means that only the highlight can be keeping those two out.
    for (const char* button : {"Rank3", "Rank1", "Rank5"}) Tap(button);
    EXPECT_EQ(selector.SelectedRank(), Rank::Three);
    EXPECT_EQ(selector.GetButton(Rank::None), nullptr);
    EXPECT_EQ(selector.GetButton(Rank::Nine), nullptr);
}

TEST_F(HandTest, TheLastMoveIsSelectedForThePlayerAndABluffCannotBeOne) {
    MyHand = {101, 201, 301, 401, 102, 202, 302, 402, 103, 203};
    BotHand = {104};
    Deal(Opener::Me);
    Throw({101, 201, 301, 401}, 1);
    BotPlays(Move::Pass());
    Throw({102, 202, 302, 402}, 2);
    BotPlays(Move::Throw({104}, 0));

    Settle();
    // The claim on the table is still 2, so finishing with two threes would be a bluff. The cards
    // are refused but stay selected.
    DragOver({103, 203});
    Tap("PutDown");
    StepSeconds(0.3);
    EXPECT_TRUE(FindText("YOU CAN'T SKERROW TO FINISH!'"));
    EXPECT_THAT(Selected(), ElementsAre(103, 203));

    // Dragging over the selected cards again clears them, so the selection checked below has to
    // come from the game itself.
    DragOver({103, 203});
    Call();
    Settle();
    EXPECT_TRUE(FindText("FINISH"));
    EXPECT_FALSE(Find("RankSelector"));
    // The cards of a last move are fixed, and a tap does not take one out.
    TapCard(103);
    EXPECT_THAT(Selected(), ElementsAre(103, 203));
}

TEST_F(HandTest, EveryCardCanBeSelectedOnEveryShapeOfScreenAndInAWideWindow) {
    MyHand = {101, 201, 301, 102, 103, 104, 105, 106, 107, 108};
    BotHand = {};
    Deal(Opener::Me);
    for (const auto& [width, height] : {std::pair{540, 960}, {450, 1050}, {720, 960}, {1280, 720}}) {
        Host().Screen().Width = width;
        Host().Screen().Height = height;
        StepFrames(2);
        Settle();
        for (const int card : MyHand) {
            SCOPED_TRACE(testing::Message() << card << " at " << width << " x " << height);
            EXPECT_TRUE(Host().Screen().SafeArea().Contains(PointOf(card)));
            TapCard(card);
            EXPECT_THAT(Selected(), ElementsAre(card));
            // The second tap clears the selection, so that each card is tested alone.
            TapCard(card);
        }
    }
}

TEST_F(HandTest, TheWholeHandAndTheRimShowInAWideWindow) {
    Deal(Opener::Me);
    const auto shareOfHandInView = [&] {
        const Engine::Rect hand = ScreenBoundsOfHand();
        // The part of the hand's height that lies above the window's bottom edge: a hand from -50
        // to 150 shows 150 / 200, or three quarters.
        return (hand.Max().Y - std::max(hand.Min().Y, 0.0f)) / hand.Height;
    };
    const auto resize = [&](int width, int height) {
        Host().Screen().Width = width;
        Host().Screen().Height = height;
        StepFrames(2);
        Settle();
    };
    // As dealt, and the widest hand of the long game, which would spread over more than a phone's width.
    const Cards wideHand{101, 201, 301, 102, 202, 103, 203, 303, 403, 104,
                         204, 304, 404, 105, 205, 106, 206, 107, 207, 108};
    // The empty entry comes first and keeps the dealt hand, because a hand once replaced stays
    // replaced for the rest of the test.
    for (const std::optional<Cards>& held : {std::optional<Cards>{}, std::optional{wideHand}}) {
        if (held) HoldOnly(*held);
        // The lowest row of cards stands on the bottom edge even on the widest screen that the table is made for.
        resize(720, 960);
        // Measured anew for each hand, since the wide windows have to show as much of it as this
        // one does.
        const float usualShare = shareOfHandInView();
        for (const auto& [width, height] : {std::pair{1280, 720}, {2560, 1080}}) {
            resize(width, height);
            const Engine::Rect hand = ScreenBoundsOfHand();
            SCOPED_TRACE(testing::Message() << width << " x " << height << ", " << (held ? held->size() : 0)
                                            << " held: " << hand.Min().X << ".." << hand.Max().X);

            // Within the middle of the window that has the widest shape of a phone, 3:4, as on such a phone.
            const float middleWidth = 0.75f * static_cast<float>(height);
            const float left = (static_cast<float>(width) - middleWidth) / 2;
            EXPECT_GE(hand.Min().X, left + 0.02f * middleWidth);
            EXPECT_LE(hand.Max().X, left + 0.98f * middleWidth);
            EXPECT_LE(hand.Max().Y, height);
            EXPECT_NEAR(hand.Center().X, width / 2.0f, 0.005f * middleWidth);
            EXPECT_GE(shareOfHandInView(), usualShare - 0.01f);

            // The cloth fills the view from top to bottom, so that its rails, with the rim, lie at either end, and
            // its rounded ends, with the rest of the rim, lie inside the window.
            const auto& cloth = Get("Cloth").GetComponent<Engine::SpriteRenderer>();
            const Engine::Camera& camera = *Engine::Camera::FindMain();
            const auto seen = [&](Engine::Vector2 point) {
                // Takes a point in halves of the cloth's size: {0, 1} is the middle of its top
                // edge and {-1, 0} the middle of its left one.
                return camera.WorldToScreen(cloth.Transform().ToWorld(Engine::WithZ(point * cloth.Size() / 2, 0))).Xy();
            };
            EXPECT_NEAR(seen({0, 1}).Y, height, 1);
            EXPECT_NEAR(seen({0, -1}).Y, 0, 1);
            EXPECT_GE(seen({-1, 0}).X, 0);
            EXPECT_LE(seen({1, 0}).X, width);
        }
    }
}

TEST_F(HandTest, APhoneShapedTableDrawsNoRoomAndAWideWindowShowsItBesideTheCloth) {
    Deal(Opener::Me);
    auto& cloth = Get("Cloth").GetComponent<Engine::SpriteRenderer>();
    auto& room = Get("Room").GetComponent<Engine::SpriteRenderer>();
    const auto drawCalls = [&](bool withRoom) {
        room.SetEnabled(withRoom);
        // Taking the picture renders the table, so the count read next belongs to this state of
        // the room.
        Screenshot();
        return Engine::Graphics::Current().DrawCalls();
    };
    struct Window {
        int Width;
        int Height;
        bool IsBeyondTheCloth;  ///< Whether the cloth ends short of the window's edges.
    };
    for (const auto& [width, height, isBeyondTheCloth] :
         {Window{540, 960}, {540, 1260}, {540, 1400}, {720, 960}, {1000, 960}, {1280, 720, true}, {2560, 1080, true}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Host().Screen().Width = width;
        Host().Screen().Height = height;
        StepFrames(2);
        Settle();
        // The cloth covers the game's area, which is the whole window up to the widest phone. A window taller than
        // the tallest one has room above and below the game, where neither is drawn.
        const int withRoom = drawCalls(true);
        // This has to be the second of the two, as it leaves the room switched off for the bare
        // pixel below.
        const int withoutRoom = drawCalls(false);
        // The same as width / height <= 3 / 4, in whole numbers. 720 x 960 is exactly on the limit
        // and still counts as a phone, while 1000 x 960 is past it.
        if (width * 4 <= height * 3) {
            EXPECT_EQ(withRoom, withoutRoom);
            continue;
        }
        EXPECT_GT(withRoom, withoutRoom);
        // Just beyond the widest phone the cloth still reaches the window's edges, and hides the room there.
        cloth.SetEnabled(isBeyondTheCloth);
        // Close to the left edge at half height, where a wide window shows the room. The room is
        // off here, so the pixel must change once it is switched on.
        const Engine::Bitmap::Pixel bare = Screenshot().At(4, height / 2);
        room.SetEnabled(true);
        EXPECT_NE(Screenshot().At(4, height / 2), bare);
        // Both renderers are on again before the next window is measured.
        cloth.SetEnabled(true);
    }
}

struct HandShapeTest : HandTest, testing::WithParamInterface<Testing::TableFixture::Cards> {};

TEST_P(HandShapeTest, StaysCentredAndInsideTheWindowOnEveryShapeOfScreen) {
    Deal(Opener::Me);
    HoldOnly(GetParam());
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {720, 960}}) {
        Host().Screen().Width = width;
        Host().Screen().Height = height;
        StepFrames(2);
        Settle();
        const Engine::Rect hand = ScreenBoundsOfHand();
        SCOPED_TRACE(testing::Message() << width << " x " << height << ": " << hand.Min().X << ".." << hand.Max().X);
        // Clear of the sides by a little, so that no card seems to lean on them.
        EXPECT_GE(hand.Min().X, 0.02f * width);
        EXPECT_LE(hand.Max().X, 0.98f * width);
        EXPECT_LE(hand.Max().Y, height);
        EXPECT_NEAR(hand.Center().X, width / 2.0f, 0.005f * width);
        EXPECT_LT(OverlapWithName(), 0);
    }
}

/// Every size, once filled from the lowest rank up and once from the highest down, so that the tallest stacks stand
/// at either end; a full stack at one end with a single card of every other rank; the hand of the long game.
std::vector<Testing::TableFixture::Cards> HandShapes() {
    std::vector<Testing::TableFixture::Cards> hands;
    for (const bool lowestFirst : {true, false}) {
        for (int count = 1; count <= 32; ++count) {
            Testing::TableFixture::Cards& hand = hands.emplace_back();
            for (int index = 0; index < count; ++index) {
                // Four cards of a rank in turn, then the next rank. Index 5 gives 202 when filling
                // from the lowest and 207 when filling from the highest.
                hand.push_back((index % 4 + 1) * 100 + (lowestFirst ? 1 + index / 4 : 8 - index / 4));
            }
        }
    }
    hands.push_back({101, 201, 301, 401, 102, 103, 104, 105, 106, 107, 108});
    hands.push_back({101, 102, 103, 104, 105, 106, 107, 108, 208, 308, 408});
    hands.push_back(
        {101, 201, 301, 102, 202, 103, 203, 303, 403, 104, 204, 304, 404, 105, 205, 106, 206, 107, 207, 108});
    return hands;
}

// Two directions of 32 sizes and three special hands make 67 runs, each over three screen shapes.
INSTANTIATE_TEST_SUITE_P(Hands, HandShapeTest, testing::ValuesIn(HandShapes()));

TEST_F(HandTest, ACardKeepsItsPictureForARankThatHasNone) {
    Deal(Opener::Me);
    CardView& view = ViewOf(108);
    const auto picture = [&] { return view.Renderer().ShownMaterial(CardViewConstants::FaceMaterialIndex).Picture; };
    const Engine::Sprite eight = picture();
    // None of these ends in a rank from 1 to 8, so the card has no new face to show and must keep
    // the eight.
    for (const int wireValue : {0, 109, 199, -5}) {
        NetworkUtils::SetCard(*view.Card(), wireValue);
        EXPECT_EQ(picture(), eight) << wireValue;
    }
    // A valid card does change the picture, which shows that the checks above were not passing on
    // a view that ignores its card.
    NetworkUtils::SetCard(*view.Card(), 301);
    EXPECT_NE(picture(), eight);
}

TEST_F(HandTest, AThrownCardCastsItsShadowOnTheTableOnlyWhileItFlies) {
    Deal(Opener::Me);
    CardView& card = ViewOf(108);
    const ShadowInfo& shadow = card.CardShadowsView().ShadowInfo();
    EXPECT_FALSE(shadow.Active);

    Throw({108}, 8);
    // Long enough for the card to have left the hand and short enough for it still to be in the
    // air.
    StepSeconds(0.8);
    ASSERT_TRUE(shadow.Active);
    for (const Engine::Vertex& vertex : shadow.Mesh.Vertices) {
        // The shadow is flattened onto the table, so every vertex must lie at the plane's height,
        // whatever the card's own height.
        EXPECT_NEAR(shadow.Transform.ToWorld(vertex.Position).Y, CardShadowsManager::Plane.Point.Y, 1e-3);
    }

    Settle();
    EXPECT_FALSE(shadow.Active);
    EXPECT_LT(Engine::Distance(card.Transform().Position(), card.LocationInfo.Location().Position), 1e-3);
    // The card's forward axis points away from its face, so pointing up means that the face is on
    // the table.
    EXPECT_GT(card.Transform().Forward().Y, 0.99f) << "it lies face down";
}

}  // namespace
}  // namespace Skerrow::Game
