#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "ui/meta/themes/ThemeParticleLoader.h"

namespace Skerrow::Game::Views {

/// Switches the themes' particle effects on and off by name, making each when it is first asked for.
class ThemeParticleManager {
public:
    explicit ThemeParticleManager(ThemeParticleLoader& themeParticleLoader)
        : _themeParticleLoader(themeParticleLoader) {}

    /// New effects go to the top of that scene, each named after its template.
    void ActivateParticles(std::vector<std::string> names, Engine::Scene& scene);
    /// Also drops the activations that are still waiting for a template.
    void DeactivateInstantiated();
    /// For when the effects' scene ends.
    void ClearInstantiated();

private:
    Engine::Routine Activate(std::vector<std::string> names, Engine::Handle<Engine::Scene> scene);
    Engine::Routine CacheParticles(std::string name, ThemeParticleLoader::TemplateLoading loading);
    void ActivateInstantiatedParticles(const std::string& name, Engine::Scene& scene);

    ThemeParticleLoader& _themeParticleLoader;
    std::map<std::string, std::shared_ptr<const Engine::Template>> _cachedTemplates;
    std::map<std::string, Engine::Handle<Engine::GameObject>> _instantiatedParticles;
    bool _hasCommonTemplates = false;
    Base::Owner _activations;
};

}  // namespace Skerrow::Game::Views
