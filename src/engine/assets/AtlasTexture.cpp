/*
 * Decodes a sheet on the thread pool and uploads its mipmaps at the first bind. `Bind` starts the
 * decoding itself if `Prefetch` has not, and waits for it. After `Unload` the next use begins
 * again from the file, but a sheet once found broken is not tried again and gets one blank pixel.
 */
#include "engine/assets/AtlasTexture.h"

#include <array>

#include "base/Numbers.h"
#include "base/ThreadPool.h"
#include "engine/host/Console.h"

namespace Engine {

AtlasTexture::AtlasTexture(std::string name, std::filesystem::path file, int width, int height)
    : Texture(width, height), _key(std::move(name)), _file(std::move(file)) {}

void AtlasTexture::Prefetch() {
    _idleFrames = 0;
    if (_name || _decoding || _broken) return;
    // The job holds its own copy of the path and never touches this object. `value()` throws when
    // there is no bitmap, and that fault is what `IsBroken` looks for.
    _decoding = Base::ThreadPool::Run([file = _file] { return MakeMipmaps(Bitmap::Load(file).value()); });
}

void AtlasTexture::WaitUntilDecoded() const {
    if (_decoding) _decoding->Wait();
}

bool AtlasTexture::IsBroken() {
    if (_decoding && _decoding->IsFaulted()) {
        Console::Error("The picture of the atlas '" + _key + "' cannot be read: " + _file.string());
        _decoding.reset();
        _broken = true;
    }
    return _broken;
}

std::optional<Bitmap> AtlasTexture::ReadPart(const Rect& part) const {
    const auto sheet = Bitmap::Load(_file);
    if (!sheet) return std::nullopt;
    return sheet->Cropped(Base::RoundToInt(part.X * Width()), Base::RoundToInt(part.Y * Height()),
                          Base::RoundToInt(part.Width * Width()), Base::RoundToInt(part.Height * Height()));
}

void AtlasTexture::Unload() {
    _decoding.reset();
    _name.Release();
}

std::size_t AtlasTexture::BytesHeld() const {
    if (_broken || !(_name || _decoding)) return 0;
    const std::size_t fullSize = static_cast<std::size_t>(Width()) * Height() * Bitmap::Channels;
    // The smaller mipmaps add about a third: 3,000,000 bytes count as 4,000,000.
    return fullSize + fullSize / 3;
}

void AtlasTexture::Bind() {
    Prefetch();
    const bool isNew = !_name;
    _name.Bind();
    if (!isNew) return;
    WaitUntilDecoded();
    if (IsBroken()) return Upload(std::array{Bitmap::Blank(1, 1)});
    Upload(_decoding->Result());
    _decoding.reset();
}

}  // namespace Engine
