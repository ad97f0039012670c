/*
 * Sets up a small screen with one camera, on which tests place coloured squares or other
 * components and read back single pixels. Colours pass through PaintBitmap into sprites, the
 * driver draws them, and PixelAt turns a point of the world into a pixel that Shows can compare
 * with a colour.
 */
#pragma once

#include <cstdlib>
#include <memory>

#include <gmock/gmock.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "support/driver/Driver.h"

namespace Testing {

inline constexpr Engine::Color Red{1, 0, 0};
inline constexpr Engine::Color Green{0, 1, 0};
inline constexpr Engine::Color Blue{0, 0, 1};

// Compares within 3 steps of 255 and leaves alpha out: a channel of 0.5 is 127.5, so bytes 125 to
// 130 match.
MATCHER_P(Shows, colour, "") {
    const auto near = [](int byte, float channel) { return std::abs(byte - channel * 255) <= 3; };
    return near(arg.R, colour.R) && near(arg.G, colour.G) && near(arg.B, colour.B);
}

template <class Painter>
Engine::Bitmap PaintBitmap(int width, int height, Painter colourAt) {
    Engine::Bitmap bitmap{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Engine::Color colour = colourAt(x, y);
            for (const float channel : {colour.R, colour.G, colour.B, colour.A}) bitmap.Bytes.push_back(channel * 255);
        }
    }
    return bitmap;
}

/// A black screen of 100 x 100 pixels on which the plane z = 0 runs from -5 to 5, so one unit is ten pixels.
struct Stage {
    explicit Stage(std::filesystem::path assets = {})
        : Play({.AssetsFolder = std::move(assets), .Width = 100, .Height = 100}) {}

    Engine::Camera& AddCamera() {
        auto& camera = Play.AddObject("Camera").AddComponent<Engine::Camera>();
        // At 90 degrees the half height seen equals the distance, so 5 units back shows 5 units
        // each way at z = 0.
        camera.Transform().SetPosition({0, 0, -5});
        return camera.SetFieldOfView(90);
    }

    template <class T, class... Arguments>
    T& Add(Engine::Vector3 position, Arguments&&... arguments) {
        Engine::GameObject& object = Play.AddObject("Thing");
        object.Transform().SetPosition(position);
        return object.AddComponent<T>(std::forward<Arguments>(arguments)...);
    }

    Engine::SpriteRenderer& AddSquare(Engine::Color colour, Engine::Vector3 position, int sortingOrder = 0) {
        auto& square = Add<Engine::SpriteRenderer>(position, White, sortingOrder);
        square.SetSize({4, 4}).SetColor(colour);
        return square;
    }

    /// What a fresh picture shows at a point of the plane z = 0.
    Engine::Bitmap::Pixel PixelAt(float x, float y) const {
        // Pixel rows count downwards, hence the minus: (2, 1) reads pixel (70, 40). Keep x below 5
        // and y above -5, as either edge gives index 100.
        return Play.Screenshot().At(static_cast<int>(50 + x * 10), static_cast<int>(50 - y * 10));
    }

    template <class Painter>
    static Engine::Sprite PaintSprite(int width, int height, Painter colourAt) {
        return Engine::Sprite::Of(std::make_shared<Engine::BitmapTexture>(PaintBitmap(width, height, colourAt)));
    }

    static Engine::Sprite PlainSprite(Engine::Color colour) {
        return PaintSprite(4, 4, [=](int, int) { return colour; });
    }

    // The order of these members matters: AddCamera, which initialises Eye, already uses Play.
    Driver Play;
    Engine::Camera& Eye = AddCamera();
    Engine::Sprite White = PlainSprite(Engine::Color::White);
};

}  // namespace Testing
