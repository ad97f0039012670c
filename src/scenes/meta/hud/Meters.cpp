/*
 * Builds a meter in two steps: a plate with an icon at its left end, then a row of segments laid
 * inside that plate. The second step needs the plate from the first, and returns the component
 * that holds the filled segments and the amount label.
 */
#include "scenes/meta/hud/Meters.h"

#include <vector>

#include "base/Format.h"

namespace Skerrow::Game::Scenes {
namespace {

Engine::Image& AddBar(Parent bars, std::string_view key, int index, int count) {
    // The first index is tested before the last, so a lone bar gets the "first" sprite. With a
    // count of 4, index 1 is "middle" and spans 0.25 to 0.5 of the row's width.
    const char* end = index == 0 ? "first" : index == count - 1 ? "last" : "middle";
    const float share = 1.0f / static_cast<float>(count);
    const float left = static_cast<float>(index) * share;
    return Ui::AddImage(bars, "Bar", Base::Format("{0}-{1}", key, end),
                        {.AnchorMin = {left, 0}, .AnchorMax = {left + share, 1}});
}

}  // namespace

IconPlate AddIconPlate(Parent parent, std::string name, Ui::Picture icon, const Placement& placement) {
    Engine::Image& plate = Ui::AddImage(parent, std::move(name), "main/meter-plate", placement);
    return {plate, Ui::AddIcon(plate, "Icon", std::move(icon), Place::Around(Anchor::Left, {18, 2}, {112, 112}))};
}

Views::SegmentMeter& FillWithBars(const IconPlate& plate, std::string_view barKey, int barCount) {
    Engine::RectTransform& bars = Ui::AddRect(plate.Plate, "Bars", Place::Fill({66, 18, 138, 18}));
    // The icon is already a child of the plate, so the bars go in front of it in the child order
    // to be drawn beneath it.
    bars.Transform().SetAsFirstSibling();

    std::vector<Engine::Handle<Engine::Image>> fillBars;
    for (int index = 0; index < barCount; ++index) {
        // The empty bar is added first and has the same anchors as its fill, which therefore
        // covers it. Only the fills are handed to the view.
        AddBar(bars, Base::Format("{0}-empty", barKey), index, barCount);
        fillBars.emplace_back(AddBar(bars, Base::Format("{0}-fill", barKey), index, barCount));
    }
    Engine::Text& amount = Kit::AddLabel(plate.Plate, "Amount", "", FontSize::Body, Place::Right(108, {0, 0, 24, 2}));
    return plate.Plate.Object().AddComponent<Views::SegmentMeter>(std::move(fillBars), amount);
}

}  // namespace Skerrow::Game::Scenes
