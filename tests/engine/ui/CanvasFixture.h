#pragma once

#include <gmock/gmock.h>

#include "engine/ui/Ui.h"
#include "support/driver/Driver.h"

namespace Testing {

/// A canvas of 1080 x 1920 units on a screen of 540 x 960 pixels.
class CanvasFixture : public testing::Test {
protected:
    ~CanvasFixture() override { EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty()); }

    /// The screen point of a point of the canvas, counted from its middle.
    static Engine::Vector2 Pixel(float x, float y) { return {270 + x / 2, 480 + y / 2}; }

    /// What a widget covers, from the middle of the canvas.
    Engine::Rect Covered(const Engine::Component& widget) const {
        const auto& rect = widget.Object().GetComponent<Engine::RectTransform>();
        const auto corner = [&](Engine::Anchor at) { return canvas.Transform().ToLocal(rect.WorldPoint(at)).Xy(); };
        return Engine::Rect::Between(corner(Engine::Anchor::BottomLeft), corner(Engine::Anchor::TopRight));
    }

    Driver driver;
    Engine::Camera& camera = driver.AddObject("Camera").AddComponent<Engine::Camera>();
    Engine::Canvas& canvas = Engine::Ui::AddCanvas(driver.AddObject("Interface"), "Canvas", camera);
};

MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << "which is " << arg.X << ", " << arg.Y << ", " << arg.Width << " x " << arg.Height;
    const auto near = [](float actual, double expected) { return std::abs(actual - expected) < 0.05; };
    return near(arg.X, x) && near(arg.Y, y) && near(arg.Width, width) && near(arg.Height, height);
}

}  // namespace Testing
