/*
 * Saves finished images below one folder in list order, stopping at the first failure; files
 * already written stay there.
 */
#include "Writer.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace artgen {

QString writePictures(const QString& folder, const Pictures& pictures) {
    for (const Picture& picture : pictures) {
        const QString path = QDir(folder).filePath(picture.path);
        if (!QDir().mkpath(QFileInfo(path).path())) {
            return "cannot make the folder of " + path;
        }
        // With no format set, Qt picks it by suffix; an unsupported one makes the write fail.
        QImageWriter writer(path);
        if (!writer.write(picture.image)) {
            return "cannot write " + path + ": " + writer.errorString();
        }
    }
    return {};
}

}  // namespace artgen
