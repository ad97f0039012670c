#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Loading.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"

/// Baked pictures, sounds and fonts, and what the program registers, by key. All of it needs a running application.
/// A key that names nothing is logged and gives an empty result.
namespace Engine::Assets {

/// At once: the pixels are decoded in the background, and drawing waits for them if it has to.
Sprite GetSprite(std::string_view key);
bool HasSprite(std::string_view key);
AudioClip GetSound(std::string_view key);
/// Throws for an unknown key.
std::filesystem::path FontFile(std::string_view key);

/// These end when the pixels are ready to be drawn.
Loading<Sprite> LoadSprite(std::string key);
/// All sprites whose keys begin with `folder` and a slash.
Loading<SpriteAtlas> LoadAtlas(std::string folder);

namespace Detail {
void Register(std::string key, std::any value);
const std::any* Find(std::string_view key, const std::type_info& type);
void Load(std::string key, const std::type_info& type, std::function<void(const std::any*)> finish);
}  // namespace Detail

/// Makes a piece of data loadable, in place of whatever had that key.
template <class T>
void Register(std::string key, T value) {
    Detail::Register(std::move(key), std::make_shared<const T>(std::move(value)));
}

inline void RegisterTemplate(std::string key, Template build) {
    Register(std::move(key), std::move(build));
}

/// What was registered as a `T`, at once.
template <class T>
std::shared_ptr<const T> Get(std::string_view key) {
    using Result = std::shared_ptr<const T>;
    const std::any* value = Detail::Find(key, typeid(Result));
    return value ? std::any_cast<Result>(*value) : nullptr;
}

/// Loads what was registered as a `T`, which may be `Template`.
template <class T>
Loading<std::shared_ptr<const T>> Load(std::string key) {
    using Result = std::shared_ptr<const T>;
    Loading<Result> loading;
    Detail::Load(std::move(key), typeid(Result),
                 [loading](const std::any* value) { loading.Finish(value ? std::any_cast<Result>(*value) : nullptr); });
    return loading;
}

/// Builds a registered template under the parent or, without one, in the scene that is active now.
/// If that parent or scene has gone meanwhile, nothing is built.
Loading<Handle<GameObject>> Instantiate(std::string key, Transform* parent = nullptr);

}  // namespace Engine::Assets
