#pragma once
// Fonts and texts of the Qt backends: a canvas font as a QFont sized in
// logical units, the text as shown (Symbol face mapped), extents.
#include <QColor>
#include <QFont>
#include <QStringList>
#include <QString>
#include <string>

#include "platform/Canvas.h"

// A QFont for the canvas font with its pixel size in logical units.
QFont MakeQFont(const QzFont& font);
// The characters a UTF-8 text shows in the font.
QString DisplayText(const QzFont& font, const std::string& utf8);
// Width (advance) and height (ascent + descent) in logical units.
TSize QtTextExtent(const QzFont& font, const std::string& utf8);
// The Qt colour of a 0x00BBGGRR value.
inline QColor ToQColor(TColor c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
