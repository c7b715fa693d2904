/*
 * Fills and encodes the report's twenty text styles. SetDefaults walks a fixed table of size,
 * font-style bits and two colours, and hands each row to SetStyleFont, which builds the style's
 * LogFont. SetDefaultsIfUnset does the same, but only while style 0 still has a zero font height.
 * BuildStyleCode then turns one style into the RTF control words the report writes, reading back
 * the weight and flag fields that SetStyleFont set.
 */
#include "report/OpzFormato.h"

#include "report/CFormat.h"

cOpzFormato OpzFormato;

cOpzFormato::cOpzFormato() = default;

void SetStyleFont(STILE_RELAZIONE& stile, const std::string& faceName, uint8_t charSet, int size, int fontStyle,
                  COLORREF testo, COLORREF sfondo) {
    LogFont lf;
    lf.lfHeight = HeightFromPoints(size);
    // Bold maps to weight 700 and anything else to 400. BuildStyleCode tests for 700 or more, so
    // the two stay in step.
    lf.lfWeight = (fontStyle & fsGrassetto) ? 700 : 400;
    lf.lfItalic = (fontStyle & fsCorsivo) ? 1 : 0;
    lf.lfUnderline = (fontStyle & fsSottolineato) ? 1 : 0;
    lf.lfStrikeOut = (fontStyle & fsBarrato) ? 1 : 0;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = 7;   // TrueType only
    lf.lfPitchAndFamily = 2; // variable pitch
    lf.SetFaceName(faceName);
    stile.logFont = lf;
    stile.coloreTesto = testo;
    stile.coloreSfondo = sfondo;
}

void cOpzFormato::SetDefaults(const std::string& faceName, uint8_t charSet) {
    struct Default {
        int size;
        int style;
        COLORREF testo;
        COLORREF sfondo;
    };
    constexpr COLORREF nero = 0x000000, bianco = 0xFFFFFF, rosso = 0x0000FF, oliva = 0x008080;
    constexpr COLORREF azzurro = 0xFFE1B9, grigio = 0xC8C8C8;
    // There is one row per style, in style order. The array length is NumStili, so a style added
    // without a row here is zero-initialised. For example, row 16 gives 6-point bold black text on
    // the light-blue background.
    static const Default defaults[NumStili] = {
        {10, fsGrassetto, nero, bianco},    {10, fsSottolineato, nero, bianco}, {10, fsCorsivo, nero, bianco},
        {9, fsGrassetto, nero, bianco},     {9, fsSottolineato, nero, bianco},  {9, fsCorsivo, nero, bianco},
        {8, fsGrassetto, nero, bianco},     {8, fsSottolineato, nero, bianco},  {8, fsCorsivo, nero, bianco},
        {8, fsNormale, nero, bianco},       {8, fsNormale, nero, bianco},       {8, fsNormale, nero, bianco},
        {8, fsNormale, rosso, bianco},      {8, fsNormale, oliva, bianco},      {8, fsNormale, nero, bianco},
        {6, fsNormale, nero, bianco},       {6, fsGrassetto, nero, azzurro},    {6, fsCorsivo, nero, azzurro},
        {6, fsNormale, nero, bianco},       {6, fsNormale, rosso, grigio},
    };
    for (int i = 0; i < NumStili; ++i)
        SetStyleFont(stili[i], faceName, charSet, defaults[i].size, defaults[i].style, defaults[i].testo,
                     defaults[i].sfondo);
}

void cOpzFormato::SetDefaultsIfUnset(const std::string& faceName, uint8_t charSet) {
    // Only style 0 is tested. The other nineteen are filled by the same SetDefaults call that
    // fills it.
    if (stili[0].logFont.lfHeight == 0) SetDefaults(faceName, charSet);
}

std::string BuildStyleCode(const STILE_RELAZIONE& stile, int i) {
    // Style i refers to font and colour-table entry i + 2, so style 0 gives "\f2\cf2".
    std::string code = FormatC("\\f%d\\cf%d", i + 2, i + 2);
    // Only styles 0 to 16 carry an alignment word. An alignment outside 0–3 adds none.
    if (i <= 16) {
        static const char* const align[4] = {"\\qj", "\\ql", "\\qc", "\\qr"};
        if (stile.allineamento >= 0 && stile.allineamento <= 3) code += align[stile.allineamento];
    }
    // RTF \fs counts half-points, so a 10-point style becomes \fs20.
    AppendFormatC(code, "\\fs%d", 2 * PointsFromHeight(stile.logFont.lfHeight));
    if (stile.logFont.lfWeight >= 700) code += "\\b";
    if (stile.logFont.lfItalic) code += "\\i";
    if (stile.logFont.lfUnderline) code += "\\ul";
    if (stile.logFont.lfStrikeOut) code += "\\strike";
    return code;
}
