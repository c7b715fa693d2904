#pragma once
// The 60-byte font records the project keeps (LogFontImage) as the LOGFONT
// the drawing code builds its fonts from, and back.
#include "model/LogFontImage.h"
#include "platform/LogFont.h"

QzLogFont LogFontFromImage(const LogFontImage& image);
LogFontImage ImageFromLogFont(const QzLogFont& lf);
