#include "platform/sound/WavPlayer.h"

#include <alsa/asoundlib.h>
#include <sndfile.h>

#include <QFile>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/EndSignals.h"

namespace platform {

namespace {

// 16-bit interleaved frames, as ALSA takes them.
struct Pcm16 {
    int channels = 0;
    int rate = 0;
    std::vector<short> samples;
};

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;
using PcmDevice = std::unique_ptr<snd_pcm_t, decltype(&snd_pcm_close)>;

constexpr unsigned kLatencyMicros = 100'000;
constexpr sf_count_t kChunkFrames = 4096;

std::optional<Pcm16> decode(const QString& path) {
    SF_INFO info{};
    SoundFile file(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info), &sf_close);
    if (!file || info.channels <= 0) {
        return std::nullopt;
    }
    Pcm16 sound{info.channels, info.samplerate, {}};
    // The header's frame count can be wrong for a damaged file, so read until libsndfile stops.
    std::vector<short> chunk(static_cast<size_t>(kChunkFrames * info.channels));
    for (sf_count_t got; (got = sf_readf_short(file.get(), chunk.data(), kChunkFrames)) > 0;) {
        sound.samples.insert(sound.samples.end(), chunk.begin(), chunk.begin() + got * info.channels);
    }
    return sound;
}

PcmDevice openDevice(const std::string& name, const Pcm16& sound) {
    snd_pcm_t* raw = nullptr;
    if (snd_pcm_open(&raw, name.c_str(), SND_PCM_STREAM_PLAYBACK, 0) < 0) {
        return PcmDevice(nullptr, &snd_pcm_close);
    }
    PcmDevice pcm(raw, &snd_pcm_close);
    if (snd_pcm_set_params(pcm.get(), SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED,
                           static_cast<unsigned>(sound.channels), static_cast<unsigned>(sound.rate), 1,
                           kLatencyMicros) < 0) {
        pcm.reset();
    }
    return pcm;
}

bool writeAll(snd_pcm_t* pcm, const Pcm16& sound) {
    const auto totalFrames = static_cast<snd_pcm_sframes_t>(sound.samples.size()) / sound.channels;
    // A tenth of a second at a time, so that a signal to end stops even an hour-long sound.
    const snd_pcm_sframes_t step = std::max(1, sound.rate / 10);
    snd_pcm_sframes_t done = 0;
    while (done < totalFrames) {
        if (endRequested()) {
            snd_pcm_drop(pcm);
            return true;
        }
        snd_pcm_sframes_t n =
            snd_pcm_writei(pcm, sound.samples.data() + done * sound.channels,
                           static_cast<snd_pcm_uframes_t>(std::min(step, totalFrames - done)));
        if (n < 0) {
            n = snd_pcm_recover(pcm, static_cast<int>(n), 1);
        }
        if (n < 0) {
            return false;
        }
        done += n;
    }
    return snd_pcm_drain(pcm) >= 0 || endRequested();
}

bool playOn(const std::string& device, const Pcm16& sound) {
    const PcmDevice pcm = openDevice(device, sound);
    return pcm && writeAll(pcm.get(), sound);
}

// ALSA reports its failures on stderr by default; ours end in the bell instead.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

WavPlayer::WavPlayer(std::function<void()> bell, std::string device)
    : bell_(std::move(bell)), device_(std::move(device)) {
    snd_lib_error_set_handler(&ignoreAlsaError);
}

void WavPlayer::play(const QString& path) {
    const std::optional<Pcm16> sound = decode(path);
    if (!sound || !playOn(device_, *sound)) {
        bell_();
    }
}

}  // namespace platform
