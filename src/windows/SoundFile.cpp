#include "SoundFile.h"

#include <QDir>

QString soundPath(const std::string& programDir, const QString& fileName) {
    // Without the folder, the file name alone would be looked for in the root or the working folder.
    if (programDir.empty()) {
        return {};
    }
    return QString::fromStdString(programDir) + QDir::separator() + fileName;
}
