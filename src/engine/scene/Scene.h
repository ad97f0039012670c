#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Engine {

/// Objects and services that are loaded together and die together.
class Scene : public Referable {
public:
    Scene(std::string name, std::unique_ptr<Engine::Container> container);
    ~Scene();

    const std::string& Name() const { return _name; }
    Engine::Container& Container() const { return *_container; }

    /// The objects without a parent. Valid until the hierarchy next changes.
    std::span<Transform* const> Roots() const { return _roots; }

    GameObject& AddObject(std::string name);

    /// Adds an object under `parent`, or at the top, lets the template fill it, injects it and runs its first
    /// hooks. Within another template, or an installation, the last two wait for the end of that.
    GameObject& Instantiate(const Template& build, Transform* parent = nullptr);

    GameObject* FindObject(std::string_view name, Search search = Search::All) const;

    template <class T>
    T* FindComponent(Search search = Search::All) const {
        for (const Transform* root : _roots) {
            if (T* match = root->Object().FindInChildren<T>(search)) return match;
        }
        return nullptr;
    }

private:
    friend class Transform;
    friend class World;

    std::string _name;
    std::unique_ptr<Engine::Container> _container;
    std::vector<Transform*> _roots;
};

}  // namespace Engine
