#pragma once

#include <QImage>
#include <QString>

namespace platform {

// The PNG picture in the file or resource at path; a null image when it cannot be read. The format is named
// and not guessed: guessing has every image plugin loaded first, some 2 ms and 0.2 MB at start.
QImage readPicture(const QString& path);

}  // namespace platform
