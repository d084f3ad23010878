// Draws every picture of the pet into the folder given, after checking them all; a picture that breaks
// a rule stops the run before anything is written.
#include <QCoreApplication>
#include <cstdio>

#include "Generators.h"
#include "Writer.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <output folder>\n");
        return 2;
    }
    artgen::Problems problems;
    artgen::Pictures all;
    for (auto make : {artgen::framePictures, artgen::itemPictures, artgen::barPictures, artgen::glyphPictures,
                      artgen::bubblePicture, artgen::iconPictures}) {
        const artgen::Pictures pictures = make(problems);
        all.insert(all.end(), pictures.begin(), pictures.end());
    }
    if (!problems.isEmpty()) {
        for (const QString& problem : problems) {
            std::fprintf(stderr, "artgen: %s\n", qPrintable(problem));
        }
        std::fprintf(stderr, "artgen: %lld problems, nothing written\n",
                     static_cast<long long>(problems.size()));
        return 1;
    }
    const QString error = artgen::writePictures(QString::fromLocal8Bit(argv[1]), all);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "artgen: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("artgen: wrote %zu pictures to %s\n", all.size(), argv[1]);
    return 0;
}
