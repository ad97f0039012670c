#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneOperation.h"

namespace Engine {

class Host;
class ObjectStore;
class RoutineRunner;
class TweenRunner;

/// How a scene comes to be.
struct SceneRecipe {
    /// Adds the scene's objects and fills its container.
    std::function<void(Scene&)> Install;

    /// If set, asked each frame how much of what the scene needs is ready; the scene is installed at 1.
    std::function<float()> Preload;
};

/// All scenes, and the frame that runs them. One exists at a time, on the main thread.
class World {
public:
    explicit World(Host& host);
    ~World();

    /// Throws when there is no world, where `Find` gives null.
    static World& Current();
    static World* Find();

    /// The scene that is never unloaded. Its container is the project's, the parent of all others.
    Scene& PersistentScene() const { return *_scenes.front(); }
    Container& ProjectContainer() const { return PersistentScene().Container(); }

    /// Where objects go that belong nowhere else; the persistent scene when no other is chosen.
    Scene& ActiveScene() const { return *_activeScene; }
    void SetActiveScene(Scene& scene) { _activeScene = &scene; }

    /// The persistent scene, then the others as they were loaded.
    std::span<const std::unique_ptr<Scene>> Scenes() const { return _scenes; }
    Scene* FindScene(std::string_view name) const;

    void RegisterScene(std::string name, SceneRecipe recipe);

    /// Requests are carried out in order, one at the end of each frame. A scene is loaded beside the others.
    std::shared_ptr<SceneOperation> LoadScene(std::string name);
    std::shared_ptr<SceneOperation> UnloadScene(std::string name);
    bool IsChangingScenes() const { return !_operations.empty(); }

    GameObject* FindObject(std::string_view name, Search search = Search::All) const;

    template <class T>
    T* FindComponent(Search search = Search::All) const {
        for (const auto& scene : _scenes) {
            if (T* match = scene->FindComponent<T>(search)) return match;
        }
        return nullptr;
    }

    /// Passes a text to the components of the active object of that name; false when there is none.
    bool SendMessage(std::string_view objectName, std::string_view name, const std::string& text) const;

    /// Differs from an earlier reading when something was added, removed, reordered or switched on or off since.
    uint64_t HierarchyVersion() const;

    /// Input, starts, updates, container ticks, routines, tweens, animators, late updates, layout and drawing; then
    /// destroyed objects go and the next scene request is served.
    void RunFrame();

    // The phases that the engine's other parts fill.
    Base::Event<> OnInput;
    Base::Event<> OnLayout;
    Base::Event<> OnDraw;

    // For the engine's own classes.
    ObjectStore& Objects() const { return *_objects; }
    RoutineRunner& RunningRoutines() const { return *_routines; }
    TweenRunner& RunningTweens() const { return *_tweens; }

private:
    std::shared_ptr<SceneOperation> Request(std::string name, bool unloads);
    void ServeNextRequest();
    bool IsReady(SceneOperation& operation);
    void Load(const std::string& name);
    void Unload(const std::string& name);
    void TearDown(const std::vector<Scene*>& scenes);

    Host& _host;
    std::unique_ptr<ObjectStore> _objects;
    std::unique_ptr<RoutineRunner> _routines;
    std::unique_ptr<TweenRunner> _tweens;
    std::map<std::string, SceneRecipe, std::less<>> _recipes;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::deque<std::shared_ptr<SceneOperation>> _operations;
    Scene* _activeScene = nullptr;
};

}  // namespace Engine
