// Writes the program icon into a hicolor icon theme: each image of the icon file at its own size,
// and the 32 x 32 image reduced to 16 x 16, the small icon the windows show.
// Usage: korvanta_icon_export ICON_FILE THEME_DIR ICON_NAME
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QSize>
#include <cstdio>

namespace {

constexpr int largeSide = 32;
constexpr int smallSide = 16;

bool writeThemeIcon(const QImage& image, const QDir& theme, const QString& iconName) {
    const QString folder = QStringLiteral("%1x%2/apps").arg(image.width()).arg(image.height());
    if (!theme.mkpath(folder)) {
        return false;
    }
    const QString file = theme.filePath(folder + QLatin1Char('/') + iconName + ".png");
    return image.convertToFormat(QImage::Format_ARGB32).save(file, "PNG");
}

int fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "korvanta_icon_export: %s: %s\n", what, qPrintable(detail));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: korvanta_icon_export ICON_FILE THEME_DIR ICON_NAME\n");
        return 2;
    }
    const QString iconFile = QString::fromLocal8Bit(argv[1]);
    const QDir theme(QString::fromLocal8Bit(argv[2]));
    const QString iconName = QString::fromLocal8Bit(argv[3]);

    QImageReader reader(iconFile, "ico");
    QList<QSize> written;
    QImage large;
    const int count = reader.imageCount();
    for (int entry = 0; entry < count && reader.jumpToImage(entry); ++entry) {
        const QImage image = reader.read();
        if (image.isNull()) {
            return fail("cannot read an image of", iconFile);
        }
        if (written.contains(image.size())) {
            continue; // the first image of a size is the one a plain load of that size gives
        }
        if (!writeThemeIcon(image, theme, iconName)) {
            return fail("cannot write into", theme.path());
        }
        written.append(image.size());
        if (image.size() == QSize(largeSide, largeSide)) {
            large = image;
        }
    }
    if (large.isNull()) {
        return fail("no 32 x 32 image in", iconFile);
    }
    const QImage small =
        large.scaled(smallSide, smallSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!written.contains(small.size()) && !writeThemeIcon(small, theme, iconName)) {
        return fail("cannot write into", theme.path());
    }
    return 0;
}
