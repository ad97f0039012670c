/*
 * Runs the engine's frame and carries out scene changes at its end. RunFrame drives the object
 * store, containers, routines, tweens and animators in a fixed order, while LoadScene and
 * UnloadScene merely queue an operation. ServeNextRequest passes the front operation to Load or
 * Unload once the phases are over, so the list of scenes holds still while they run. The
 * constructor makes the first scene, whose container is the parent of the others. Unload and the
 * destructor share TearDown, whose steps depend on their order.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <utility>

#include "base/Exception.h"
#include "base/Format.h"
#include "engine/host/Console.h"
#include "engine/host/Host.h"
#include "engine/scene/Animator.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {
namespace {

/// The part of a load's progress that preloading fills; installing is the rest.
constexpr float PreloadShare = 0.9f;

World* currentWorld = nullptr;

}  // namespace

World::World(Host& host)
    : _host(host),
      _objects(std::make_unique<ObjectStore>()),
      _routines(std::make_unique<RoutineRunner>()),
      _tweens(std::make_unique<TweenRunner>()) {
    if (currentWorld) throw Base::InvalidOperationException("There is a world already");
    _activeScene = _scenes.emplace_back(std::make_unique<Scene>("Persistent", std::make_unique<Container>())).get();
    ProjectContainer().Initialize();
    // Set last, so that a constructor that throws leaves no pointer to a half-built world; Find
    // still gives null while the container initializes.
    currentWorld = this;
}

World::~World() {
    // The persistent scene comes last, so its container outlives those that have it as parent.
    std::vector<Scene*> newestFirst;
    for (const auto& scene : _scenes) newestFirst.insert(newestFirst.begin(), scene.get());
    TearDown(newestFirst);
    _routines->Clear();
    _tweens->Clear();
    currentWorld = nullptr;
}

World& World::Current() {
    if (!currentWorld) throw Base::InvalidOperationException("There is no world");
    return *currentWorld;
}

World* World::Find() {
    return currentWorld;
}

Scene* World::FindScene(std::string_view name) const {
    // Of two scenes with one name the one loaded first is found, so that is also the one that
    // Unload removes.
    const auto match = std::ranges::find(_scenes, name, &Scene::Name);
    return match == _scenes.end() ? nullptr : match->get();
}

void World::RegisterScene(std::string name, SceneRecipe recipe) {
    _recipes[std::move(name)] = std::move(recipe);
}

std::shared_ptr<SceneOperation> World::LoadScene(std::string name) {
    return Request(std::move(name), false);
}

std::shared_ptr<SceneOperation> World::UnloadScene(std::string name) {
    return Request(std::move(name), true);
}

GameObject* World::FindObject(std::string_view name, Search search) const {
    for (const auto& scene : _scenes) {
        if (GameObject* match = scene->FindObject(name, search)) return match;
    }
    return nullptr;
}

bool World::SendMessage(std::string_view objectName, std::string_view name, const std::string& text) const {
    GameObject* receiver = FindObject(objectName, Search::ActiveOnly);
    if (receiver) receiver->SendMessage(name, text);
    return receiver != nullptr;
}

uint64_t World::HierarchyVersion() const {
    return _objects->Version();
}

void World::RunFrame() {
    _host.BeginFrame();
    const FrameClock& clock = _host.Clock();

    LogFaults([this] { OnInput.Raise(); });
    _objects->RunStarts();
    _objects->RunUpdates();
    for (const auto& scene : _scenes) scene->Container().Tick();
    _routines->Advance();
    _tweens->Advance(clock.Delta(), clock.UnscaledDelta());
    Animator::AdvanceAll(clock.Delta());
    _objects->RunLateUpdates();
    LogFaults([this] { OnLayout.Raise(); });
    LogFaults([this] { OnDraw.Raise(); });

    _objects->Sweep();
    ServeNextRequest();
    _host.EndFrame();
}

std::shared_ptr<SceneOperation> World::Request(std::string name, bool unloads) {
    auto operation = std::make_shared<SceneOperation>();
    operation->_sceneName = std::move(name);
    operation->_unloads = unloads;
    return _operations.emplace_back(std::move(operation));
}

void World::ServeNextRequest() {
    if (_operations.empty()) return;
    const std::shared_ptr<SceneOperation> operation = _operations.front();
    try {
        if (operation->_unloads) {
            Unload(operation->_sceneName);
        } else {
            // An operation that is not ready stays at the front and is asked again next frame;
            // those behind it wait.
            if (!IsReady(*operation)) return;
            Load(operation->_sceneName);
        }
    } catch (...) {
        Console::Exception(std::current_exception());
        operation->_failed = true;
    }
    // A failed operation ends here too, with progress 1 and done set; only _failed tells it apart.
    // It leaves the queue before OnCompleted, so a handler no longer finds it counted by
    // IsChangingScenes.
    _operations.pop_front();
    operation->_progress = 1;
    operation->_done = true;
    LogFaults([&] { operation->OnCompleted.Raise(); });
}

bool World::IsReady(SceneOperation& operation) {
    const auto recipe = _recipes.find(operation._sceneName);
    if (recipe == _recipes.end()) {
        throw Base::ArgumentException(Base::Format("There is no scene \"{0}\"", operation._sceneName));
    }
    const float ready = recipe->second.Preload ? Clamp01(recipe->second.Preload()) : 1;
    // A Preload result of 0.5 shows as progress 0.45; the last tenth comes when the operation is
    // finished. Without a Preload the scene is ready at once.
    operation._progress = ready * PreloadShare;
    return ready == 1;
}

void World::Load(const std::string& name) {
    // If installing throws, the scene stays, asleep: the project's container may refer to its objects by now.
    Scene& scene =
        *_scenes.emplace_back(std::make_unique<Scene>(name, std::make_unique<Container>(&ProjectContainer())));
    ObjectStore::Batch batch;
    _recipes.at(name).Install(scene);

    // Injection, eager services and subscriptions come before Wake, so that the objects find them
    // in place when they wake.
    batch.Inject(scene.Roots());
    scene.Container().CreateEager();
    ProjectContainer().SubscribeHandlers();
    scene.Container().SubscribeHandlers();
    batch.Wake();
    scene.Container().Initialize();
    _objects->RunStarts();
}

void World::Unload(const std::string& name) {
    Scene* scene = FindScene(name);
    if (!scene || scene == &PersistentScene()) {
        throw Base::ArgumentException(Base::Format("The scene \"{0}\" is not loaded", name));
    }
    TearDown({scene});
    std::erase_if(_scenes, [scene](const auto& loaded) { return loaded.get() == scene; });
}

// Each phase runs over all the given scenes before the next begins, since their containers and
// objects may refer to one another. Containers go in the caller's order, so a parent's scene must
// come after its children's.
void World::TearDown(const std::vector<Scene*>& scenes) {
    if (std::ranges::find(scenes, _activeScene) != scenes.end()) _activeScene = &PersistentScene();

    // First every hook, while everything is still there.
    for (Scene* scene : scenes) {
        while (_objects->Retire(scene->Roots())) continue;
    }
    for (Scene* scene : scenes) scene->Container().Dispose();

    // Then the services, whose destructors may still use objects but no longer call back into them.
    for (Scene* scene : scenes) {
        scene->CutTies();
        _objects->CutTies(scene->Roots());
    }
    for (Scene* scene : scenes) scene->_container.reset();

    for (Scene* scene : scenes) {
        scene->EndExistence();
        _objects->DestroyAll(scene->Roots());
    }
    // Swept now rather than at the end of a frame, since Unload erases the scene as soon as this
    // returns.
    _objects->Sweep();
}

}  // namespace Engine
