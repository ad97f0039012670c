/*
 * Shows the skin under choice on its island slot and tints it to and fro until the flow leaves the
 * selection. One flow is previewed at a time, and ending a preview has the island view refresh the
 * slot's sprite.
 */
#include "ui/meta/building/DecorPreviewView.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "game/model/islands/ConstructionFlow.h"
#include "ui/meta/islands/IslandViewsManager.h"

namespace Skerrow::Game::Views {

void DecorPreviewView::OnConstructionFlowStateChange(const ConstructionFlowStateChangeSignal& signal) {
    const ConstructionFlowPtr& flow = signal.ConstructionFlow;
    if (!flow->IsRepair && flow->FlowState() == ConstructionFlowState::SelectionPending) {
        Preview(flow);
    } else if (flow == _currentFlow) {
        EndPreview();
    }
}

void DecorPreviewView::Preview(const ConstructionFlowPtr& flow) {
    // A further change within one flow only swaps the skin; another flow first ends the preview of
    // the one before.
    if (flow != _currentFlow) EndPreview();
    _currentFlow = flow;

    IslandView* view = _islandViewsManager.GetIslandView(flow->Island);
    Engine::SpriteRenderer* decor = view ? view->SetDecor(flow->DecorIndex, flow->SkinSelection()) : nullptr;
    // A blink that is running goes on, so a new skin does not break its rhythm.
    if (!decor || _previewTween.IsActive()) return;
    _previewTween = Engine::Tweens::Tint(*decor, BlinkTint, BlinkPeriod)
                        .SetEase(Engine::Ease::Linear)
                        .LoopForever(Engine::LoopType::Yoyo)
                        .Start(*this);
}

void DecorPreviewView::EndPreview() {
    _previewTween.Kill();
    const ConstructionFlowPtr flow = std::exchange(_currentFlow, nullptr);
    if (!flow) return;
    if (IslandView* view = _islandViewsManager.GetIslandView(flow->Island)) view->RefreshSprite(flow->DecorIndex);
}

}  // namespace Skerrow::Game::Views
