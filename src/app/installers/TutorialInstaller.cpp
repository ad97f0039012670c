/*
 * Builds the tutorial scene, then publishes seven of its views in the parent of the scene's
 * container, where code outside the scene can resolve them. A component on an object of the scene
 * remembers the published types and unbinds them when it is destroyed, so the parent does not keep
 * bindings to views that are gone. The analytics controller is bound in the scene's own container
 * and receives the tutorial's signals there.
 */
#include "app/installers/TutorialInstaller.h"

#include <vector>

#include "analytics/game/tutorial/KTrackTutorialAnalyticsController.h"
#include "engine/di/Container.h"
#include "scenes/tutorial/TutorialScene.h"

namespace Skerrow::Game::Injection::TutorialInstaller {

using Controllers::Analytics::Tutorial::KTrackTutorialAnalyticsController;
using Controllers::Analytics::Tutorial::TutorialAnalyticsController;

namespace {

/// Bindings in the project's container that go when this component does.
class TemporaryBindings : public Engine::Component {
public:
    explicit TemporaryBindings(Engine::Container& project) : _project(project) {}

    // `T` is deduced from the argument, so the declared type of the view is the key that is
    // recorded and later unbound.
    template <class T>
    void BindInstanceTemporary(T& instance) {
        _boundTypes.push_back(Base::TypeIdOf<T>());
        _project.Bind(instance);
    }

private:
    void OnDestroy() override {
        for (const Base::TypeId type : _boundTypes) _project.Unbind(type);
    }

    Engine::Container& _project;
    std::vector<Base::TypeId> _boundTypes;
};

}  // namespace

void InstallBindings(Engine::Scene& scene) {
    const Controllers::Tutorial::TutorialOverlay views = Scenes::BuildTutorialScene(scene);
    Engine::Container& tutorial = scene.Container();

    // The parent is dereferenced unchecked: the scene's container must have one.
    auto& project = scene.AddObject("TutorialBindings").AddComponent<TemporaryBindings>(*tutorial.Parent());
    project.BindInstanceTemporary(views.Dimmer);
    project.BindInstanceTemporary(views.Host);
    project.BindInstanceTemporary(views.Hand);
    project.BindInstanceTemporary(views.Message);
    project.BindInstanceTemporary(views.RankText);
    project.BindInstanceTemporary(views.Runner);
    project.BindInstanceTemporary(views.Question);

    // Bound in the scene's container, so `TemporaryBindings` neither records nor unbinds it.
    tutorial.Bind<TutorialAnalyticsController, KTrackTutorialAnalyticsController>().Eager();
    tutorial.On<TutorialStepSignal>(&TutorialAnalyticsController::OnTutorialStep);
    tutorial.On<TutorialPopupResultSignal>(&TutorialAnalyticsController::OnTutorialPopupResponse);
}

}  // namespace Skerrow::Game::Injection::TutorialInstaller
