/*
 * Keeps the fill as given and redraws on every call; the standard bar limits the width it draws,
 * not the stored value.
 */
#include "ui/toolkit/widgets/LoadingBar.h"

#include <algorithm>
#include <utility>

namespace Skerrow::Helpers::UI::LoadingBars {

void LoadingBar::SetFill(float fill) {
    _fill = fill;
    OnFillChange();
}

StandardLoadingBar::StandardLoadingBar(Look look) : _look(std::move(look)) {}

void StandardLoadingBar::OnFillChange() {
    constexpr float Tolerance = 0.001f;

    Engine::RectTransform& rect = _look.FillImage->RectTransform();
    const float fullWidth = rect.ParentRect()->Width() - 2 * rect.OffsetMin().X;
    // With a parent 200 wide and a margin of 10, full width is 180, so a fill of 0.5 gives 90.
    rect.SetSizeDelta({fullWidth * std::clamp(Fill(), _look.MinimumFillRatio, 1.0f), rect.SizeDelta().Y});
    _look.FillImage->SetSprite(Fill() > _look.FullFillRatio - Tolerance ? _look.FullFillSprite : _look.FillSprite);
}

}  // namespace Skerrow::Helpers::UI::LoadingBars
