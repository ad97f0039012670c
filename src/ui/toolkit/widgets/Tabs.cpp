/*
 * Runs a row of tabs: a click on a tab's button raises its Click, the manager answers with
 * SelectTab, and that tells every tab whether it is the chosen one before it announces the index.
 */
#include "ui/toolkit/widgets/Tabs.h"

#include <utility>

#include "engine/scene/GameObject.h"

namespace Skerrow::Helpers::UI {

StandardTab::StandardTab(DisplayData normal, DisplayData active, Engine::Handle<Engine::RectTransform> shiftTransform)
    : _image(Object().GetComponent<Engine::Image>()),
      _button(Object().GetComponent<Engine::Button>()),
      _normalDisplayData(std::move(normal)),
      _activeDisplayData(std::move(active)),
      _shiftTransform(shiftTransform) {
    Follow(_button.OnClick, [this] { Click.Raise(); });
}

void StandardTab::SetTabSelected(bool selected) {
    const DisplayData& display = selected ? _activeDisplayData : _normalDisplayData;
    _image.SetSprite(display.BackgroundSprite);
    if (_shiftTransform) _shiftTransform->SetAnchoredPosition(display.ShiftOffset);
}

SimpleTabManager::SimpleTabManager(std::vector<Engine::Handle<Tab>> tabs) : _tabs(std::move(tabs)) {}

void SimpleTabManager::SelectTab(int index) {
    _selectedTab = index;
    // An index outside the list, such as -1, leaves every tab unselected, yet is still stored and
    // announced.
    for (int each = 0; each < std::ssize(_tabs); ++each) _tabs[each]->SetTabSelected(each == index);
    TabSelected.Raise(index);
}

void SimpleTabManager::SetPassiveAllTabs() {
    for (const auto& tab : _tabs) tab->SetPassive();
}

void SimpleTabManager::SetActiveAllTabs() {
    for (const auto& tab : _tabs) tab->SetActive();
}

void SimpleTabManager::OnCreate() {
    for (int index = 0; index < std::ssize(_tabs); ++index) {
        Follow(_tabs[index]->Click, [this, index] { SelectTab(index); });
    }
    // Announces index 0 during creation, so a listener that follows TabSelected later has to read
    // SelectedTab instead.
    if (!_tabs.empty()) SelectTab(0);
}

}  // namespace Skerrow::Helpers::UI
