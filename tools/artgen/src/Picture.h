#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace artgen {

// One file of the output folder.
struct Picture {
    QString path;  // relative to the output folder; its suffix names the file format
    QImage image;
};

using Pictures = std::vector<Picture>;

// What is wrong with the pictures, one line each; the pictures are written only when it stays empty.
using Problems = QStringList;

}  // namespace artgen
