/*
 * Loads effect templates as they are needed and keeps one instance of each effect by name. An
 * activation is a routine tied to _activations, so switching off or clearing also ends those still
 * waiting, and no late load can switch an effect on again. Templates stay cached when the
 * instances are cleared.
 */
#include "ui/meta/themes/ThemeParticleManager.h"

namespace Skerrow::Game::Views {

void ThemeParticleManager::ActivateParticles(std::vector<std::string> names, Engine::Scene& scene) {
    Activate(std::move(names), scene).Start(_activations);
}

void ThemeParticleManager::DeactivateInstantiated() {
    _activations.CutTies();
    for (const auto& [name, effect] : _instantiatedParticles) {
        if (effect) effect->SetActive(false);
    }
}

void ThemeParticleManager::ClearInstantiated() {
    _activations.CutTies();
    _instantiatedParticles.clear();
}

// The names are copied and the scene is held by handle, because both are used after waits, when
// the scene may be gone.
Engine::Routine ThemeParticleManager::Activate(std::vector<std::string> names, Engine::Handle<Engine::Scene> scene) {
    if (!_hasCommonTemplates) {
        const auto loadings = _themeParticleLoader.LoadCommonParticles();
        for (const auto& entry : loadings) co_await CacheParticles(entry.first, entry.second);
        // While the cache is still empty, the next activation asks for the common templates again.
        _hasCommonTemplates = !_cachedTemplates.empty();
    }
    for (const std::string& name : names) {
        if (!_cachedTemplates.contains(name)) {
            const auto loading = _themeParticleLoader.LoadUniqueParticle(name);
            co_await CacheParticles(name, loading);
        }
        if (scene) ActivateInstantiatedParticles(name, *scene);
    }
}

Engine::Routine ThemeParticleManager::CacheParticles(std::string name, ThemeParticleLoader::TemplateLoading loading) {
    co_await loading.Done();
    // A failed load leaves no entry, so a later activation can try that name again.
    if (loading.Result()) _cachedTemplates.emplace(name, loading.Result());
}

void ThemeParticleManager::ActivateInstantiatedParticles(const std::string& name, Engine::Scene& scene) {
    const auto cached = _cachedTemplates.find(name);
    if (cached == _cachedTemplates.end()) return;
    Engine::Handle<Engine::GameObject>& effect = _instantiatedParticles[name];
    // A new name starts with an empty handle and gets an instance; a living one is reused.
    if (!effect) effect = scene.Instantiate(*cached->second).SetName(name);
    effect->SetActive(true);
}

}  // namespace Skerrow::Game::Views
