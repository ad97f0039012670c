/*
 * Turns a signal about lacking funds into a short tooltip at a matching place. The attack and raid
 * places are fixed at construction, while the decor's place is updated from the construction flow.
 * The flow's signal therefore has to come before the decor's tooltip can appear where the player
 * is building.
 */
#include "ui/meta/hud/MainScreenTooltipView.h"

#include "base/Format.h"
#include "game/model/islands/ConstructionFlow.h"
#include "ui/meta/islands/IslandViewsManager.h"

namespace Skerrow::Game::Views {

MainScreenTooltipView::MainScreenTooltipView(TransformEntry attackEntry, TransformEntry raidEntry,
                                             TransformEntry decorEntry)
    : _attackEntry(std::move(attackEntry)), _raidEntry(std::move(raidEntry)), _decorEntry(std::move(decorEntry)) {}

void MainScreenTooltipView::Initialize(IslandViewsManager& islandViewsManager, TooltipBehaviour& tooltipBehaviour) {
    _islandViewsManager = &islandViewsManager;
    _tooltipBehaviour = tooltipBehaviour;
}

// Item::None stands for coins here, and its tooltip goes to the decor. For an item not listed,
// nothing is shown.
void MainScreenTooltipView::OnInsufficientFunds(const InsufficientFundsSignal& signal) {
    if (signal.Item == Item::None) Show(_decorEntry, "COIN");
    if (signal.Item == Item::Raid) Show(_raidEntry, "RAID");
    if (signal.Item == Item::Attack) Show(_attackEntry, "ATTACK");
}

void MainScreenTooltipView::OnConstructionFlowStateChange(const ConstructionFlowStateChangeSignal& signal) {
    const ConstructionFlow& flow = *signal.ConstructionFlow;
    // Other flow states leave the entry alone, so the last selected slot's pivot stays in use.
    if (flow.FlowState() != ConstructionFlowState::SelectionPending) return;

    // Only the transform is replaced; the offset and the flip given at construction apply to
    // whichever slot is selected.
    _decorEntry.Transform = _islandViewsManager->GetDecorPivot(flow.Island, flow.DecorIndex);
}

void MainScreenTooltipView::Show(const TransformEntry& entry, std::string_view word) {
    // A decor's pivot goes when the islands are rebuilt.
    if (!entry.Transform) return;

    // The plural S is part of the template, so the word is passed in the singular: "RAID" gives
    // "NOT ENOUGH RAIDS".
    _tooltipBehaviour->Show(entry.Transform.Get(), {.Text = Base::Format("NOT ENOUGH {0}S", word),
                                                    .Position = entry.Transform->Position(),
                                                    .Offset = entry.Offset,
                                                    .VerticalFlip = entry.VerticalFlip,
                                                    .OverrideDuration = 1});
}

}  // namespace Skerrow::Game::Views
