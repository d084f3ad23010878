/*
 * Plays cue files through WavPlayer on chosen ALSA devices and counts the bells it rings for cues
 * it cannot play. The fixture gives a test its own folder, a path for the cue and a player whose
 * bell callback raises a counter. The null device stands in for a sound card, and the file device
 * records what was sent.
 */
#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "platform/sound/WavPlayer.h"

using platform::WavPlayer;

namespace {

// Samples are interleaved, and their number must be a multiple of the channels, as the division
// into frames drops a remainder. A failed ASSERT leaves only this helper; the calling test goes
// on.
void writeWav(const QString& path, int channels, int rate, const std::vector<short>& samples) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    const auto frames = static_cast<sf_count_t>(samples.size()) / channels;
    EXPECT_EQ(sf_writef_short(file, samples.data(), frames), frames);
    sf_close(file);
}

// A 440 Hz tone, 16-bit mono at 22050 Hz.
void writeSine(const QString& path, int frames) {
    constexpr int kRate = 22050;
    std::vector<short> samples;
    for (int i = 0; i < frames; ++i) {
        samples.push_back(static_cast<short>(8000 * std::sin(2 * std::numbers::pi * 440 * i / kRate)));
    }
    writeWav(path, 1, kRate, samples);
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class WavPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // The callback captures the fixture, so the player must not outlive the test.
    WavPlayer playerOn(const std::string& device) {
        return WavPlayer([this] { ++bells; }, device);
    }

    QTemporaryDir dir;
    // Built from dir, so it must be declared after it.
    const QString cue = dir.filePath("cue.wav");
    int bells = 0;
};

struct Case {
    const char* name;
    std::function<void(const QString&)> makeFile;
    std::string device;
    int bells;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class WavPlayerBell : public WavPlayerTest, public ::testing::WithParamInterface<Case> {};

TEST_P(WavPlayerBell, RingsOnlyWhenTheCueCannotPlay) {
    GetParam().makeFile(cue);
    playerOn(GetParam().device).play(cue);
    EXPECT_EQ(bells, GetParam().bells);
}

const auto kNoFile = [](const QString&) {};
const auto kShortSine = [](const QString& path) { writeSine(path, 1102); };
const auto kNoFrames = [](const QString& path) { writeSine(path, 0); };
// The header promises more frames than the file holds: what is there plays.
const auto kTruncatedData = [](const QString& path) {
    writeSine(path, 4410);
    // 4410 frames take 8820 bytes, so a cut at 4000 leaves fewer than 2000 of them after the
    // header.
    QFile::resize(path, 4000);
};
const auto kEmptyFile = [](const QString& path) { writeBytes(path, QByteArray()); };
const auto kGarbage = [](const QString& path) { writeBytes(path, QByteArray(512, '\x5a')); };
const auto kTruncatedHeader = [](const QString& path) {
    // The length is given because the text holds zero bytes, at the first of which the array would
    // otherwise end. It stops right after the name of the format chunk.
    writeBytes(path, QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16));
};
// Nothing ever writes into it: opening it for reading must not wait for a writer.
const auto kFifo = [](const QString& path) {
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
};
const auto kDirectory = [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); };

// The broken files go to a device that opens and the good file to one that does not, so a bell has
// a single cause.
INSTANTIATE_TEST_SUITE_P(
    Cases, WavPlayerBell,
    ::testing::Values(Case{"ShortSine", kShortSine, "null", 0}, Case{"ZeroFrames", kNoFrames, "null", 0},
                      Case{"TruncatedData", kTruncatedData, "null", 0},
                      Case{"MissingFile", kNoFile, "null", 1}, Case{"EmptyFile", kEmptyFile, "null", 1},
                      Case{"GarbageBytes", kGarbage, "null", 1},
                      Case{"TruncatedHeader", kTruncatedHeader, "null", 1}, Case{"Fifo", kFifo, "null", 1},
                      Case{"Directory", kDirectory, "null", 1},
                      Case{"DeviceThatCannotOpen", kShortSine, "frund_no_such_device", 1}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// ALSA's file plugin records what reaches the device; more frames than one read chunk, in stereo, so
// frames and samples cannot be mixed up unseen.
TEST_F(WavPlayerTest, SendsEveryFrameToTheDeviceInOrder) {
    std::vector<short> samples;
    for (int i = 0; i < 2 * 10000; ++i) {
        // 20000 samples make 10000 stereo frames. The index stays below 30011, so the values run
        // from -15000 to 4999 without repeating, and a lost or swapped sample shows.
        samples.push_back(static_cast<short>(i % 30011 - 15000));
    }
    writeWav(cue, 2, 44100, samples);
    const QString recorded = dir.filePath("recorded.raw");

    playerOn("file:FILE=" + recorded.toStdString() + ",FORMAT=raw").play(cue);

    QFile out(recorded);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QByteArray bytes = out.readAll();
    const QByteArray expected(reinterpret_cast<const char*>(samples.data()),
                              static_cast<qsizetype>(samples.size() * sizeof(short)));
    EXPECT_EQ(bells, 0);
    // Compared inside EXPECT_TRUE so that a failure prints the two sizes and not 40000 bytes.
    EXPECT_TRUE(bytes == expected) << "recorded " << bytes.size() << " bytes of " << expected.size();
}

// What the cues play where the program's folder is unknown.
TEST_F(WavPlayerTest, AnEmptyPathRingsTheBell) {
    playerOn("null").play(QString());
    EXPECT_EQ(bells, 1);
}

TEST_F(WavPlayerTest, SaysNothingOnStderrWhenTheDeviceIsMissing) {
    writeSine(cue, 1102);
    ::testing::internal::CaptureStderr();
    // ALSA by default reports a device it cannot open on stderr. Capture begins before the player
    // is made, so messages from its construction count too.
    playerOn("frund_no_such_device").play(cue);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
