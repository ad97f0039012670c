/*
 * Runs the map at the end of the carousel, with its theme cards, their previews and their star
 * locks. OnCreate requests each theme, Photograph has a picture taken of a made-up island, and the
 * card is bound when the photo arrives. SetActive follows the carousel: it locks or frees the
 * scroll, sets the screen state, refreshes the locks and scrolls to the player's theme. Initialize
 * must run before OnCreate and SetActive, which use the services it stores.
 */
#include "ui/meta/map/MapView.h"

#include "game/model/user/MyUserData.h"
#include "ui/meta/carousel/MainScreenIslandsView.h"
#include "ui/meta/islands/IslandRules.h"
#include "ui/meta/map/IslandPhotoBooth.h"
#include "ui/meta/state/MainScreenData.h"
#include "ui/meta/themes/IslandThemeManager.h"

namespace Skerrow::Game::Views {
namespace {

using IslandRules::ThemeCount;

constexpr int PreviewDecorAmount = 3;

}  // namespace

MapView::MapView(Parts parts) : _parts(std::move(parts)) {
    _theme.BackgroundColor = {0.33f, 0.66f, 0.93f, 1};
    _theme.TopCloudYOffset = 180;
    // Starts closed, in the same condition that SetActive(false) leaves behind.
    _parts.CloseButton->Object().SetActive(false);
    _parts.Scroll->SetInputLock(true);
    // Added from last to first, so theme 7 has scroll index 0 and theme 1 has index 6. SetActive
    // relies on this order.
    for (int themeNo = ThemeCount; themeNo >= 1; --themeNo) _parts.Scroll->Add(CardOf(themeNo));
}

void MapView::Initialize(MainScreenIslandsView& carousel, MainScreenData& mainScreenData, IslandPhotoBooth& photoBooth,
                         IslandThemeManager& themeManager, MyUserData& myUserData) {
    _carousel = &carousel;
    _mainScreenData = &mainScreenData;
    _photoBooth = &photoBooth;
    _themeManager = &themeManager;
    _myUserData = &myUserData;

    carousel.AddExtraElement(*this);
    Follow(_parts.MapButton->OnClick, [this, &carousel] { carousel.GoToExtraElement(*this); });
    Follow(_parts.CloseButton->OnClick, [this] { Close(); });
}

void MapView::SetActive(bool active) {
    _parts.Scroll->SetInputLock(!active);
    // The way to a new theme moves the carousel itself, and keeps the screen meanwhile.
    if (!IsThemeFlow(_mainScreenData->State())) {
        _mainScreenData->SetState(active ? MainScreenState::Map : MainScreenState::Default);
    }
    // IsOpen reads this button's visibility, so it is also the record of whether the map is open.
    _parts.CloseButton->Object().SetActive(active);

    // Also while the map is out of sight, so that it slides in on the right card. A login brings stars without a
    // signal.
    OnStarGain();
    const IslandPtr island = _myUserData->CurrentIsland();
    // Turns a theme into its index in the reversed column: theme 3 gives 7 - 3 = 4. The clamp
    // keeps a theme number outside 1 to 7 on an existing card, so 9 gives index 0.
    _parts.Scroll->SetCurrentIndex(island ? ThemeCount - std::clamp(island->ThemeNo, 1, ThemeCount) : 1);
}

void MapView::Close() {
    // Moving the carousel is enough, with no state changed here.
    _carousel->SetCurrentIndex(_carousel->IslandCount() - 1);
}

void MapView::OnStarGain() {
    // Works on cards that still wait for their photo too, since only the number and the grey are
    // touched.
    for (int themeNo = 1; themeNo <= ThemeCount; ++themeNo) CardOf(themeNo).RefreshStars(UnlockNumber(themeNo));
}

void MapView::OnCreate() {
    for (int themeNo = ThemeCount; themeNo >= 1; --themeNo) {
        _themeManager->CacheOrGetTheme(themeNo, *this,
                                       [this, themeNo](const IThemeData& theme) { Photograph(themeNo, theme); });
    }
}

int MapView::UnlockNumber(int themeNo) const {
    // Theme 3 takes (3 - 1) * 18 = 36 stars: a player with 35 gets 36 back, and one with 36 gets
    // 0. Theme 1 takes none, so it is never locked.
    const int needed = IslandRules::StarsToReach(themeNo);
    return _myUserData->Stars < needed ? needed : 0;
}

void MapView::Photograph(int themeNo, const IThemeData& theme) {
    // This island exists only for the photo. It borrows the theme's preview id, which picks the
    // model and atlas, and wears skin 1 in its three slots.
    const auto island = std::make_shared<Island>(theme.PreviewIslandId, themeNo, 1, PreviewDecorAmount);
    std::ranges::fill(island->Decors, 1);

    // The name and colour are copied because the photo arrives later, when the theme reference may
    // no longer be valid.
    const auto bind = [this, themeNo, name = theme.ThemeName,
                       sky = theme.BackgroundColor](const Engine::Sprite& photo) {
        // For theme 3 the range runs from 1 + 2 * 4 = 9 to 4 + 2 * 4 = 12. The lock is worked out
        // when the photo arrives, so stars gained meanwhile count.
        CardOf(themeNo).Bind(themeNo, name, IslandRules::IslandNumber(themeNo, 1),
                             IslandRules::IslandNumber(themeNo, IslandRules::IslandsPerTheme), UnlockNumber(themeNo),
                             photo, sky);
    };
    // Transparent, so that the card's own backing shows around the island.
    _photoBooth->GetSnapshot(island, theme.BackgroundColor.WithAlpha(0), Guard(bind));
}

}  // namespace Skerrow::Game::Views
