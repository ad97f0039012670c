#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Task.h"
#include "engine/maths/Rect.h"
#include "engine/render/Texture.h"

namespace Engine {

/// A baked sheet of sprites. Its pixels come from its file when they are needed and can be dropped at any time.
class AtlasTexture final : public Texture {
public:
    AtlasTexture(std::string name, std::filesystem::path file, int width, int height);

    /// Starts to decode the file off the main thread, unless that is done or under way.
    void Prefetch();
    bool IsDecoding() const { return _decoding && !_decoding->IsCompleted(); }
    void WaitUntilDecoded() const;
    /// The file turned out to be missing or damaged. Its sprites then draw nothing.
    bool IsBroken();

    /// Decodes the file now, for a part of it given in texture coordinates; none if it is broken.
    std::optional<Bitmap> ReadPart(const Rect& part) const;

    void Unload();
    std::size_t BytesHeld() const;

    /// Counts a frame; drawing or prefetching starts the count again.
    void Age() { ++_idleFrames; }
    int IdleFrames() const { return _idleFrames; }

    void Bind() override;

private:
    std::string _key;
    std::filesystem::path _file;
    std::optional<Base::Task<std::vector<Bitmap>>> _decoding;
    int _idleFrames = 0;
    bool _broken = false;
};

}  // namespace Engine
