// Prints how many pixels differ between two pictures of the same size; the
// window check uses it to see that typed keys changed what the window shows.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: imagediff FIRST.png SECOND.png\n");
        return 2;
    }
    const QImage first =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage second =
        QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (first.isNull() || second.isNull() || first.size() != second.size()) {
        std::fprintf(stderr, "imagediff: cannot compare %s and %s\n", argv[1], argv[2]);
        return 1;
    }
    long long differing = 0;
    for (int y = 0; y < first.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(first.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x)
            differing += a[x] != b[x] ? 1 : 0;
    }
    std::printf("%lld\n", differing);
    return 0;
}
