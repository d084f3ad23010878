/*
 * Reads with the PNG decoder only, so data in another format gives a null image.
 */
#include "platform/widgets/PictureFile.h"

#include <QImageReader>

namespace platform {

QImage readPicture(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace platform
