#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/Loading.h"
#include "engine/scene/GameObject.h"

namespace Skerrow::Game::Views {

/// Loads the templates of the themes' particle effects.
class ThemeParticleLoader {
public:
    static constexpr std::string_view CommonPrefix = "ThemeParticles/Common/{0}";
    static constexpr std::string_view UniquePrefix = "ThemeParticles/Unique/{0}";

    using TemplateLoading = Engine::Loading<std::shared_ptr<const Engine::Template>>;

    /// One load for each common effect, by its name.
    std::map<std::string, TemplateLoading> LoadCommonParticles() const;
    TemplateLoading LoadUniqueParticle(const std::string& name) const;
};

}  // namespace Skerrow::Game::Views
