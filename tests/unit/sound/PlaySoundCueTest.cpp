#include <gtest/gtest.h>

#include <windows.h>

#include <mmsystem.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "platform/sound/PlaySoundCue.h"

namespace {

// The program's own sound, in a folder whose name needs more than the ANSI code page.
class PlaySoundCueTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        folder_ = root_.filePath(QStringLiteral("Фрундик и звуки"));
        ASSERT_TRUE(QDir().mkpath(folder_));
        sound_ = folder_ + QStringLiteral("/2.wav");
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/2.wav"), sound_));
    }
    void TearDown() override { PlaySoundW(nullptr, nullptr, 0); }

    QTemporaryDir root_;
    QString folder_;
    QString sound_;
};

// The cue holds the thread until its sound has ended, so that the goodbye is heard before the program
// goes: right after it, a sound that may not cut another short can start.
TEST_F(PlaySoundCueTest, ReturnsOnlyWhenTheSoundHasEnded) {
    platform::PlaySoundCue().play(sound_);

    const std::wstring again = QDir::toNativeSeparators(sound_).toStdWString();
    EXPECT_TRUE(PlaySoundW(again.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NOSTOP | SND_NODEFAULT));
}

// A file that is missing or no sound at all gives the system's bell, and the cue returns.
TEST_F(PlaySoundCueTest, AMissingOrUnplayableFileReturns) {
    const QString notSound = folder_ + QStringLiteral("/text.wav");
    QFile text(notSound);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a sound");
    text.close();

    platform::PlaySoundCue cue;
    cue.play(notSound);
    cue.play(folder_ + QStringLiteral("/missing.wav"));
}

}  // namespace
