/*
 * Finds assets by key in the current AssetStore, which must exist before these functions are
 * called. Sprites, sounds and fonts come from the manifest, while templates and other registered
 * values come from the store's own table. The Get functions answer at once; the loads put a
 * callback in the store's queue and finish their Loading during a later Update. A missing asset is
 * logged and gives an empty result, except that a missing font throws.
 */
#include "engine/assets/Assets.h"

#include "base/Exception.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/AtlasTexture.h"
#include "engine/scene/World.h"

namespace Engine::Assets {
namespace {

const Manifest& Contents() {
    return AssetStore::Current().Contents();
}

void LogFailure(std::string_view key) {
    Console::Error("The asset '" + std::string(key) + "' cannot be loaded");
}

template <class T>
const T* FindOrLog(const Manifest::ByKey<T>& assets, std::string_view key) {
    if (const auto found = assets.find(key); found != assets.end()) return &found->second;
    LogFailure(key);
    return nullptr;
}

/// Ends with `result` once its atlases are decoded, or with nothing if there are none or one is broken.
template <class T>
Loading<T> AfterDecoding(std::string key, std::vector<std::shared_ptr<AtlasTexture>> atlases, T result) {
    Loading<T> loading;
    AssetStore::Current().Enqueue(std::move(atlases),
                                  [loading, key = std::move(key), result = std::move(result)](bool decoded) {
                                      // An empty atlas list reports success, so a missing asset is
                                      // caught by the test of the result, not by the flag.
                                      if (decoded && result) return loading.Finish(result);
                                      LogFailure(key);
                                      loading.Finish({});
                                  });
    return loading;
}

GameObject* Build(const std::string& key, const Template& build, Scene& scene, Transform* parent) {
    GameObject* made = nullptr;
    // The name is set before the template runs, so the template sees a named object. If building
    // throws, the assignment never happens and the pointer stays null.
    LogFaults([&] { made = &scene.Instantiate([&](GameObject& object) { build(object.SetName(key)); }, parent); });
    if (!made) LogFailure(key);
    return made;
}

}  // namespace

Sprite GetSprite(std::string_view key) {
    const Manifest::Entry* entry = FindOrLog(Contents().Sprites, key);
    return entry ? AssetStore::Current().MakeSprite(*entry) : Sprite{};
}

bool HasSprite(std::string_view key) {
    return Contents().Sprites.contains(key);
}

AudioClip GetSound(std::string_view key) {
    const AudioClip* clip = FindOrLog(Contents().Sounds, key);
    return clip ? *clip : AudioClip();
}

std::filesystem::path FontFile(std::string_view key) {
    const auto found = Contents().Fonts.find(key);
    if (found == Contents().Fonts.end()) throw Base::ArgumentException("There is no font '" + std::string(key) + "'");
    return found->second;
}

Loading<Sprite> LoadSprite(std::string key) {
    const auto found = Contents().Sprites.find(key);
    // A missing sprite takes the same queue as a found one, so the caller sees the failure in a
    // later frame too.
    if (found == Contents().Sprites.end()) return AfterDecoding(std::move(key), {}, Sprite{});
    const Manifest::Entry& entry = found->second;
    // The entry lies in the manifest, so moving the key away does not disturb it, whatever order
    // the arguments are evaluated in.
    return AfterDecoding(std::move(key), {Contents().Atlases[entry.Atlas]}, AssetStore::Current().MakeSprite(entry));
}

Loading<SpriteAtlas> LoadAtlas(std::string folder) {
    // The slash keeps neighbours out: "ui/" matches "ui/icons/star" but not "ui2/star".
    const std::string prefix = folder + "/";
    const auto& sprites = Contents().Sprites;
    SpriteAtlas atlas;
    std::vector<std::shared_ptr<AtlasTexture>> sheets;
    // Keys are sorted, so those with the prefix stand together and the walk ends at the first
    // without it. Under "ui", the sprite "ui/icons/star" is stored as "icons/star".
    for (auto at = sprites.lower_bound(prefix); at != sprites.end() && at->first.starts_with(prefix); ++at) {
        atlas.Sprites[at->first.substr(prefix.size())] = AssetStore::Current().MakeSprite(at->second);
        // Sprites on one sheet add it repeatedly, which does not change the outcome, as the queue
        // only asks whether any sheet is decoding or broken.
        sheets.push_back(Contents().Atlases[at->second.Atlas]);
    }
    return AfterDecoding(std::move(folder), std::move(sheets), std::move(atlas));
}

void Detail::Register(std::string key, std::any value) {
    // A later registration under the same key replaces the earlier value.
    AssetStore::Current().Registered.insert_or_assign(std::move(key), std::move(value));
}

const std::any* Detail::Find(std::string_view key, const std::type_info& type) {
    const auto& registered = AssetStore::Current().Registered;
    const auto found = registered.find(key);
    // The stored type must match exactly; a value of another type is logged and reported like a
    // missing key.
    if (found != registered.end() && found->second.type() == type) return &found->second;
    LogFailure(key);
    return nullptr;
}

void Detail::Load(std::string key, const std::type_info& type, std::function<void(const std::any*)> finish) {
    AssetStore::Current().Enqueue(
        {}, [key = std::move(key), &type, finish = std::move(finish)](bool) { finish(Find(key, type)); });
}

Loading<Handle<GameObject>> Instantiate(std::string key, Transform* parent) {
    using Stored = std::shared_ptr<const Template>;
    Loading<Handle<GameObject>> loading;
    Scene* scene = &World::Current().ActiveScene();
    // The scene is chosen now, but the object is built in a later frame. This records whether the
    // parent, or without one the scene, still exists by then.
    const Base::Lifetime home = parent ? parent->Existence() : scene->Existence();
    Detail::Load(key, typeid(Stored), [loading, key, parent, scene, home](const std::any* stored) {
        // Must come before the raw pointers are used, since the parent or scene may have been
        // destroyed while the load waited.
        if (!stored || !home.IsAlive()) return loading.Finish({});
        // The cast copies the shared pointer, which keeps the template alive until Build returns,
        // even if the key is registered anew meanwhile.
        loading.Finish(Build(key, *std::any_cast<Stored>(*stored), parent ? parent->Object().Scene() : *scene, parent));
    });
    return loading;
}

}  // namespace Engine::Assets
