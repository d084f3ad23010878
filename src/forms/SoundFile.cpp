/*
 * Reads the directory as UTF-8 and adds the separator unconditionally, so the directory should
 * come without a trailing one.
 */
#include "SoundFile.h"

#include <QDir>

QString soundPath(const std::string& programDir, const QString& fileName) {
    return QString::fromStdString(programDir) + QDir::separator() + fileName;
}
