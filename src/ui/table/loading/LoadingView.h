#pragma once

#include "engine/scene/Component.h"
#include "game/model/app/AppStates.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views::Screens {

/// A screen that covers the display while `LoadingData` asks for it, and tells that when it has come and gone.
class LoadingView : public Engine::Component {
public:
    void Initialize(LoadingData& loadingData);

    /// While it is disabled another screen does the covering. Enabled during a loading, it shows itself.
    bool Disabled() const { return _disabled; }
    void SetDisabled(bool disabled);

protected:
    LoadingData& Loading() const { return *_loadingData; }

    /// Reports that the display is covered.
    void InitiateLoading();
    /// Reports that it is uncovered again.
    void Unload();

private:
    virtual void Show() = 0;
    virtual void Hide() = 0;

    void OnLoadingStateChange(LoadingState state);

    LoadingData* _loadingData = nullptr;
    bool _disabled = false;
};

}  // namespace Skerrow::Game::Views::Screens
