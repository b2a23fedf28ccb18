// Compares two pictures by their decoded pixels, whatever their files hold
// besides: pixel_compare <a.png> <b.png>. Exit 0 when they are the same, 1
// with what differs when not, 2 when a picture cannot be read.
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

int DifferingPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* left = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* right = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            differing += left[x] != right[x] ? 1 : 0;
        }
    }
    return differing;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <a.png> <b.png>\n", argv[0]);
        return 2;
    }
    QImage pictures[2];
    for (int i = 0; i < 2; ++i) {
        if (!pictures[i].load(QString::fromLocal8Bit(argv[i + 1]))) {
            std::fprintf(stderr, "cannot read %s\n", argv[i + 1]);
            return 2;
        }
        pictures[i] = pictures[i].convertToFormat(QImage::Format_ARGB32);
    }
    const QImage& a = pictures[0];
    const QImage& b = pictures[1];
    if (a.size() != b.size()) {
        std::printf("%dx%d against %dx%d pixels\n", a.width(), a.height(), b.width(), b.height());
        return 1;
    }
    const int differing = DifferingPixels(a, b);
    if (differing > 0) {
        std::printf("%d of %d pixels differ\n", differing, a.width() * a.height());
    }
    return differing == 0 ? 0 : 1;
}
