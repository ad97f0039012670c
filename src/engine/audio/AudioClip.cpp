/*
 * Measures how long a sound lasts, from its file alone. The length is found at the first request
 * and kept in the source that all copies of a clip share, so one measurement serves them all. A
 * failure is kept as 0 too, and is therefore logged only once.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_audio.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/host/Console.h"

namespace Engine {
namespace {

float MeasureOgg(const std::filesystem::path& file) {
    stb_vorbis* stream = stb_vorbis_open_filename(file.c_str(), nullptr, nullptr);
    if (!stream) return 0;
    const float seconds = stb_vorbis_stream_length_in_seconds(stream);
    stb_vorbis_close(stream);
    return seconds;
}

float MeasureWav(const std::filesystem::path& file) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &samples, &bytes)) return 0;
    SDL_FreeWAV(samples);
    // At 44100 samples a second, 2 channels and 16 bits this is 176400, so 352800 bytes last 2
    // seconds.
    const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return static_cast<float>(bytes) / bytesPerSecond;
}

}  // namespace

AudioClip::AudioClip(std::string key, std::filesystem::path file)
    : _source(std::make_shared<Source>(Source{std::move(key), std::move(file)})) {}

float AudioClip::Length() const {
    if (!_source) return 0;
    if (!_source->Length) {
        _source->Length = (_source->File.extension() == ".ogg" ? MeasureOgg : MeasureWav)(_source->File);
        if (*_source->Length <= 0) Console::Error("The sound '" + _source->Key + "' cannot be read");
    }
    return *_source->Length;
}

}  // namespace Engine
