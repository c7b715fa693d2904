/*
 * Converts a stored font record into the LOGFONT that the drawing code uses, and back again,
 * through the record's binary reader and writer.
 */
#include "graphics/FontImage.h"

#include <cstring>

QzLogFont LogFontFromImage(const LogFontImage& image) {
    BinaryReader r(image.bytes.data(), image.bytes.size());
    QzLogFont lf;
    lf.ReadFile(r);
    return lf;
}

LogFontImage ImageFromLogFont(const QzLogFont& lf) {
    BinaryWriter w;
    lf.WriteFile(w);
    LogFontImage image;
    std::memcpy(image.bytes.data(), w.Bytes().data(), image.bytes.size());
    return image;
}
