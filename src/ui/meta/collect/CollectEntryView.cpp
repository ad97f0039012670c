/*
 * Shows one reward as an icon and an amount. The bound entry is kept apart from the text, so
 * counting the text up does not change it.
 */
#include "ui/meta/collect/CollectEntryView.h"

#include "engine/scene/GameObject.h"
#include "ui/toolkit/text/SkerrowViewUtils.h"

namespace Skerrow::Game::Views {

CollectEntryView::CollectEntryView(Engine::Handle<Engine::Image> icon, IconSet<RewardEntryType> icons,
                                   Engine::Handle<Engine::Text> text)
    : _icon(icon), _icons(std::move(icons)), _text(text), _canvasGroup(Object().AddComponent<Engine::CanvasGroup>()) {}

void CollectEntryView::Bind(RewardEntry entry) {
    _entry = entry;
    _icons.Show(entry.Type, *_icon);
    ShowAmount(entry.Amount);
}

void CollectEntryView::ShowAmount(std::int64_t amount) {
    const std::int64_t shown = SkerrowViewUtils::ShownCount(amount, SkerrowViewUtils::MostAmount);
    // Only amounts above zero get the plus; zero and less go without it.
    _text->SetText((shown > 0 ? "+" : "") + SkerrowViewUtils::ToSkerrowString(shown));
}

}  // namespace Skerrow::Game::Views
