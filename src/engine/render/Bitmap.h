#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// A picture in memory: four bytes a pixel (red, green, blue, alpha), rows from the top.
struct Bitmap {
    static constexpr int Channels = 4;
    /// Larger pictures are refused: a few bytes from the network could otherwise ask for gigabytes.
    static constexpr int MaxSide = 4096;

    struct Pixel {
        std::uint8_t R = 0;
        std::uint8_t G = 0;
        std::uint8_t B = 0;
        std::uint8_t A = 0;

        bool operator==(const Pixel&) const = default;
    };

    /// A transparent picture.
    static Bitmap Blank(int width, int height);
    /// Reads the contents of a PNG or JPEG file; none if they are damaged.
    static std::optional<Bitmap> Decode(std::string_view contents);
    static std::optional<Bitmap> Load(const std::filesystem::path& file);

    Pixel At(int x, int y) const;
    /// The part that lies within the picture; `x` and `y` count from the top left.
    Bitmap Cropped(int x, int y, int width, int height) const;
    /// Throws if the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    /// Multiplies colour by alpha, the form in which pixels can be averaged without dark fringes.
    void Premultiply();
    void Unpremultiply();
    /// Half as wide and high, each pixel the mean of four.
    Bitmap Halved() const;

    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Bytes;
};

/// The premultiplied picture followed by its successive halves, as the graphics card wants them.
std::vector<Bitmap> MakeMipmaps(Bitmap picture);

}  // namespace Engine
