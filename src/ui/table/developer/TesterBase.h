#pragma once

#include <string>

#include "engine/di/Container.h"
#include "engine/window/GuiPanel.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Views::Testers {

/// A scene's panel for developers, opened and closed with the T key or a third finger. Production builds have none.
class TesterBase : public Engine::GuiPanel {
public:
    static constexpr float Margin = 20;

    /// Services are looked up when they are used, since the first scene's panel is there before they are.
    void Initialize(Engine::Container& services, BuildData& buildData);

protected:
    template <class T>
    T& Service() const {
        return _services->Resolve<T>();
    }

    // Widgets; each button tells whether it was pressed. Without a width it takes the rest of its row.
    static bool Button(const std::string& caption, float width = 0);
    /// Also closes the panel.
    bool ClosingButton(const std::string& caption, float width = 0);
    /// What comes next lies beside it.
    static void RowLabel(const char* text, float width);
    static void Beside();
    /// The width of each of that many widgets that share the rest of the row.
    static float Share(int count);

private:
    /// In the panel's units.
    virtual float Height() const = 0;
    virtual void DrawContent() = 0;

    void OnUpdate() override;
    Engine::Rect Frame(Engine::Vector2 screenSize) const override;
    void DrawGui() override;
    void DrawTopBar();
    void DrawIds() const;
    void DrawEnvironment() const;

    Engine::Container* _services = nullptr;
};

}  // namespace Skerrow::Game::Views::Testers
