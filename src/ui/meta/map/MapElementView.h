#pragma once

#include <string_view>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/layout/ScrollSnap.h"

namespace Skerrow::Game::Views {

/// The card of one theme on the map; it is grey, and shows the stars that it takes, until it is reached.
class MapElementView : public Engine::Component, public IScrollSnapElement {
public:
    static constexpr float GrayscaleAmount = 0.75f;

    struct Parts {
        Engine::Handle<Engine::Text> ThemeNoText;
        Engine::Handle<Engine::Text> ThemeNameText;
        Engine::Handle<Engine::Text> IslandNumbersText;
        Engine::Handle<Engine::Text> UnlockNumber;
        Engine::Handle<Engine::GameObject> UnlockNumberObject;
        Engine::Handle<Engine::SpriteRenderer> PreviewRenderer;
        Engine::Handle<Engine::SpriteRenderer> PreviewBackground;
        std::vector<Engine::Handle<Engine::SpriteRenderer>> GrayscaleRenderers;
    };

    explicit MapElementView(Parts parts) : _parts(std::move(parts)) {}

    void Bind(int themeNo, std::string_view themeName, std::int64_t islandNoStart, std::int64_t islandNoEnd,
              std::int64_t unlockNumber, Engine::Sprite preview, Engine::Color previewBackgroundColor);
    /// The stars that the theme takes, or 0 once the player has them.
    void RefreshStars(std::int64_t unlockNumber);
    void SetGrayscale(bool grey);

    Engine::Transform& ElementTransform() const override { return Transform(); }
    void SetActive(bool) override {}
    void SetInProximity(bool inProximity) override { Object().SetActive(inProximity); }

private:
    Parts _parts;
};

}  // namespace Skerrow::Game::Views
