/*
 * Examines finished pictures and appends a message to the shared problem list for what it finds,
 * without changing a picture or stopping the run. A keyed picture first passes the size and format
 * check, because the pixel comparisons after it rely on opaque 24-bit colours. Then come its edge
 * and its pixels, each of these scans ending at its first bad pixel. Clips are compared
 * separately, picture against picture.
 */
#include "Checks.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// The least a picture's own pixel keeps in the key's weakest channel (green for magenta).
constexpr int kKeyMargin = 24;
// Blends within this distance of the straight line from the key to a neighbour count as a fringe.
constexpr double kBlendTolerance = 10.0;
// Pixels that must change between two steps of a clip.
constexpr int kMinChangedPixels = 12;

// Gives a channel index as channel() takes it: 0 red, 1 green, 2 blue. On a tie green wins over
// both others and blue wins over red, so a grey key gives 1.
int weakestChannel(const QColor& key) {
    const int r = key.red(), g = key.green(), b = key.blue();
    return g <= r && g <= b ? 1 : (b <= r ? 2 : 0);
}

int channel(QRgb c, int index) {
    return index == 0 ? qRed(c) : (index == 1 ? qGreen(c) : qBlue(c));
}

// Whether p lies between the key and its neighbour n, as an edge blended towards the key would.
bool blendOf(QRgb p, QRgb n, QRgb key) {
    // Projects p onto the line from key to n; t is 0 at the key and 1 at n. With key (255,0,255)
    // and n white, p = (255,128,255) gives t of about 0.5 and no distance from the line, so it is
    // a blend. p = (200,128,255) lies 55 away and is not.
    double along = 0, length = 0;
    for (int i = 0; i < 3; ++i) {
        const double d = channel(n, i) - channel(key, i);
        along += (channel(p, i) - channel(key, i)) * d;
        length += d * d;
    }
    // A neighbour with the key's own colour gives no line, and the division below would be by
    // zero.
    if (length == 0) {
        return false;
    }
    const double t = along / length;
    // Close to either end p is practically the key or the neighbour itself, not a mixture of them.
    if (t < 0.1 || t > 0.9) {
        return false;
    }
    double off = 0;
    for (int i = 0; i < 3; ++i) {
        const double onLine = channel(key, i) + t * (channel(n, i) - channel(key, i));
        off += (channel(p, i) - onLine) * (channel(p, i) - onLine);
    }
    return std::sqrt(off) < kBlendTolerance;
}

// Looks at the up to eight surrounding pixels. A pixel that does not touch the key passes, so
// gradual shading inside the drawing is not taken for a fringe.
bool fringeAt(const QImage& image, int x, int y, QRgb key) {
    const QRgb p = image.pixel(x, y);
    bool touchesKey = false;
    std::vector<QRgb> neighbours;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if ((dx == 0 && dy == 0) || !image.rect().contains(nx, ny)) {
                continue;
            }
            const QRgb n = image.pixel(nx, ny);
            if (n == key) {
                touchesKey = true;
            } else {
                neighbours.push_back(n);
            }
        }
    }
    return touchesKey &&
           std::any_of(neighbours.begin(), neighbours.end(), [&](QRgb n) { return blendOf(p, n, key); });
}

void checkEdge(const Picture& picture, QRgb key, KeyedEdge edge, Problems& problems) {
    const QImage& image = picture.image;
    // This rule looks at one pixel; the rest of the edge may be drawn on.
    if (edge == KeyedEdge::BottomLeft) {
        if (image.pixel(0, image.height() - 1) != key) {
            problems << picture.path + ": the bottom-left pixel is not the see-through colour";
        }
        return;
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool ring = x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
            if (ring && image.pixel(x, y) != key) {
                problems << picture.path + QStringLiteral(": pixel %1,%2 on the edge is drawn").arg(x).arg(y);
                return;
            }
        }
    }
}

void checkPixels(const Picture& picture, QRgb key, int weakest, Problems& problems) {
    const QImage& image = picture.image;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p == key) {
                continue;
            }
            // A drawn pixel needs at least 24 in this channel. For a magenta key, (200,20,200) is
            // refused and (200,24,200) passes this test.
            if (channel(p, weakest) < kKeyMargin) {
                problems << picture.path +
                                QStringLiteral(": pixel %1,%2 is too close to the see-through colour")
                                    .arg(x)
                                    .arg(y);
                return;
            }
            if (fringeAt(image, x, y, key)) {
                problems << picture.path +
                                QStringLiteral(": pixel %1,%2 is blended towards the see-through colour")
                                    .arg(x)
                                    .arg(y);
                return;
            }
        }
    }
}

int changedPixels(const QImage& a, const QImage& b) {
    // Different sizes count as a complete change, which also keeps the loop from reading outside
    // b.
    if (a.size() != b.size()) {
        return a.width() * a.height();
    }
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            changed += a.pixel(x, y) != b.pixel(x, y);
        }
    }
    return changed;
}

}  // namespace

void checkPlain(const Picture& picture, const QSize& size, Problems& problems) {
    // The format is looked at once the size is right, so a picture gets at most one message here.
    if (picture.image.size() != size) {
        problems << picture.path + QStringLiteral(": %1 x %2 pixels, wanted %3 x %4")
                                       .arg(picture.image.width())
                                       .arg(picture.image.height())
                                       .arg(size.width())
                                       .arg(size.height());
    } else if (picture.image.hasAlphaChannel() || picture.image.depth() != 24) {
        problems << picture.path + ": not a 24-bit picture without alpha";
    }
}

void checkKeyed(const Picture& picture, const QSize& size, const QColor& key, KeyedEdge edge,
                Problems& problems) {
    // The list may already hold problems of other pictures, so a failure shows as growth, not as a
    // list that isn't empty.
    const qsizetype before = problems.size();
    checkPlain(picture, size, problems);
    if (problems.size() != before) {
        return;
    }
    checkEdge(picture, key.rgb(), edge, problems);
    checkPixels(picture, key.rgb(), weakestChannel(key), problems);
}

// Compares each pair, not just neighbours in the clip: five steps make ten comparisons. The
// pointers must stay valid during the call.
void checkDistinct(const QString& clip, const std::vector<const Picture*>& steps, Problems& problems) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        for (std::size_t j = i + 1; j < steps.size(); ++j) {
            if (changedPixels(steps[i]->image, steps[j]->image) < kMinChangedPixels) {
                problems << clip + ": " + steps[i]->path + " and " + steps[j]->path + " look the same";
            }
        }
    }
}

}  // namespace artgen
