#pragma once

#include "base/Owner.h"
#include "game/model/app/LegalModels.h"
#include "game/model/signals/LegalSignals.h"

namespace Engine {
class SignalBus;
}

namespace Skerrow::Game::Controllers {

/// Tells the main screen that the terms of service or the privacy policy have changed.
class ITosPpController {
public:
    virtual ~ITosPpController() = default;

    virtual bool ShouldAccept() const = 0;
    virtual void SetModel(const TosPpModel& model) = 0;
    virtual void ShowUpdatedTosPpView() = 0;
    virtual void UpdatedTosPpAccepted() = 0;
    virtual void UpdateShowTosPp(const TosPpUpdateSignal& signal) = 0;
};

/// Does so each time the main screen has come up.
class TosPpController : public ITosPpController, private Base::Owner {
public:
    TosPpController(const MyUserData& myUserData, Engine::SignalBus& signalBus, SceneData& sceneData,
                    TosPpModel& model);

    bool ShouldAccept() const override { return _model.ShouldAccept; }
    void SetModel(const TosPpModel& model) override { _model = model; }
    void ShowUpdatedTosPpView() override;
    void UpdatedTosPpAccepted() override { _model.ShouldAccept = false; }
    void UpdateShowTosPp(const TosPpUpdateSignal& signal) override;

private:
    void SceneChangeCompleted(SceneType newScene);

    const MyUserData& _myUserData;
    Engine::SignalBus& _signalBus;
    TosPpModel& _model;
};

}  // namespace Skerrow::Game::Controllers
