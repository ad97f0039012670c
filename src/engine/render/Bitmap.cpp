/*
 * Decodes, crops, saves and shrinks pictures held as rows of four-byte pixels. MakeMipmaps
 * premultiplies first and then halves each level from the one before, because averaging is right
 * only for premultiplied colours. Offset is the one place that turns a pixel position into a byte
 * index, and it checks no bounds.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

#include "base/Exception.h"
#include "base/Files.h"

namespace Engine {
namespace {

// Smaller levels would mix neighbouring sprites of an atlas.
constexpr std::size_t MipmapLevels = 4;

// Widening y before the product keeps the arithmetic out of int.
std::size_t Offset(const Bitmap& bitmap, int x, int y) {
    return (static_cast<std::size_t>(y) * bitmap.Width + x) * Bitmap::Channels;
}

// Skips opaque pixels, which both conversions would leave as they are. The byte count must be a
// multiple of Channels, or the pointer would step past the end.
template <class Change>
void ChangeColours(Bitmap& bitmap, Change change) {
    std::uint8_t* const end = bitmap.Bytes.data() + bitmap.Bytes.size();
    for (std::uint8_t* pixel = bitmap.Bytes.data(); pixel != end; pixel += Bitmap::Channels) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = change(pixel[channel], alpha);
    }
}

}  // namespace

Bitmap Bitmap::Blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * Channels)};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view contents) {
    // The decoder takes its length as an int, so a larger size could not be passed on intact.
    if (contents.size() > std::numeric_limits<int>::max()) return std::nullopt;
    const auto* bytes = reinterpret_cast<const stbi_uc*>(contents.data());
    const int size = static_cast<int>(contents.size());

    Bitmap bitmap;
    // Reads the dimensions alone, so that an oversized picture is refused before memory for its
    // pixels is requested.
    if (!stbi_info_from_memory(bytes, size, &bitmap.Width, &bitmap.Height, nullptr)) return std::nullopt;
    if (std::min(bitmap.Width, bitmap.Height) < 1 || std::max(bitmap.Width, bitmap.Height) > MaxSide) {
        return std::nullopt;
    }
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes, size, &bitmap.Width, &bitmap.Height, nullptr, Channels), stbi_image_free);
    if (!pixels) return std::nullopt;
    // The offset of the row after the last is the size of the whole picture in bytes.
    bitmap.Bytes.assign(pixels.get(), pixels.get() + Offset(bitmap, 0, bitmap.Height));
    return bitmap;
}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
    return Decode(Base::ReadFile(file).value_or(""));
}

// The position must lie within the picture.
Bitmap::Pixel Bitmap::At(int x, int y) const {
    const std::size_t at = Offset(*this, x, y);
    return {Bytes[at], Bytes[at + 1], Bytes[at + 2], Bytes[at + 3]};
}

Bitmap Bitmap::Cropped(int x, int y, int width, int height) const {
    // The corner is clamped first because the size limits depend on it: at x 90 in a picture 100
    // wide, a width of 30 becomes 10.
    x = std::clamp(x, 0, Width);
    y = std::clamp(y, 0, Height);
    Bitmap part = Blank(std::clamp(width, 0, Width - x), std::clamp(height, 0, Height - y));
    for (int row = 0; row < part.Height; ++row) {
        std::copy_n(Bytes.data() + Offset(*this, x, y + row), part.Width * Channels,
                    part.Bytes.data() + Offset(part, 0, row));
    }
    return part;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (!stbi_write_png(file.c_str(), Width, Height, Channels, Bytes.data(), Width * Channels)) {
        throw Base::Exception("Cannot write " + file.string());
    }
}

void Bitmap::Premultiply() {
    // Adding 127 rounds to the nearest value: colour 200 at alpha 128 gives 25727 / 255, which is
    // 100.
    ChangeColours(*this, [](unsigned colour, unsigned alpha) { return (colour * alpha + 127) / 255; });
}

void Bitmap::Unpremultiply() {
    ChangeColours(*this, [](unsigned colour, unsigned alpha) {
        // At alpha 0 the colour is lost and there is nothing to divide by. The limit of 255
        // catches a colour greater than its alpha, which would not fit a byte.
        return alpha == 0 ? 0 : std::min(255u, (colour * 255 + alpha / 2) / alpha);
    });
}

// An odd last column or row is left out: a width of 5 gives 2. A side of 1 stays 1, and its single
// column or row is read twice so that nothing outside the picture is touched.
Bitmap Bitmap::Halved() const {
    Bitmap half = Blank(std::max(Width / 2, 1), std::max(Height / 2, 1));
    const int right = Width > 1 ? Channels : 0;
    std::uint8_t* out = half.Bytes.data();
    for (int y = 0; y < half.Height; ++y) {
        const std::uint8_t* upper = &Bytes[Offset(*this, 0, y * 2)];
        const std::uint8_t* lower = &Bytes[Offset(*this, 0, std::min(y * 2 + 1, Height - 1))];
        for (int x = 0; x < half.Width; ++x) {
            for (int channel = 0; channel < Channels; ++channel) {
                const int at = x * 2 * Channels + channel;
                *out++ = (upper[at] + upper[at + right] + lower[at] + lower[at + right] + 2) / 4;
            }
        }
    }
    return half;
}

std::vector<Bitmap> MakeMipmaps(Bitmap picture) {
    picture.Premultiply();
    std::vector<Bitmap> levels;
    levels.push_back(std::move(picture));
    while (levels.size() < MipmapLevels && std::max(levels.back().Width, levels.back().Height) > 1) {
        levels.push_back(levels.back().Halved());
    }
    return levels;
}

}  // namespace Engine
