/*
 * Sets the program's display decimal separator from a locale, using a dot when the locale gives
 * none.
 */
#include "platform/LocaleSeparator.h"

#include "core/DisplayNumber.h"

QString UseLocaleDecimalSeparator(const QLocale& locale) {
    QString sep = locale.decimalPoint();
    if (sep.isEmpty()) sep = ".";
    SetDecimalSeparator(sep.toStdString());
    return sep;
}
