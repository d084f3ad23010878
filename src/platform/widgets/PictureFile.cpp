#include "platform/widgets/PictureFile.h"

#include <QFile>
#include <QImageReader>

namespace platform {

QImage readPicture(const QString& path) {
    // A reader left to open a missing file itself warns on the terminal.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QImageReader reader(&file, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace platform
