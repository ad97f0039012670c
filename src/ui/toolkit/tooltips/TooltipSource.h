#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "ui/toolkit/input/IClickable.h"
#include "ui/toolkit/tooltips/TooltipBehaviour.h"

namespace Skerrow::Game::Views::UI::General::Tooltips {

/// Explains its object in the scene's tooltip.
class TooltipSource : public Engine::Component {
public:
    struct Content {
        std::string Text;
        Engine::Vector2 Offset;
        bool VerticalFlip = false;
        std::optional<float> OverrideFontSize;
    };

    explicit TooltipSource(Content content);

    void Initialize(TooltipBehaviour& tooltipBehaviour) { _tooltipBehaviour = tooltipBehaviour; }

    void ShowTooltip(std::optional<float> overrideDuration = std::nullopt);
    /// Closes the tooltip, whoever opened it.
    void Hide();

private:
    Content _content;
    Engine::Handle<TooltipBehaviour> _tooltipBehaviour;
};

/// Opens its tooltip when the button on its object is clicked.
class ButtonTooltipSource : public TooltipSource {
public:
    explicit ButtonTooltipSource(Content content);
};

/// Opens its tooltip when its object is tapped in the world.
class ClickableTooltipSource : public TooltipSource, public IClickable {
public:
    using TooltipSource::TooltipSource;

    void Click() override { ShowTooltip(); }
};

}  // namespace Skerrow::Game::Views::UI::General::Tooltips
