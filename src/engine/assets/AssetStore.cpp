/*
 * Keeps the manifest, the pending loads and the memory budget of the atlases for the one current
 * store. Update drives it once a frame: it first finishes requests whose atlases have stopped
 * decoding, then ages the atlases and unloads idle ones. The manifest holds a reference to each
 * atlas, and sprites and requests hold further ones, so the reference count tells whether an atlas
 * is still wanted.
 */
#include "engine/assets/AssetStore.h"

#include <algorithm>
#include <utility>

#include <malloc.h>

#include "base/Exception.h"
#include "engine/assets/AtlasTexture.h"
#include "engine/host/Console.h"

namespace Engine {
namespace {

// An atlas drawn this recently is in use, and stays whatever the budget says.
constexpr int RecentFrames = 2;

AssetStore* current = nullptr;

// Left to itself, the allocator learns that blocks as large as an atlas are common, and then keeps them when they are
// freed, once for each thread that decodes: about 100 MB in all.
void ReturnLargeBlocksToSystem() {
    constexpr int LargeBytes = 256 << 10;
    constexpr int SpareBytes = 1 << 20;
    // Setting the threshold by hand stops glibc from raising it, so large blocks normally keep
    // their own mapping and return to the system when freed.
    mallopt(M_MMAP_THRESHOLD, LargeBytes);
    mallopt(M_TRIM_THRESHOLD, SpareBytes);
}

}  // namespace

AssetStore::AssetStore(std::filesystem::path folder) : _folder(folder.empty() ? DefaultFolder() : std::move(folder)) {
    current = this;
    ReturnLargeBlocksToSystem();
}

AssetStore::~AssetStore() {
    // Makes a later Current() throw instead of returning a dangling reference.
    current = nullptr;
}

AssetStore& AssetStore::Current() {
    if (!current) throw Base::InvalidOperationException("There is no application to load assets in");
    return *current;
}

std::filesystem::path AssetStore::DefaultFolder() {
    // For a program at /opt/game/bin/game this gives /opt/game/assets.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

const Manifest& AssetStore::Contents() {
    if (!_manifestRead) _manifest = Manifest::Read(_folder);
    // Set only after a successful read, so a read that throws is tried again on the next call.
    _manifestRead = true;
    return _manifest;
}

Sprite AssetStore::MakeSprite(const Manifest::Entry& entry) {
    const auto& atlas = _manifest.Atlases[entry.Atlas];
    // Over the budget the sprite still gets its sheet, but no decoding is started for it here.
    if (_prefetching && BytesHeld() < MemoryBudget) atlas->Prefetch();
    Sprite sprite = entry.Shape;
    sprite.Sheet = atlas;
    return sprite;
}

void AssetStore::Enqueue(std::vector<std::shared_ptr<AtlasTexture>> atlases, std::function<void(bool)> finish) {
    for (const auto& atlas : atlases) {
        if (_prefetching) atlas->Prefetch();
    }
    _requests.push_back({std::move(atlases), std::move(finish)});
}

void AssetStore::Update() {
    FinishReadyRequests();
    FreeUnusedPixels();
}

void AssetStore::WaitForPictures() const {
    for (const auto& atlas : _manifest.Atlases) atlas->WaitUntilDecoded();
}

std::size_t AssetStore::BytesHeld() const {
    std::size_t bytes = 0;
    for (const auto& atlas : _manifest.Atlases) bytes += atlas->BytesHeld();
    return bytes;
}

void AssetStore::FinishReadyRequests() {
    // The list is emptied first, so a callback may call Enqueue while this loop runs; its request
    // waits for the next Update, beside those still decoding.
    for (Request& request : std::exchange(_requests, {})) {
        if (std::ranges::any_of(request.Atlases, &AtlasTexture::IsDecoding)) {
            _requests.push_back(std::move(request));
        } else {
            // A request without atlases is ready at once and reports true.
            LogFaults([&] { request.Finish(std::ranges::none_of(request.Atlases, &AtlasTexture::IsBroken)); });
        }
    }
}

void AssetStore::FreeUnusedPixels() {
    AtlasTexture* stalest = nullptr;
    for (const auto& atlas : _manifest.Atlases) {
        atlas->Age();
        if (atlas->BytesHeld() == 0 || atlas->IsDecoding() || atlas->IdleFrames() <= RecentFrames) continue;
        // A count of one means only the manifest holds the atlas. Unwanted for 121 frames, it goes
        // whatever the budget; before that, it can still be picked as the stalest.
        if (atlas.use_count() == 1 && atlas->IdleFrames() > GraceFrames) {
            atlas->Unload();
        } else if (!stalest || atlas->IdleFrames() > stalest->IdleFrames()) {
            stalest = atlas.get();
        }
    }
    // The total is counted again after the unloads above, and at most one more atlas is given up
    // per frame.
    if (stalest && BytesHeld() > MemoryBudget) stalest->Unload();
}

}  // namespace Engine
