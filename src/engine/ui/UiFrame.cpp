#include "engine/ui/UiFrame.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiInput.h"

namespace Engine::Ui {
namespace {

void FitCanvases() {
    // By index, since a handler of a canvas's size may add another.
    for (std::size_t index = 0; index < Canvas::All().size(); ++index) {
        Canvas& canvas = *Canvas::All()[index];
        if (canvas.IsActiveAndEnabled()) canvas.Fit();
    }
}

}  // namespace

void DispatchEvents() {
    FitCanvases();
    UiInput::Dispatch();
}

void UpdateLayout() {
    FitCanvases();
    LayoutGroup::UpdateAll();
}

}  // namespace Engine::Ui
