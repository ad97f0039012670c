/*
 * Shows one card: the bound card supplies the rank texts and the face picture, and the selected
 * and dimmed flags supply the colours. Initialize must come before Bind, which looks up the
 * picture in the view data. The setters for both flags return early when nothing changes, so
 * SelectionChanged is raised only for a real change. A new location is just handed to
 * LocationInfo, whose listeners do the moving.
 */
#include "ui/table/cards/CardView.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/model/cards/GameRules.h"
#include "game/model/cards/SkerrowCard.h"
#include "ui/table/cards/CardViewData.h"
#include "ui/table/constants/TableConstants.h"
#include "ui/table/shadows/CardShadowsView.h"
#include "ui/toolkit/effects/ShaderConstants.h"

namespace Skerrow::Game::Views::Cards {

using namespace CardViewConstants;
using Engine::Color;

namespace {
// One leg fades from white to the selected colour and the next fades back, so a whole pulse takes
// 1 second.
constexpr float PulseLegDuration = 0.5f;
}

CardView::CardView(Engine::Handle<Engine::SurfaceRenderer> renderer,
                   std::vector<Engine::Handle<Engine::Text>> rankTexts)
    : LocationInfo(Transform(), Object().GetComponent<Game::CardShadowsView>()),
      _renderer(renderer),
      _rankTexts(std::move(rankTexts)) {}

void CardView::Initialize(const CardViewData& cardViewData) {
    _cardViewData = &cardViewData;
    RefreshColor();
}

void CardView::Bind(CardPtr card) {
    _card = std::move(card);
    // The rank is read from the card at each refresh, so a card that is set after binding still
    // shows its new face.
    _cardSet = _card->OnCardSet.Subscribe([this] { RefreshRank(); });
    SetSelected(false);
    SetDimmed(false);
    RefreshRank();
}

void CardView::SetSelected(bool selected) {
    if (selected == _selected) return;
    _selected = selected;
    RefreshColor();
    // A pulse left running would paint over the colour just set.
    StopHighlight();
    SelectionChanged.Raise(_card, selected);
}

void CardView::SetDimmed(bool dimmed) {
    if (dimmed == _dimmed) return;
    _dimmed = dimmed;
    RefreshColor();
}

void CardView::SetCardLocation(Engine::Vector3 position, Engine::Quaternion rotation, CardLocation location) {
    LocationInfo.SetLocation({position, rotation, location});
    // The location goes first, so its listeners run while the card may still count as selected.
    if (location != CardLocation::PlayerHand) SetSelected(false);
}

void CardView::PlaySelectedColorAnimation() {
    const auto blend = [this](float share) { SetCardColor(Engine::Lerp(Color::White, SelectedColor, share)); };
    _pulse = Engine::Tweens::Number(0, 1, PulseLegDuration, blend)
                 .SetEase(Engine::Ease::Linear)
                 .LoopForever(Engine::LoopType::Yoyo)
                 .Start(*this);
}

void CardView::StopHighlight() {
    if (!IsHighlighted()) return;
    _pulse.Kill();
    SetCardColor(RestingColor());
}

void CardView::RefreshRank() {
    for (const auto& text : _rankTexts) text->SetText(GameRules::RankToString(_card->Rank));
    // A rank without a picture changes the texts only, and the face keeps the sprite it had.
    if (Engine::Sprite face = _cardViewData->GetRankTexture(_card->Rank)) {
        // This block also holds the colour set by SetCardColor, so each override sent for the face
        // carries both picture and tint.
        _facePropertyBlock.Set(ShaderConstants::UniversalTextureId, std::move(face));
        _renderer->SetOverride(_facePropertyBlock, FaceMaterialIndex);
    }
}

void CardView::RefreshColor() {
    SetCardColor(RestingColor());
    for (const auto& text : _rankTexts) text->SetColor(_selected ? SelectedColor : Color::White);
}

Color CardView::RestingColor() const {
    // White leaves the other factor unchanged, so a card that is both selected and dimmed gets the
    // product of the two colours.
    return (_selected ? SelectedColor : Color::White) * (_dimmed ? DimmedColorMultiplier : Color::White);
}

void CardView::SetCardColor(Color color) {
    _renderer->SetOverride(_facePropertyBlock.Set(ShaderConstants::UniversalColorId, color), FaceMaterialIndex);
    // The side gets a fresh override with only a colour in it, which keeps the face picture off
    // the edge.
    _renderer->SetOverride(Engine::MaterialOverride().Set(ShaderConstants::UniversalColorId, color * DefaultSideColor),
                           SideMaterialIndex);
}

}  // namespace Skerrow::Game::Views::Cards
