/*
 * Turns letter maps into the small icons, one letter to a pixel. The size picks a map, its rows
 * and their widths are checked before they are read, and each letter is looked up in one colour
 * table. A size without a map gives a null image, on which iconPictures() falls back to the drawn
 * face; a map with mistakes still gives an image of the full size, and the mistakes go to
 * problems.
 */
#include "IconPixels.h"

#include <QHash>
#include <map>
#include <vector>

#include "Palette.h"

namespace artgen {

namespace {

// One letter per pixel: the face with its cap, front on, the peak to the right, grinning.
const std::map<int, std::vector<const char*>> kMaps = {
    {16,
     {
         "................",
         ".....KKKKK......",
         "...KKCCCCBKK....",
         "..KCCBBBBBBBK...",
         "..KCBBBBBBBBKKK.",
         ".KBBBBBBBBBBCCCK",
         ".KDDDDDDDDDDKKK.",
         ".KYLLYYYYYYYYK..",
         "KYLWWWYYWWWYYYK.",
         "KYLWPPYYWPPYYYK.",
         "KYYWPPYYWPPYYYK.",
         "KYKYYYYYYYYKYSK.",
         ".KYKMMMMMMKYSK..",
         ".KSYKMTTMKYYSK..",
         "..KSYKKKKYSSK...",
         "...KKKKKKKKK....",
     }},
    {24,
     {
         "........................", ".........KKKK...........", "......KKKCCCCKKK........",
         "....KKCCCCBBBBBBKK......", "...KCCCBBBBBBBBBBBK.....", "..KCCBBBBBBBBBBBBBBK....",
         ".KCBBBBBBBBBBBBBBBBBK...", ".KBBBBBBBBBBBBBBBBBBBKK.", "KBBBBBBBBBBBBBBBBBBCCCCK",
         "KDDDDDDDDDDDDDDDDDDKKKK.", ".KYLLLYYYYYYYYYYYYYK....", ".KYLLYYWWYYYYYWWYYYK....",
         ".KYLYYWWWWYYYWWWWYYK....", ".KYYYYWPPWYYYWPPWYYK....", ".KYYYYWPPWYYYWPPWYYK....",
         ".KYYYYYWWYYYYYWWYYSK....", "..KYRRYYYYYYYYYYRRSK....", "..KYYYKMMMMMMMMKYSSK....",
         "...KYYYKMTTTTMKYYSK.....", "...KSYYYKKKKKKYYSSK.....", "....KKSYYYYYYYYSKK......",
         "......KKSSSSSSKK........", "........KKKKKK..........", "........................",
     }},
    {32,
     {
         ".............KK.................", "............KCCK................",
         ".........KKKKBBKKKK.............", ".......KKCCCCCBBBBBKK...........",
         ".....KKCCCCCBBDBBBBBBKK.........", "....KCCCCBBBBBDBBBBBBBBK........",
         "...KCCCBBBBBBBDBBBBBBBBBK.......", "..KCCBBBBBBBBDBBBBBBBBBBBK......",
         ".KCCBBBBBBBBBDBBBBBBBBBBBBK.....", ".KCBBBBBBBBBBDBBBBBBBBBBBBK.....",
         "KCBBBBBBBBBBBDBBBBBBBBBBBCCKK...", "KBBBBBBBBBBBBDBBBBBBBBBBBCCCCKK.",
         "KDDDDDDDDDDDDDDDDDDDDDDDDBBBBBK.", "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
         ".KYLLLYYYYYYYYYYYYYYYYYYYK......", ".KYLLYYYKKYYYYYYYYYKKYYYYK......",
         ".KYLYYYKWWKYYYYYYYKWWKYYYK......", ".KYYYYKWWWWKYYYYYKWWWWKYYK......",
         ".KYYYYKWWPWKYYYYYKWWPWKYYK......", ".KYYYYKWPPWKYYYYYKWPPWKYYK......",
         ".KYYYYKWPPWKYYYYYKWPPWKYYK......", ".KYYYYYKWWKYYYYYYYKWWKYYYK......",
         "..KYRRRYKKYYYYYYYYYKKRRRSK......", "..KYRRRYYKKKKKKKKKKYYRRRSK......",
         "...KYYYYYKMMMMMMMMKYYYYSK.......", "...KYYYYYYKMTTTTMKYYYYYSK.......",
         "....KYYYYYYKKKKKKYYYYYSK........", ".....KYYYYYYYYYYYYYYYSSK........",
         "......KKSYYYYYYYYYYSSKK.........", "........KKSSYYYYYSSKK...........",
         "..........KKKKKKKK..............", "................................",
     }},
};

// A letter used in a map needs an entry here, or its pixels are reported and stay transparent. The
// cheeks' 'R' has an opaque colour of its own, since kBlush has an alpha of 120 and would leave
// half see-through pixels in the icon. The table is built at the first call and kept.
const QHash<char, QColor>& colours() {
    using namespace palette;
    static const QHash<char, QColor> kColours = {
        {'.', Qt::transparent},
        {'K', kOutline},
        {'Y', kBody},
        {'L', kBodyLight},
        {'S', kBodyShade},
        {'B', kCap},
        {'C', kCapLight},
        {'D', kCapShade},
        {'W', kEyeWhite},
        {'P', kPupil},
        {'M', kMouth},
        {'T', kTongue},
        {'R', QColor(255, 170, 110)},
    };
    return kColours;
}

}  // namespace

QImage pixelIcon(int size, Problems& problems) {
    const auto map = kMaps.find(size);
    if (map == kMaps.end()) {
        // Not a problem to report: 48, 64, 128 and 256 have no map and are drawn instead.
        return {};
    }
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so this is what makes the rows and pixels skipped below
    // transparent.
    image.fill(Qt::transparent);
    const std::vector<const char*>& rows = map->second;
    // The loop reads rows[y] for every y below size, so a map of 24 with 23 rows would be read
    // past its end.
    if (rows.size() != static_cast<size_t>(size)) {
        problems << QStringLiteral("the %1 px icon has %2 rows").arg(size).arg(rows.size());
        // Not null, so the caller does not take this size for a drawn one; it gets an empty icon
        // of the right size along with the problem.
        return image;
    }
    for (int y = 0; y < size; ++y) {
        const QByteArray row(rows[y]);
        // The length runs up to the string's closing zero. A row that is too short would be read
        // past its end, and a longer one would lose its right side unnoticed. Skipping just this
        // row lets one run report every row of a wrong width. Rows are counted from 0 at the top.
        if (row.size() != size) {
            problems << QStringLiteral("the %1 px icon's row %2 is %3 wide").arg(size).arg(y).arg(row.size());
            continue;
        }
        for (int x = 0; x < size; ++x) {
            const auto colour = colours().find(row[x]);
            if (colour == colours().end()) {
                problems
                    << QStringLiteral("the %1 px icon has '%2' at %3,%4").arg(size).arg(row[x]).arg(x).arg(y);
                continue;
            }
            // The format keeps colour and alpha apart, so the palette's opaque colours arrive
            // unchanged.
            image.setPixelColor(x, y, *colour);
        }
    }
    return image;
}

}  // namespace artgen
