#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

/// A sound in an Ogg Vorbis or WAV file. It is a cheap value; the default is "no clip".
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string key, std::filesystem::path file);

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const AudioClip&) const = default;

    /// Both are empty for no clip.
    std::string Key() const { return _source ? _source->Key : ""; }
    std::filesystem::path File() const { return _source ? _source->File : ""; }

    /// In seconds, and known without an audio device; 0 for no clip or a damaged one.
    float Length() const;

private:
    struct Source {
        std::string Key;
        std::filesystem::path File;
        std::optional<float> Length;
    };

    std::shared_ptr<Source> _source;
};

}  // namespace Engine
