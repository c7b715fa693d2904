#pragma once
// The decimal separator of the user's locale as the display separator of the
// program (core/DisplayNumber.h); the main window calls it at start-up.
#include <QLocale>

// Sets the display separator from the locale (the system's when none given)
// and returns it.
QString UseLocaleDecimalSeparator(const QLocale& locale = QLocale::system());
