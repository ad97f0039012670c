#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Engine {

/// Holds the memory of all objects and takes their components through the life cycle.
///
/// Nothing is freed outside `Sweep`, so a plain pointer stays good across any hook.
class ObjectStore {
public:
    /// Holds back the components that are added while it is open, so that they are injected and woken together.
    class Batch {
    public:
        Batch();
        ~Batch() { Close(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        /// Closes the batch and injects it, each hierarchy from its leaves up.
        void Inject(std::span<Transform* const> roots);
        void Wake();

    private:
        friend class ObjectStore;

        void Close();

        std::vector<Component*> _components;
    };

    static ObjectStore& Current();

    GameObject& Create(Scene& scene, Transform* parent, std::string name);
    bool HasOpenBatch() const { return _openBatch != nullptr; }

    /// Takes in a new component: into the open batch, or else at once.
    void Admit(Component& component);

    /// Puts a component that has just been enabled on the list for starts and updates.
    void Enlist(Component& component);
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();

    void DestroyLater(GameObject& root);
    void DestroyNow(GameObject& root);

    /// Dooms the roots of a scene, retired or not.
    void DestroyAll(std::span<Transform* const> roots);

    /// Runs the disable and destroy hooks that have not run yet, and says whether any object still needed that.
    bool Retire(std::span<Transform* const> roots);

    /// Ends the subscriptions, tweens and routines of whole hierarchies.
    void CutTies(std::span<Transform* const> roots);

    /// Retires all doomed objects, and then frees them.
    void Sweep();

    uint64_t Version() const { return _version; }
    void NoteChange() { ++_version; }

private:
    static void Inject(Component& component);
    void Start(bool last);
    void Remove(GameObject& root);
    void FreeRetired();

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _listed;
    std::vector<GameObject*> _doomed;
    Batch* _openBatch = nullptr;
    uint64_t _version = 0;
    bool _startsWaiting = false;
};

}  // namespace Engine
