/*
 * Builds one scene holding a fan of cards, a deck, two loose tilted cards, a particle shower and a
 * canvas with text and buttons, then checks how cheaply it is drawn. AddTable places the world
 * objects and AddPanels the canvas, which is tied to the same camera. The driver then draws a few
 * frames, the draw calls are read, and a screenshot is saved for the eye. The test ends by
 * checking that nothing logged an error.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"
#include "support/driver/Driver.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr Color Ink = Color::FromHex(0x1F2547);
constexpr TextStyle Outlined{.Outline = Ink, .OutlineWidth = 0.1f, .Drop = 0.05f};

Material CardSide(const std::string& key) {
    return {.Picture = Assets::GetSprite(key), .Blend = Blend::Opaque, .OneSided = true};
}

GameObject& AddCard(GameObject& table, int rank, Vector3 position, Vector3 angles) {
    GameObject& card = table.AddChild("Card");
    card.Transform().SetLocalPosition(position).SetLocalEulerAngles(angles);
    const std::vector sides{CardSide("table/card-back"), CardSide("table/card-face-" + std::to_string(rank))};
    card.AddComponent<MeshRenderer>(Mesh::TwoFaced({2.48f, 3.48f}, 0.01f), sides);
    auto& label = Ui::AddWorldText(card, "Rank", std::to_string(rank), 0.9f, Outlined);
    // The camera looks along +z from z = -25, so -0.01 lifts the rank just off the near side of an
    // unturned card.
    label.Transform().SetLocalPosition({-0.7f, 1.15f, -0.01f});
    return card;
}

void AddTable(GameObject& table) {
    table.AddChild("Surface")
        .AddComponent<SpriteRenderer>("table/surface", -1)
        .Transform()
        .SetLocalPosition({0, 0, 0.5f});
    for (int i = 0; i < 8; ++i) {
        // The hand fans from 21 down to -21 degrees on a circle of radius 8 around (0, -12), and
        // each card lies 0.04 nearer the camera than the one before.
        const float angle = 21 - i * 6.0f;
        const Vector3 place = Quaternion::Euler(0, 0, angle) * Vector3{0, 8, -i * 0.04f} + Vector3{0, -12, -1};
        GameObject& shadow = AddCard(table, i + 1, place, {0, 0, angle}).AddChild("Shadow");
        // Half of the 0.04 step between cards, so a shadow falls between its own card and the one
        // behind it.
        shadow.AddComponent<SpriteRenderer>("table/shadow-close").Transform().SetLocalPosition({0, 0, 0.02f});
    }
    // The deck is 22 cards turned by 180 degrees, 0.02 apart, whose tilt cycles through 8, 11 and
    // 14 degrees.
    for (int i = 0; i < 22; ++i) AddCard(table, 1, {-2.8f, 1, -i * 0.02f}, {0, 180, 8.0f + i % 3 * 3});
    AddCard(table, 5, {0, 0.8f, -2}, {35, 40, 10});
    AddCard(table, 3, {2.6f, 0.8f, -2}, {-50, 200, -20});

    GameObject& sparks = table.AddChild("Sparks");
    sparks.Transform().SetLocalPosition({0, -1.5f, -4});
    sparks.AddComponent<ParticleEmitter>(ParticleSettings{
        .Pictures = {Assets::GetSprite("icon/coin"), Assets::GetSprite("icon/star")},
        .Looping = true,
        .Prewarmed = true,
        .Rate = 18,
        .Spread = 60,
        .Speed = {3, 6},
        .Gravity = {0, -5, 0},
        .Lifetime = 1.2f,
        .Width = {0.25f, 0.6f},
        .Spin = {-200, 200},
    });
}

void AddPanels(Canvas& canvas) {
    auto& panel = Ui::AddImage(canvas, "Panel", "ui/panel", Place::Center({940, 520}, {0, 660}));
    Ui::AddText(panel, "Title", "YOUR TURN", 110, Outlined, Place::Center({800, 130}, {0, 150}));
    Ui::AddParagraph(panel, "Body",
                     "Put down up to <color=#F2545B>four</color> cards and win 250 <sprite name=\"CoinIcon\">", 44,
                     {.Fill = Ink}, Place::Center({600, 240}, {0, -40}));
    for (const auto& [caption, x] : {std::pair{"PLAY", -250.0f}, {"PASS", 250.0f}}) {
        auto& button = Ui::AddButton(canvas, caption, x < 0 ? "ui/button-go" : "ui/button-warn",
                                     Place::Center({440, 160}, {x, -820}));
        Ui::AddText(button, "Caption", caption, 70, Outlined);
    }
}

// The picture, screenshots/showcase.png in the build folder, is there to be looked at.
TEST(Showcase, ATableOfCardsPanelsTextAndParticlesTakesFewDrawCalls) {
    Driver driver;
    auto& camera = driver.AddComponent<Camera>().SetFieldOfView(40);
    camera.Transform().SetPosition({0, 0, -25});
    AddTable(driver.AddObject("Table"));
    AddPanels(Ui::AddCanvas(driver.AddObject("Ui"), "Canvas", camera));
    driver.App().SetDrawing(true);
    driver.StepFrames(3);
    // There are 32 cards alone, so at most 12 calls can hold only if many objects share a call.
    // More than one call rules out an empty picture.
    EXPECT_THAT(Graphics::Current().DrawCalls(), testing::AllOf(testing::Gt(1), testing::Le(12)));

    driver.SaveScreenshot("showcase");
    EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
