#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Helpers::UI::LoadingBars {

/// Shows progress from 0 to 1.
class LoadingBar : public Engine::Component {
public:
    float Fill() const { return _fill; }
    void SetFill(float fill);

private:
    virtual void OnFillChange() = 0;

    float _fill = 0;
};

/// A bar whose image grows from the left of its parent.
class StandardLoadingBar : public LoadingBar {
public:
    struct Look {
        /// Anchored, with its pivot, on the left; its margin there is kept on the right too.
        Engine::Handle<Engine::Image> FillImage;
        Engine::Sprite FillSprite;
        Engine::Sprite FullFillSprite;
        float MinimumFillRatio = 0;
        float FullFillRatio = 1;
    };

    explicit StandardLoadingBar(Look look);

private:
    void OnFillChange() override;

    Look _look;
};

}  // namespace Skerrow::Helpers::UI::LoadingBars
