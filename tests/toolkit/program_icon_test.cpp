#include "tests/support/main_window_fixture.h"

#include "assets/assets.h"
#include "picture/byte_block.h"
#include "toolkit/program_icon.h"

#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace korvanta::testing {
namespace {

void appendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
    for (int byte = 0; byte < size; ++byte) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
    }
}

// An icon file of one entry holding the image as PNG, whose directory gives the side it claims.
std::vector<std::uint8_t> iconFileOfPng(const QImage& image, int claimedWidth, int claimedHeight) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    std::vector<std::uint8_t> file;
    appendLittleEndian(file, 0, 2); // reserved
    appendLittleEndian(file, 1, 2); // an icon
    appendLittleEndian(file, 1, 2); // one entry
    file.push_back(static_cast<std::uint8_t>(claimedWidth));
    file.push_back(static_cast<std::uint8_t>(claimedHeight));
    file.push_back(0);               // no palette
    file.push_back(0);               // reserved
    appendLittleEndian(file, 1, 2);  // planes
    appendLittleEndian(file, 32, 2); // bits per pixel
    appendLittleEndian(file, static_cast<std::uint32_t>(png.size()), 4);
    appendLittleEndian(file, 6 + 16, 4);
    file.insert(file.end(), png.begin(), png.end());
    return file;
}

std::uint32_t littleEndian(ByteBlock bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int byte = size - 1; byte >= 0; --byte) {
        value = value << 8 | bytes[at + static_cast<std::size_t>(byte)];
    }
    return value;
}

// The entry of that side in an icon file of 32-bit bitmap entries: rows bottom-up, blue, green,
// red, alpha.
QImage iconEntry(ByteBlock icon, int side) {
    const std::uint32_t count = littleEndian(icon, 4, 2);
    for (std::size_t entry = 0; entry < count; ++entry) {
        const std::size_t directory = 6 + 16 * entry;
        if (icon[directory] != side) {
            continue;
        }
        const std::size_t header = littleEndian(icon, directory + 12, 4);
        const std::size_t pixels = header + littleEndian(icon, header, 4);
        QImage image(side, side, QImage::Format_ARGB32);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const std::size_t at =
                    pixels + static_cast<std::size_t>(((side - 1 - y) * side + x) * 4);
                image.setPixel(x, y, qRgba(icon[at + 2], icon[at + 1], icon[at], icon[at + 3]));
            }
        }
        return image;
    }
    return {};
}

QImage filled(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(qRgba(200, 40, 10, 255));
    return image;
}

TEST(ProgramIcon, OnlyAnImageOf32By32PixelsMakesTheIcon) {
    struct Case {
        const char* name;
        QImage image;
        int claimedWidth, claimedHeight;
        bool makesIcon;
    };
    const Case cases[] = {
        {"32 x 32", filled(32, 32), 32, 32, true},
        {"16 x 16", filled(16, 16), 16, 16, false},
        {"32 wide, 16 high, claimed square", filled(32, 16), 32, 32, false},
        {"16 wide, 32 high, claimed square", filled(16, 32), 32, 32, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setProgramIcon(iconFileOfPng(c.image, c.claimedWidth, c.claimedHeight));
        const QIcon icon = programIcon();
        ASSERT_EQ(!icon.isNull(), c.makesIcon);
        if (c.makesIcon) {
            EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(16, 16)}));
            EXPECT_EQ(icon.pixmap(QSize(32, 32), 1.0).toImage().pixel(5, 5),
                      qRgba(200, 40, 10, 255));
        }
    }
    setProgramIcon({});
    EXPECT_TRUE(programIcon().isNull());
}

} // namespace

TEST_F(MainWindowTest, IconIsTheIconFilesOwn32PixelImage) {
    const QImage entry = iconEntry(byteBlockFromStored(assets::programIconStored()), 32);
    ASSERT_FALSE(entry.isNull());
    // Through a pixmap, as the window holds it.
    const QImage expected =
        QPixmap::fromImage(entry).toImage().convertToFormat(QImage::Format_ARGB32);
    const QIcon icon = window->windowIcon();
    EXPECT_EQ(icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
              expected);
    EXPECT_EQ(icon.pixmap(QSize(16, 16), 1.0).size(), QSize(16, 16));
}

} // namespace korvanta::testing
