#include "platform/QtText.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "platform/SymbolFace.h"

QFont MakeQFont(const QzFont& font) {
    QFont f;
    // The Symbol face is shown through an ordinary face with the Greek letters.
    f.setFamilies(QStringList{IsSymbolFace(font.name) ? QString("DejaVu Sans") : QString::fromStdString(font.name),
                   QString("Liberation Sans"), QString("DejaVu Sans")});
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    f.setBold((font.style & fsBold) != 0);
    f.setItalic((font.style & fsItalic) != 0);
    f.setUnderline((font.style & fsUnderline) != 0);
    f.setStrikeOut((font.style & fsStrikeOut) != 0);
    const int h = font.height;
    double px = std::fabs(static_cast<double>(h));
    if (h > 0) {
        // A positive height is the cell height (ascent + descent).
        QFont ref = f;
        ref.setPixelSize(100);
        QFontMetricsF fm(ref);
        double cell = fm.ascent() + fm.descent();
        if (cell > 0) px = std::round(h * 100.0 / cell);
    }
    // Whatever height a file holds, the size stays a positive int.
    px = std::clamp(px, 1.0, 2147483647.0);
    f.setPixelSize(static_cast<int>(px));
    return f;
}

QString DisplayText(const QzFont& font, const std::string& utf8) {
    if (IsSymbolFace(font.name)) return QString::fromStdString(SymbolTextToUnicode(utf8));
    return QString::fromStdString(utf8);
}

TSize QtTextExtent(const QzFont& font, const std::string& utf8) {
    QFontMetricsF fm(MakeQFont(font));
    double w = fm.horizontalAdvance(DisplayText(font, utf8));
    double h = fm.ascent() + fm.descent();
    auto arrotonda = [](double v) {
        return std::isnan(v) ? 0 : static_cast<int>(std::lround(std::clamp(v, -2147483648.0, 2147483647.0)));
    };
    return TSize{arrotonda(w), arrotonda(h)};
}
