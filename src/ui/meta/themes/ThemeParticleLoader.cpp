/*
 * Turns effect names into asset paths and hands back the loadings without waiting for them or
 * keeping them.
 */
#include "ui/meta/themes/ThemeParticleLoader.h"

#include "base/Format.h"
#include "engine/assets/Assets.h"
#include "ui/meta/themes/IslandThemeViewData.h"

namespace Skerrow::Game::Views {

// The enum value's name is both the map key and the last part of the path, so renaming a value
// changes which asset is asked for.
std::map<std::string, ThemeParticleLoader::TemplateLoading> ThemeParticleLoader::LoadCommonParticles() const {
    std::map<std::string, TemplateLoading> loadings;
    for (const ParticleCommon particle : Base::EnumValues<ParticleCommon>()) {
        const std::string name = Base::EnumName(particle);
        loadings[name] = Engine::Assets::Load<Engine::Template>(Base::Format(CommonPrefix, name));
    }
    return loadings;
}

ThemeParticleLoader::TemplateLoading ThemeParticleLoader::LoadUniqueParticle(const std::string& name) const {
    return Engine::Assets::Load<Engine::Template>(Base::Format(UniquePrefix, name));
}

}  // namespace Skerrow::Game::Views
