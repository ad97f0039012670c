/*
 * Swaps the name and the put-down button for a short notice when the player gains an item.
 * OnItemGain raises one flag, writes the text and starts a delayed call that lowers the flag
 * again. Each change of that flag, and each change of the button's state, ends in
 * RefreshVisibility, which sets the objects afresh from both.
 */
#include "ui/table/plates/LowerDisplayView.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/model/user/MyUserData.h"
#include "ui/table/constants/InTextSprites.h"
#include "ui/table/controls/PutDownCardsView.h"
#include "ui/toolkit/text/SkerrowViewUtils.h"

namespace Skerrow::Game::Views::UI::Names {
namespace {

constexpr float ItemGainDuration = 2;

InTextSprite IconOf(Item item) {
    switch (item) {
        case Item::Raid: return InTextSprite::Raid;
        case Item::Defense: return InTextSprite::Defence;
        case Item::Start: return InTextSprite::Start;
        case Item::Attack: return InTextSprite::Attack;
        default: return InTextSprite::None;
    }
}

}  // namespace

void LowerDisplayView::Initialize(const MyUserData& userData, PutDownCardsView& putDownCardsView) {
    // Must be set before the first RefreshVisibility, which reads the button's state through it.
    _putDownCardsView = putDownCardsView;
    _nameText->SetLiteral(userData.Name());
    RefreshVisibility();
    Follow(putDownCardsView.OnStateChange, [this] { RefreshVisibility(); });
}

void LowerDisplayView::SetGainTextVisible(bool visible) {
    _gainTextVisible = visible;
    RefreshVisibility();
}

void LowerDisplayView::SetGainText(std::int64_t amount, Item item) {
    const std::string icon = InTextSprites::GetInTextSprite(IconOf(item));
    // The space goes with the icon, so that an item with an empty icon string leaves no blank at
    // the end.
    _gainText->SetText(
        "+" + SkerrowViewUtils::ToSkerrowString(SkerrowViewUtils::ShownCount(amount, SkerrowViewUtils::MostAmount)) +
        (icon.empty() ? "" : " " + icon));
}

void LowerDisplayView::OnItemGain(const ItemGainSignal& signal) {
    SetGainTextVisible(true);
    SetGainText(1, signal.Item);
    _tween = Engine::Tweens::DelayedCall(ItemGainDuration, [this] { SetGainTextVisible(false); }).Start(*this);
}

void LowerDisplayView::RefreshVisibility() {
    _nameText->Object().SetActive(!_gainTextVisible);
    _gainText->Object().SetActive(_gainTextVisible);
    Object().SetActive(_gainTextVisible);

    // The button's own state and the gain can each hide it, so both must agree before it shows.
    const bool wantsButton = _putDownCardsView->State() != PutDownCardsButtonState::Invisible;
    _putDownCardsView->Object().SetActive(wantsButton && !_gainTextVisible);
}

}  // namespace Skerrow::Game::Views::UI::Names
