#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/sound/PlaySoundCue.h"

namespace {

// The system's player gets the program's own sound from a folder whose name needs more than the ANSI code
// page, and a file that is missing or no sound at all; each play returns, and nothing crashes.
TEST(PlaySoundCueTest, PlaysWhateverThePathAndReturns) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath(QStringLiteral("Фрундик и звуки"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString sound = folder + QStringLiteral("/2.wav");
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/2.wav"), sound));
    const QString notSound = folder + QStringLiteral("/text.wav");
    QFile text(notSound);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a sound");
    text.close();

    platform::PlaySoundCue cue;
    for (const QString& path : {sound, notSound, folder + QStringLiteral("/missing.wav")}) {
        SCOPED_TRACE(path.toStdString());
        cue.play(path);
    }
}

}  // namespace
