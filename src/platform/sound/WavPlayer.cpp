#include "platform/sound/WavPlayer.h"

#include <alsa/asoundlib.h>
#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/EndSignals.h"

namespace platform {

namespace {

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;
using PcmDevice = std::unique_ptr<snd_pcm_t, decltype(&snd_pcm_close)>;

constexpr unsigned kLatencyMicros = 100'000;

// Only a regular file is a sound: a FIFO or a device would hold the program until someone wrote into it,
// so the file is opened without waiting and looked at before anything is read.
int openRegularFile(const QString& path) {
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (fd >= 0 && (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
                    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)) {
        close(fd);
        return -1;
    }
    return fd;
}

SoundFile openSound(const QString& path, SF_INFO& info) {
    const int fd = openRegularFile(path);
    SoundFile file(fd >= 0 ? sf_open_fd(fd, SFM_READ, &info, SF_TRUE) : nullptr, &sf_close);
    if (file && (info.channels <= 0 || info.samplerate <= 0)) {
        file.reset();
    }
    return file;
}

PcmDevice openDevice(const std::string& name, const SF_INFO& info) {
    snd_pcm_t* raw = nullptr;
    if (snd_pcm_open(&raw, name.c_str(), SND_PCM_STREAM_PLAYBACK, 0) < 0) {
        return PcmDevice(nullptr, &snd_pcm_close);
    }
    PcmDevice pcm(raw, &snd_pcm_close);
    if (snd_pcm_set_params(pcm.get(), SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED,
                           static_cast<unsigned>(info.channels), static_cast<unsigned>(info.samplerate), 1,
                           kLatencyMicros) < 0) {
        pcm.reset();
    }
    return pcm;
}

bool writeFrames(snd_pcm_t* pcm, const short* samples, sf_count_t frames, int channels) {
    sf_count_t done = 0;
    while (done < frames) {
        snd_pcm_sframes_t n =
            snd_pcm_writei(pcm, samples + done * channels, static_cast<snd_pcm_uframes_t>(frames - done));
        if (n < 0) {
            n = snd_pcm_recover(pcm, static_cast<int>(n), 1);
        }
        if (n < 0) {
            return false;
        }
        done += n;
    }
    return true;
}

// A tenth of a second at a time: an hour-long sound needs no hour of memory, and a signal to end stops it.
// The header's frame count can be wrong for a damaged file, so it reads until libsndfile stops.
bool stream(SNDFILE* file, const SF_INFO& info, snd_pcm_t* pcm) {
    const sf_count_t step = std::max(1, info.samplerate / 10);
    std::vector<short> chunk(static_cast<size_t>(step * info.channels));
    for (sf_count_t got; (got = sf_readf_short(file, chunk.data(), step)) > 0;) {
        if (endRequested()) {
            snd_pcm_drop(pcm);
            return true;
        }
        if (!writeFrames(pcm, chunk.data(), got, info.channels)) {
            return false;
        }
    }
    return snd_pcm_drain(pcm) >= 0 || endRequested();
}

// ALSA reports its failures on stderr by default; ours end in the bell instead.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

WavPlayer::WavPlayer(std::function<void()> bell, std::string device)
    : bell_(std::move(bell)), device_(std::move(device)) {
    snd_lib_error_set_handler(&ignoreAlsaError);
}

void WavPlayer::play(const QString& path) {
    SF_INFO info{};
    const SoundFile file = openSound(path, info);
    const PcmDevice pcm = file ? openDevice(device_, info) : PcmDevice(nullptr, &snd_pcm_close);
    if (!pcm || !stream(file.get(), info, pcm.get())) {
        bell_();
    }
}

}  // namespace platform
