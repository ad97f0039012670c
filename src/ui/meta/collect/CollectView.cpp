/*
 * Takes a held reward through the popup: Show lays out its rows, a press asks for the claim, and
 * the confirmation sends the icons to their targets and hides the popup. A winner's bonus is
 * offered as cards first; the picked one adds its amount to the rows and brings in the claim
 * button. A loss is only acknowledged, with a fade and no claim. Initialize must run before the
 * rest. Presses, refusals and delayed calls are checked against _lastShownReward, which ties the
 * steps together.
 */
#include "ui/meta/collect/CollectView.h"

#include <span>

#include "base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/host/FrameClock.h"
#include "engine/host/Host.h"
#include "engine/tween/Tweens.h"
#include "game/model/app/LoadingData.h"
#include "game/model/rewards/RewardsData.h"
#include "ui/meta/collect/CollectCardView.h"
#include "ui/meta/collect/CollectEntryView.h"
#include "ui/meta/collect/CollectViewConstants.h"
#include "ui/meta/state/RewardTargetsData.h"
#include "ui/meta/widgets/CountUp.h"
#include "ui/toolkit/text/SkerrowViewUtils.h"

namespace Skerrow::Game::Views {
namespace {

using Engine::Vector3;
namespace Tweens = Engine::Tweens;

constexpr float LoseTitleScale = 0.8f;
constexpr float RestoredBonusDelay = 2.5f;

Engine::Tween GrowTo(Engine::RectTransform& rect, float height, float seconds) {
    return Tweens::Property(rect, &Engine::RectTransform::Height, &Engine::RectTransform::SetHeight, height, seconds);
}

float VerticalPadding(const Engine::LayoutGroup& group) {
    return group.Options().Padding.Top + group.Options().Padding.Bottom;
}

}  // namespace

CollectView::CollectView(Look look)
    : _look(std::move(look)),
      _popupRect(Engine::RectTransform::Of(_look.Popup->Object())),
      _claimButtonCanvasGroup(_look.ClaimButton->Object().AddComponent<Engine::CanvasGroup>()),
      _offClickDetector(Object().AddComponent<OffClickDetector>()) {
    _offClickDetector.SetEnabled(false);
}

void CollectView::Initialize(Engine::SignalBus& signalBus, RewardsData& rewardsData, LoadingData& loadingData,
                             RewardTargetsData& rewardTargetsData) {
    _signalBus = &signalBus;
    _rewardsData = &rewardsData;
    _loadingData = &loadingData;
    _rewardTargetsData = rewardTargetsData;

    for (const auto* press :
         {&_look.ClaimButton->OnClick, &_look.CloseButton->OnClick, &_offClickDetector.OnOffClick}) {
        Follow(*press, [this] { OnClaimPressed(); });
    }

    // The bundle stays held, and the popup offers it again on the next return to the main screen. A loss is never
    // claimed from the server, so it is never refused.
    Follow(rewardsData.ClaimRefused, [this](const PendingReward& refused) {
        // Compared by identity, so the refusal of another bundle, even of the same type, leaves
        // the popup open.
        if (_look.Popup->State() == PopupState::Shown && &refused == _lastShownReward.get()) Hide();
    });

    // Only a loss can be closed, and a reward that has gone; any other stays until it is claimed.
    _look.Popup->SetBackAction([this] {
        if (_lastShownReward->Type == PendingRewardType::GameEnd) return AcknowledgeLoss();
        if (!IsShownRewardHeld()) Hide();
    });
}

void CollectView::ShowIfSuitable() {
    const auto isCollectable = [](PendingRewardType type) { return type != PendingRewardType::ThemeReward; };
    if (PendingRewardPtr reward = _rewardsData->TryGetReward(isCollectable)) Show(std::move(reward));
}

void CollectView::Show(PendingRewardPtr reward) {
    const bool isLoss = reward->Type == PendingRewardType::GameEnd;
    // A bonus needs an entry to give, which also keeps the number of rows below from going under
    // zero.
    const bool hasBonus = reward->Type == PendingRewardType::WinnerBonus && !reward->Entries.empty();

    _winnerBonusTween.Kill();
    // The press limit is per reward: a new one can be claimed at once.
    _lastButtonPressTime.reset();
    _lastShownReward = reward;
    for (const auto& row : std::exchange(_spawnedEntries, {})) row->Object().DestroyNow();

    // The last entry of a winner's reward is what the cards hide.
    for (const RewardEntry& entry : std::span(reward->Entries).first(reward->Entries.size() - hasBonus)) {
        SpawnEntry(entry).CanvasGroup().SetAlpha(isLoss ? LoseEntryOpacity : 1);
    }
    ShowTitle(reward->Type);

    _offClickDetector.SetEnabled(isLoss);
    _look.Glory->SetActive(!isLoss);
    _look.CloseButton->Object().SetActive(isLoss);
    _look.ClaimButton->Object().SetActive(!isLoss && !hasBonus);
    _claimButtonCanvasGroup.SetAlpha(1).SetBlocksPointer(true);
    _look.WinnerBonusPanel->SetActive(false);
    // A bonus that is the only entry leaves no rows, so the cards stand without a frame; with
    // three entries, two rows are framed.
    SetFrameShown(!_spawnedEntries.empty() || !hasBonus);

    // Measured only now, since the heights depend on the rows and on whether the claim button is
    // active.
    _look.Entries->RectTransform().SetHeight(EntriesPreferredHeight());
    _popupRect.SetHeight(TotalPreferredHeight());
    _look.Popup->ShowSelf();

    if (hasBonus) OfferWinnerBonus(reward->Entries.back(), reward->Recent);
}

void CollectView::Hide() {
    _look.Popup->Dismiss();
    _offClickDetector.SetEnabled(false);
}

void CollectView::OnClaimConfirmed(const RewardClaimConfirmedSignal& signal) {
    const PendingRewardType type = signal.PendingReward->Type;
    // A loss is hidden by its own fade, so its signal, fired in AcknowledgeLoss, must not set the
    // icons flying.
    if (type == PendingRewardType::ThemeReward || type == PendingRewardType::GameEnd) return;

    // Icons that are still on their way land at once, so that none is left hanging.
    _targetMovementTween.Complete(Engine::InnerCallbacks::Run);

    Engine::Sequence flights;
    for (const auto& row : _spawnedEntries) {
        // An icon can be released once, so a second confirmation does not send it twice.
        if (const auto icon = row->ReleaseIcon()) flights.Insert(0, FlyIcon(*icon, row->Entry().Type));
    }
    _targetMovementTween = flights.Start(*this);
    // The popup can go at once, because FlyIcon has moved the icons to the flight layer.
    Hide();
}

void CollectView::OnMainScreenStateChange(const MainScreenStateChangeSignal& signal) {
    if (signal.State == MainScreenState::Default) ShowIfSuitable();
}

void CollectView::ShowTitle(PendingRewardType type) {
    const bool isLoss = type == PendingRewardType::GameEnd;
    const TitleLook& look = isLoss ? _look.LoseTitle : _look.WinTitle;
    _look.TitleImage->SetSprite(look.Sprite);

    Engine::Text& title = _look.Title->SetStyle(look.Font);
    if (isLoss) {
        title.SetText(Base::Format("<size={0}>YOU LOST REWARDS</size>", title.FontSize() * LoseTitleScale));
    } else {
        title.SetText(type == PendingRewardType::WinnerBonus ? "SKERROW REWARDS" : "COLLECT");
    }
}

void CollectView::SetFrameShown(bool shown) {
    _look.Popup->Object().GetComponent<Engine::Image>().SetEnabled(shown);
    _look.TitleImage->Object().SetActive(shown);
}

CollectEntryView& CollectView::SpawnEntry(RewardEntry entry) {
    auto& row = _look.Entries->Object().Instantiate(_look.EntryTemplate).GetComponent<CollectEntryView>();
    row.Bind(entry);
    _spawnedEntries.emplace_back(row);
    return row;
}

float CollectView::EntriesPreferredHeight() const {
    if (_spawnedEntries.empty()) return 0;

    const auto rows = static_cast<float>(_spawnedEntries.size());
    const float rowHeight = _spawnedEntries.front()->CanvasGroup().RectTransform().Height();
    // Three rows of 40 with a spacing of 10 and paddings of 5 give 120 + 20 + 10 = 150.
    return rows * rowHeight + (rows - 1) * _look.Entries->Options().Spacing + VerticalPadding(*_look.Entries);
}

float CollectView::TotalPreferredHeight() const {
    float height = EntriesPreferredHeight() + VerticalPadding(*_look.Body);
    if (_look.ClaimButton->Object().IsActive()) {
        height += _look.Body->Options().Spacing + _look.ClaimButton->RectTransform().Height();
    }
    return height;
}

void CollectView::OfferWinnerBonus(RewardEntry bonus, bool isRecent) {
    // Each card holds the same bonus, so the pick decides only which one flies.
    for (CollectCardView* card : _look.WinnerBonusPanel->FindAllInChildren<CollectCardView>()) {
        card->Bind(bonus, [this, card, bonus] {
            // The card must leave the panel first: its body goes to the flight layer, and hiding
            // the panel then does not hide it.
            AnimateWinnerBonusAdd(*card, bonus);
            _look.WinnerBonusPanel->SetActive(false);
        });
    }

    // A recent reward gets its cards at once, any other after 2.5 seconds.
    if (_loadingData->State() == LoadingState::NotLoading)
        return AnimateInWinnerBonusPanel(isRecent ? 0 : RestoredBonusDelay);

    // During loading the cards wait until it has ended, and swing in only if the same reward is
    // still the last shown.
    _loadingData->EndLoading(this, Guard([this, reward = _lastShownReward] {
                                 if (reward == _lastShownReward) AnimateInWinnerBonusPanel(0);
                             }));
}

void CollectView::AnimateInWinnerBonusPanel(float delay) {
    const auto swing = [this](float angle) { _look.WinnerBonusPanel->Transform().SetLocalEulerAngles({angle, 0, 0}); };
    // The panel is turned edge-on here and stays inactive through the delay, so it is not seen
    // before its swing.
    swing(-90);
    _winnerBonusTween = Tweens::Number(-90, 0, 3, swing)
                            .SetEase(Engine::Easing::OutElastic(1, 1.0f / 3))
                            .SetDelay(delay)
                            .OnStart([this] { _look.WinnerBonusPanel->SetActive(true); })
                            .Start(*this);
}

void CollectView::AnimateWinnerBonusAdd(CollectCardView& card, RewardEntry bonus) {
    // Finishes a swing cut short by the pick, so that the panel is at rest before the card takes
    // off.
    _winnerBonusTween.CompleteAndKill();

    // It appears about where the cards were: until it can be seen, a second tap must not claim.
    _look.ClaimButton->Object().SetActive(true);
    _claimButtonCanvasGroup.SetAlpha(0).SetBlocksPointer(false);

    Engine::Sequence sequence;
    sequence.AppendInterval(CollectViewConstants::TotalCardFlyDisappearDelay);
    sequence.AppendCallback([this] { _claimButtonCanvasGroup.SetBlocksPointer(true); });
    // The row's step is appended before the joins below, so the button's fade and both growths
    // start along with it. The call may also add a row, which the preferred heights must count.
    const CollectEntryView& row = AddBonusToRows(bonus, sequence);
    SetFrameShown(true);
    _winnerBonusTween = sequence.Join(Tweens::Fade(_claimButtonCanvasGroup, 1, 1))
                            .Join(GrowTo(_look.Entries->RectTransform(), EntriesPreferredHeight(), 1))
                            .Join(GrowTo(_popupRect, TotalPreferredHeight(), 1))
                            .Start(*this);

    card.AnimateAndFly(row.Icon()->Transform());
}

CollectEntryView& CollectView::AddBonusToRows(RewardEntry bonus, Engine::Sequence& sequence) {
    for (const auto& row : _spawnedEntries) {
        const RewardEntry entry = row->Entry();
        if (entry.Type != bonus.Type) continue;

        const auto show = [row](std::int64_t amount) { row->ShowAmount(amount); };
        // Counted within what the row shows, so that two amounts of the server never overflow their sum.
        const auto within = [](std::int64_t amount) {
            return SkerrowViewUtils::ShownCount(amount, SkerrowViewUtils::MostAmount);
        };
        // A row of 100 with a bonus of 50 counts from 100 to 150 in one second.
        sequence.Append(CountUp(within(entry.Amount), within(entry.Amount) + within(bonus.Amount), 1, show));
        return *row;
    }

    CollectEntryView& row = SpawnEntry(bonus);
    // A delay of 0.25 seconds and a fade of 0.75 fill the same second as the joined growth.
    sequence.Append(Tweens::Fade(row.CanvasGroup().SetAlpha(0), 1, 0.75f).SetDelay(0.25f));
    return row;
}

void CollectView::OnClaimPressed() {
    if (_look.Popup->State() != PopupState::Shown) return;
    if (_lastShownReward->Type == PendingRewardType::GameEnd) return AcknowledgeLoss();
    // A login may have said that the server paid it out meanwhile: there is nothing left to claim.
    if (!IsShownRewardHeld()) return Hide();

    // Repeated taps within the period are dropped. After it the claim can be sent again, since the
    // popup stays up while no answer has come.
    const double now = Engine::Time().Now();
    if (_lastButtonPressTime && now - *_lastButtonPressTime <= ButtonPressPeriod) return;
    _lastButtonPressTime = now;
    _rewardsData->ClaimReward(_lastShownReward->Type);
}

bool CollectView::IsShownRewardHeld() const {
    // Looks up by type but compares the bundle itself, so a newer one of the same type does not
    // pass for the one shown.
    return _rewardsData->TryGetReward(_lastShownReward->Type) == _lastShownReward;
}

void CollectView::AcknowledgeLoss() {
    // While the fade runs, or icons still fly from an earlier claim, the press does nothing, so a
    // loss is not acknowledged again during its fade.
    if (_targetMovementTween.IsActive()) return;

    // There is nothing to hand out, so the server is not asked.
    _signalBus->Fire(RewardClaimConfirmedSignal{_lastShownReward});

    Engine::Sequence fade;
    for (const auto& row : _spawnedEntries) fade.Insert(0, Tweens::Fade(row->CanvasGroup(), 0, 0.3f));
    _targetMovementTween = std::move(fade).OnComplete([this] { Hide(); }).Start(*this);
}

Engine::Sequence CollectView::FlyIcon(Engine::Image& icon, RewardEntryType type) {
    Engine::Transform& transform = icon.Transform();
    transform.SetParent(*_look.FlightLayer);

    const Engine::RectTransform* target = _rewardTargetsData->GetRewardTarget(type);
    // Without a target the icon stays where it is and only plays the scaling and fading.
    const Vector3 end = target ? target->WorldPoint() : transform.Position();
    // The stretch takes 0.25 seconds and has settled by 0.85, within the flight of 1.5; growing
    // and fading take one more, 2.5 in all.
    return Engine::Sequence()
        .Append(Tweens::Move(transform, end, 1.5f).SetEase(Engine::Ease::OutQuart))
        .Insert(0, Tweens::Scale(transform, {1.5f, 1, 1}, 0.25f))
        .Insert(0.25f, Tweens::Scale(transform, Vector3::One, 0.6f))
        .Append(Tweens::Scale(transform, Vector3::One * 2, 1))
        .Join(Tweens::Fade(icon, 0, 1))
        .AppendCallback([this, type, object = Engine::Handle(icon.Object())] {
            // The status refresh waits for the icon to arrive. When a flight is completed early
            // this callback must still run, or the icon would remain on the flight layer.
            _signalBus->Fire(MainScreenStatusRefreshSignal{SkerrowViewUtils::ToStatusType(type)});
            object->Destroy();
        });
}

}  // namespace Skerrow::Game::Views
