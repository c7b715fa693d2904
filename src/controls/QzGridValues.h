#pragma once
// Helpers the grid's source files share: one of our texts as a QString, and a
// cell value as a number (a text value is read with the display separator).
#include <QString>
#include <QVariant>
#include <string>

#include "controls/DisplayText.h"

namespace qzgrid {
inline QString Q(const std::string& s) { return QString::fromStdString(s); }

inline double VariantDouble(const QVariant& v) {
    if (v.typeId() == QMetaType::QString) {
        double d = 0;
        ParseDisplayDouble(v.toString().toStdString(), d);
        return d;
    }
    return v.toDouble();
}
} // namespace qzgrid
