/*
 * Lets an object show its own content in a shared tooltip, pointing at its world position. Until
 * Initialize has supplied that tooltip, showing and hiding do nothing.
 */
#include "ui/toolkit/tooltips/TooltipSource.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Skerrow::Game::Views::UI::General::Tooltips {

TooltipSource::TooltipSource(Content content) : _content(std::move(content)) {}

void TooltipSource::ShowTooltip(std::optional<float> overrideDuration) {
    if (!_tooltipBehaviour) return;
    // Passing itself as the source makes a repeated request prolong the open bubble.
    _tooltipBehaviour->Show(this, {.Text = _content.Text,
                                   .Position = Transform().Position(),
                                   .Offset = _content.Offset,
                                   .VerticalFlip = _content.VerticalFlip,
                                   .OverrideDuration = overrideDuration,
                                   .OverrideFontSize = _content.OverrideFontSize});
}

void TooltipSource::Hide() {
    if (_tooltipBehaviour) _tooltipBehaviour->Hide();
}

ButtonTooltipSource::ButtonTooltipSource(Content content) : TooltipSource(std::move(content)) {
    // The button is looked up during construction, so it must already be on the object.
    Follow(Object().GetComponent<Engine::Button>().OnClick, [this] { ShowTooltip(); });
}

}  // namespace Skerrow::Game::Views::UI::General::Tooltips
