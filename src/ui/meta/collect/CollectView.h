#pragma once

#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/model/rewards/PendingReward.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/signals/RewardSignals.h"
#include "ui/toolkit/input/OffClickDetector.h"
#include "ui/toolkit/popups/SkerrowPopup.h"

namespace Skerrow::Game::Views {

class CollectCardView;
class CollectEntryView;
class RewardTargetsData;

/// The popup in which the player collects a pending reward, or learns what a lost game has cost.
class CollectView : public Engine::Component {
public:
    static constexpr double ButtonPressPeriod = 1;
    static constexpr float LoseEntryOpacity = 0.5f;

    struct TitleLook {
        Engine::Sprite Sprite;
        Engine::TextStyle Font;
    };

    struct Look {
        Engine::Handle<SkerrowPopup> Popup;
        /// A column that fills the popup, with the entries and the claim button.
        Engine::Handle<Engine::LayoutGroup> Body;
        Engine::Handle<Engine::LayoutGroup> Entries;
        Engine::Template EntryTemplate;
        Engine::Handle<Engine::Button> ClaimButton;
        Engine::Handle<Engine::Button> CloseButton;
        Engine::Handle<Engine::Text> Title;
        Engine::Handle<Engine::Image> TitleImage;
        TitleLook WinTitle;
        TitleLook LoseTitle;
        /// Shines behind the popup, unless it tells of a loss.
        Engine::Handle<Engine::GameObject> Glory;
        /// Holds the cards from which a winner picks the bonus.
        Engine::Handle<Engine::GameObject> WinnerBonusPanel;
        /// Where icons fly once the popup has gone.
        Engine::Handle<Engine::Transform> FlightLayer;
    };

    explicit CollectView(Look look);
    void Initialize(Engine::SignalBus& signalBus, RewardsData& rewardsData, LoadingData& loadingData,
                    RewardTargetsData& rewardTargetsData);

    /// Shows the first pending reward, a theme's aside.
    void ShowIfSuitable();
    void Show(PendingRewardPtr reward);
    void Hide();

    void OnClaimConfirmed(const RewardClaimConfirmedSignal& signal);
    void OnMainScreenStateChange(const MainScreenStateChangeSignal& signal);

private:
    void OnStart() override { ShowIfSuitable(); }

    void ShowTitle(PendingRewardType type);
    /// The panel's paper and title, which a winner's bonus shows without until it adds the first row.
    void SetFrameShown(bool shown);
    CollectEntryView& SpawnEntry(RewardEntry entry);
    float EntriesPreferredHeight() const;
    float TotalPreferredHeight() const;

    void OfferWinnerBonus(RewardEntry bonus, bool isRecent);
    void AnimateInWinnerBonusPanel(float delay);
    void AnimateWinnerBonusAdd(CollectCardView& card, RewardEntry bonus);
    /// Appends the bonus's arrival to the sequence, and gives the row that takes it.
    CollectEntryView& AddBonusToRows(RewardEntry bonus, Engine::Sequence& sequence);

    void OnClaimPressed();
    bool IsShownRewardHeld() const;
    void AcknowledgeLoss();
    Engine::Sequence FlyIcon(Engine::Image& icon, RewardEntryType type);

    Look _look;
    Engine::RectTransform& _popupRect;
    Engine::CanvasGroup& _claimButtonCanvasGroup;
    OffClickDetector& _offClickDetector;

    Engine::SignalBus* _signalBus = nullptr;
    RewardsData* _rewardsData = nullptr;
    LoadingData* _loadingData = nullptr;
    Engine::Handle<RewardTargetsData> _rewardTargetsData;

    PendingRewardPtr _lastShownReward;
    std::vector<Engine::Handle<CollectEntryView>> _spawnedEntries;
    std::optional<double> _lastButtonPressTime;
    Engine::OwnedTween _targetMovementTween;
    Engine::OwnedTween _winnerBonusTween;
};

}  // namespace Skerrow::Game::Views
