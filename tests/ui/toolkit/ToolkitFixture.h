#pragma once

#include <gmock/gmock.h>

#include "engine/di/SignalBus.h"
#include "engine/ui/Ui.h"
#include "game/model/signals/UiSignals.h"
#include "support/driver/Driver.h"
#include "ui/toolkit/Namespaces.h"

namespace Testing {

/// A main camera with a canvas of 1080 x 1920 units on a screen of 540 x 960 pixels, and a signal bus.
struct ToolkitFixture : testing::Test, Driver {
    ToolkitFixture() { Bus.DeclareOptional<Skerrow::Game::StandardPanelShowHideSignal>(); }
    ~ToolkitFixture() override { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }

    /// Builds a child of the canvas as a scene would: no hook runs until it is whole and injected.
    template <class Build>
    auto& AddWidget(std::string name, const Engine::Placement& placement, Build build) {
        std::remove_reference_t<std::invoke_result_t<Build, Engine::GameObject&>>* made = nullptr;
        Canvas.Object().Instantiate([&](Engine::GameObject& object) {
            Engine::RectTransform::Of(object.SetName(name)).Place(placement);
            made = &build(object);
        });
        return *made;
    }

    Engine::SignalBus& Bus = Project().Bind<Engine::SignalBus>().Resolve();
    Engine::Camera& Camera = AddComponent<Engine::Camera>().MarkAsMain();
    Engine::Canvas& Canvas = Engine::Ui::AddCanvas(AddObject(), "Canvas", Camera);
};

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "which is " << arg.X << ", " << arg.Y << ", " << arg.Z;
    return Engine::Distance(arg, Engine::Vector3{float(x), float(y), float(z)}) < 0.01f;
}

}  // namespace Testing
