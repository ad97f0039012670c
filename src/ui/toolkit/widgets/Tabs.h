#pragma once

#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Helpers::UI {

/// One of several headers, of which one is selected.
class Tab : public Engine::Component {
public:
    /// A passive tab cannot be clicked.
    virtual void SetPassive() = 0;
    virtual void SetActive() = 0;
    virtual void SetTabSelected(bool selected) = 0;

    Base::Event<> Click;
};

/// A tab made of the button and the image on its object.
class StandardTab : public Tab {
public:
    struct DisplayData {
        Engine::Sprite BackgroundSprite;
        Engine::Vector2 ShiftOffset;
    };

    /// The rectangle, if there is one, is moved to the offset of the state.
    StandardTab(DisplayData normal, DisplayData active, Engine::Handle<Engine::RectTransform> shiftTransform = {});

    void SetPassive() override { _button.SetInteractable(false); }
    void SetActive() override { _button.SetInteractable(true); }
    void SetTabSelected(bool selected) override;

private:
    Engine::Image& _image;
    Engine::Button& _button;
    DisplayData _normalDisplayData;
    DisplayData _activeDisplayData;
    Engine::Handle<Engine::RectTransform> _shiftTransform;
};

/// Keeps one of its tabs selected.
class ITabManager {
public:
    virtual ~ITabManager() = default;

    virtual int SelectedTab() const = 0;
    virtual void SelectTab(int index) = 0;
    virtual void SetPassiveAllTabs() = 0;
    virtual void SetActiveAllTabs() = 0;

    /// Also for the tab that was selected already.
    Base::Event<int> TabSelected;
};

/// Selects the tab that is clicked, and the first one when it is created.
class SimpleTabManager : public Engine::Component, public ITabManager {
public:
    explicit SimpleTabManager(std::vector<Engine::Handle<Tab>> tabs);

    int SelectedTab() const override { return _selectedTab; }
    void SelectTab(int index) override;
    void SetPassiveAllTabs() override;
    void SetActiveAllTabs() override;

private:
    void OnCreate() override;

    std::vector<Engine::Handle<Tab>> _tabs;
    int _selectedTab = 0;
};

}  // namespace Skerrow::Helpers::UI
