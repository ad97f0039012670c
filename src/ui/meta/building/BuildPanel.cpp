/*
 * Runs the choice of a skin for one construction flow at a time. A flow that starts to wait for a
 * selection has its sprites loaded, and their arrival opens the panel through Show. Picking an
 * option writes the skin into the flow, and confirming moves the flow on and slides the panel out.
 * _currentFlow ties these steps together: it is set by Show, cleared by Hide, and must be set
 * whenever Price is called.
 */
#include "ui/meta/building/BuildPanel.h"

#include <utility>

#include "engine/di/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/model/islands/ConstructionFlow.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/user/MyUserData.h"
#include "ui/meta/building/DecorPrice.h"
#include "ui/meta/islands/IslandDecorManager.h"
#include "ui/toolkit/text/SkerrowViewUtils.h"

namespace Skerrow::Game::Views {
namespace {

namespace Tweens = Engine::Tweens;
using namespace BuildPanelConstants;
using Engine::Axis;

bool AwaitsSelection(const ConstructionFlow& flow) {
    return flow.FlowState() == ConstructionFlowState::SelectionPending;
}

}  // namespace

// The resting position is read in the initializer list, before the body moves the panel to its
// hidden place.
BuildPanel::BuildPanel(Parts parts)
    : _parts(std::move(parts)), _panelDefaultPosition(_parts.PanelParent->AnchoredPosition()) {
    Follow(_parts.ConfirmButton->OnClick, [this] { Confirm(); });
    Follow(_parts.OffClickDetector->OnOffClick, [this] { Cancel(); });
    for (int id = 0; id < std::ssize(_parts.Options); ++id) {
        Follow(_parts.Options[id]->Button().OnClick, [this, id] { SetSelectedButton(id); });
    }
    _parts.PanelParent->SetAnchoredPosition(_panelDefaultPosition + Engine::Vector2{0, PanelHiddenYOffset});
    Object().SetActive(false);
}

// The panel keeps plain pointers, so these objects must outlive it. Call this before a flow is
// shown or confirmed, since Price and Confirm dereference them.
void BuildPanel::Initialize(IslandDecorManager& islandDecorManager, MyUserData& myUserData,
                            Engine::SignalBus& signalBus, IslandDefinitionData& islandDefinitionData) {
    _islandDecorManager = &islandDecorManager;
    _myUserData = &myUserData;
    _signalBus = &signalBus;
    _islandDefinitionData = &islandDefinitionData;
}

void BuildPanel::Show(const std::vector<Engine::Sprite>& sprites, ConstructionFlowPtr flow) {
    // Show is called back from a sprite load, and the flow may have moved on in the meantime.
    if (!AwaitsSelection(*flow)) return;
    _currentFlow = std::move(flow);
    Object().SetActive(true);

    constexpr Engine::Easing Spring = Engine::Easing::OutElastic(1, 1);
    _tween = Engine::Sequence()
                 .Append(Tweens::MoveAnchored(*_parts.PanelParent, Axis::Y, _panelDefaultPosition.Y, AppearDuration)
                             .SetEase(Spring))
                 .Join(Tweens::Scale(*_parts.PromptTransform, Engine::Vector3::One, AppearDuration).SetEase(Spring))
                 .Start(*this);

    // Price reads _currentFlow, so this has to follow its assignment above.
    _parts.CostText->SetText(
        SkerrowViewUtils::ToSkerrowString(SkerrowViewUtils::ShownCount(Price(), SkerrowViewUtils::MostAmount)));
    SetState(State::AwaitingSelection);
    for (std::size_t id = 0; id < _parts.Options.size(); ++id) {
        // With 3 sprites and 4 options, the last option gets an empty sprite and is hidden.
        // Sprites beyond the number of options are dropped.
        _parts.Options[id]->SetSprite(id < sprites.size() ? sprites[id] : Engine::Sprite{});
        _parts.Options[id]->Object().SetActive(id < sprites.size());
    }
    // SetSelectedButton copies an option's x, so the layout must be up to date before the call
    // below.
    _parts.OptionsParent->RebuildLayout();
    // A repair offers a single skin, so the player can go straight to confirming.
    if (_currentFlow->IsRepair) SetSelectedButton(0);
}

// The flow is dropped at once, while the object stays active until the slide ends, so input during
// the slide finds no flow and does nothing.
void BuildPanel::Hide() {
    const float hiddenY = _panelDefaultPosition.Y + PanelHiddenYOffset;
    _tween = Tweens::MoveAnchored(*_parts.PanelParent, Axis::Y, hiddenY, DisappearDuration)
                 .SetDelay(0.05f)
                 .OnComplete([this] { Object().SetActive(false); })
                 .Start(*this);
    // Show scales the prompt up to one, so it has to start from zero next time.
    _parts.PromptTransform->SetLocalScale(Engine::Vector3::Zero);
    _currentFlow = nullptr;
}

void BuildPanel::Confirm() {
    // A copy, because Hide clears the member while the flow is still in use here.
    const ConstructionFlowPtr flow = _currentFlow;
    if (!flow) return;
    // Having exactly the price is enough: at a price of 500, 499 coins fire the signal and leave
    // the panel open with its flow.
    if (_myUserData->Coins < Price()) return _signalBus->Fire(InsufficientFundsSignal{.Item = Item::None});
    flow->SetFlowState(ConstructionFlowState::WaitingForConfirmation);
    Hide();
}

void BuildPanel::Back() {
    // Switching the detector off blocks the back key as well.
    if (_parts.OffClickDetector->IsEnabled()) Cancel();
}

// A negative id or a closed panel is ignored, but an id past the last option throws from
// GetButtonTransform before anything has changed.
void BuildPanel::SetSelectedButton(int id) {
    if (id < 0 || !_currentFlow) return;
    Engine::RectTransform& confirm = GetConfirmButtonTransform();
    confirm.SetAnchoredPosition({GetButtonTransform(id).AnchoredPosition().X, confirm.AnchoredPosition().Y});
    SetState(State::Selected);
    for (int index = 0; index < std::ssize(_parts.Options); ++index) _parts.Options[index]->SetSelected(index == id);
    // Skins count from one, options from zero: the first option selects skin 1.
    _currentFlow->SetSkinSelection(id + 1);
}

void BuildPanel::OnConstructionFlowStateChange(const ConstructionFlowStateChangeSignal& signal) {
    const ConstructionFlowPtr& flow = signal.ConstructionFlow;
    // After Confirm the panel holds no flow, so later states of the confirmed flow land in this
    // branch and are ignored unless it awaits a selection again.
    if (flow != _currentFlow) {
        if (AwaitsSelection(*flow)) LoadOptions(flow);
    } else if (flow->IsCompleted()) {
        Hide();
    }
}

void BuildPanel::SetButtonsToBlinking() {
    for (const auto& option : _parts.Options) option->Blink();
}

void BuildPanel::LoadOptions(const ConstructionFlowPtr& flow) {
    if (flow->IsRepair) {
        _islandDecorManager->LoadDecorSprite(*flow->Island, flow->DecorIndex, flow->SkinSelection(), *this,
                                             [this, flow](const Engine::Sprite& skin) { Show({skin}, flow); });
    } else {
        _islandDecorManager->LoadDecorSprites(*flow->Island, flow->DecorIndex, *this,
                                              [this, flow](const auto& skins) { Show(skins, flow); });
    }
}

void BuildPanel::SetState(State state) {
    _parts.ConfirmButton->Object().SetActive(state == State::Selected);
    _parts.PromptTransform->Object().SetActive(state == State::AwaitingSelection);
}

// This only changes the state. The panel closes when the signal reports its own flow as completed.
// The local copy keeps the flow alive even if Hide drops the member during the call.
void BuildPanel::Cancel() {
    if (const ConstructionFlowPtr flow = _currentFlow) flow->SetFlowState(ConstructionFlowState::Canceled);
}

// Needs a current flow. A decor without a price counts as 0.
int BuildPanel::Price() const {
    const ConstructionFlow& flow = *_currentFlow;
    return DecorPrice(*_islandDefinitionData, *flow.Island, flow.DecorIndex, flow.IsRepair).value_or(0);
}

}  // namespace Skerrow::Game::Views
