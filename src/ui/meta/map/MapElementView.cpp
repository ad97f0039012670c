/*
 * Fills a theme's card with its texts and preview, and derives the locked look from one number.
 * Bind ends in RefreshStars, which can also be called alone when only the stars have changed.
 */
#include "ui/meta/map/MapElementView.h"

#include "base/Format.h"

namespace Skerrow::Game::Views {

void MapElementView::Bind(int themeNo, std::string_view themeName, std::int64_t islandNoStart, std::int64_t islandNoEnd,
                          std::int64_t unlockNumber, Engine::Sprite preview, Engine::Color previewBackgroundColor) {
    _parts.ThemeNoText->SetText(Base::Format("THEME {0}", themeNo));
    _parts.ThemeNameText->SetText(themeName);
    _parts.IslandNumbersText->SetText(Base::Format("ISLANDS {0}-{1}", islandNoStart, islandNoEnd));
    _parts.PreviewRenderer->SetSprite(std::move(preview));
    _parts.PreviewBackground->SetColor(previewBackgroundColor);
    RefreshStars(unlockNumber);
}

void MapElementView::RefreshStars(std::int64_t unlockNumber) {
    // Above 0 means locked: 36 shows the number and greys the card by 0.75, while 0 hides the
    // number and restores full colour.
    _parts.UnlockNumberObject->SetActive(unlockNumber > 0);
    _parts.UnlockNumber->SetText(Base::ToString(unlockNumber));
    SetGrayscale(unlockNumber > 0);
}

void MapElementView::SetGrayscale(bool grey) {
    Engine::MaterialOverride block;
    // The override goes to each renderer in the list, so one call switches the whole card.
    block.Set(Engine::FindMaterialProperty("_GrayscaleFactor"), grey ? GrayscaleAmount : 0);
    for (const auto& renderer : _parts.GrayscaleRenderers) renderer->SetOverride(block);
}

}  // namespace Skerrow::Game::Views
