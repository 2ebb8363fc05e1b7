#include "toolkit/default_gui_font.h"

#include <QFontInfo>
#include <QString>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

// The family Qt draws a font in where this system has no face of the family the font names.
QString fallbackFamily(QFont font) {
    font.setFamily(QStringLiteral("Korvanta No Such Face"));
    return QFontInfo(font).family();
}

QString fallbackFamily(QFont::StyleHint hint) {
    QFont font;
    font.setStyleHint(hint);
    return fallbackFamily(font);
}

// The named face is a sans-serif one, and where a system lacks it (a Linux package may bring
// another Chinese face), the face Qt takes instead must be sans-serif too.
TEST(DefaultGuiFont, FallsBackToASansSerifFaceWhereItsOwnIsMissing) {
    const QString sansSerif = fallbackFamily(QFont::SansSerif);
    const QString serif = fallbackFamily(QFont::Serif);
    if (sansSerif == serif) {
        GTEST_SKIP() << "this system falls back to " << sansSerif.toStdString()
                     << " for serif and sans-serif alike";
    }
    EXPECT_EQ(fallbackFamily(defaultGuiFont()).toStdString(), sansSerif.toStdString())
        << "serif: " << serif.toStdString();
}

} // namespace
} // namespace korvanta
