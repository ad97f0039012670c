#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Manifest.h"

namespace Engine {

/// What stands behind `Assets`: the manifest, the loads under way, and the memory that atlases hold.
/// One exists at a time.
class AssetStore {
public:
    /// Beyond this, the atlases drawn longest ago give up their pixels even if sprites still refer to them.
    static constexpr std::size_t MemoryBudget = 80 << 20;
    /// An atlas to which no sprite refers keeps its pixels for this many frames, in case the next scene wants them.
    static constexpr int GraceFrames = 120;

    /// An empty folder means the default one. Nothing is read yet.
    explicit AssetStore(std::filesystem::path folder);
    ~AssetStore();

    /// Throws when there is none.
    static AssetStore& Current();

    /// ../assets from the program.
    static std::filesystem::path DefaultFolder();
    const std::filesystem::path& Folder() const { return _folder; }

    /// Reads the manifest on first use, and throws if that fails.
    const Manifest& Contents();

    /// While this is off, no picture is decoded before it is drawn, and loads do not wait for pixels.
    void SetPrefetching(bool prefetching) { _prefetching = prefetching; }

    /// The entry with its sheet, whose pixels start to load.
    Sprite MakeSprite(const Manifest::Entry& entry);

    /// Runs `finish` in a later frame, once the atlases are decoded; it is told whether all of them could be.
    void Enqueue(std::vector<std::shared_ptr<AtlasTexture>> atlases, std::function<void(bool)> finish);

    /// Once a frame: ends the loads that are ready and frees unused pixels.
    void Update();

    /// Blocks until no picture is being decoded.
    void WaitForPictures() const;
    std::size_t BytesHeld() const;

    Manifest::ByKey<std::any> Registered;

private:
    struct Request {
        std::vector<std::shared_ptr<AtlasTexture>> Atlases;
        std::function<void(bool)> Finish;
    };

    void FinishReadyRequests();
    void FreeUnusedPixels();

    std::filesystem::path _folder;
    Manifest _manifest;
    bool _manifestRead = false;
    bool _prefetching = false;
    std::vector<Request> _requests;
};

}  // namespace Engine
