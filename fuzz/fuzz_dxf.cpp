// The DXF device: the caption list of a data file (its file form, int32 count
// and 280-byte records) drawn in DXF mode, after a text and a line at points
// taken from the first 32 bytes. The file written must be a sequence of
// group-code / value lines: every code an integer, no value with a control
// character.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "core/DxfHeader.h"
#include "core/Point.h"
#include "graphics/Captions.h"
#include "graphics/QzDxf.h"
#include "platform/RecordingCanvas.h"

namespace {
double Double(const uint8_t* p) {
    double v;
    std::memcpy(&v, p, 8);
    return v;
}

void ControllaDxf(const std::string& b) {
    // CR LF line ends: split on LF, every line must end with CR.
    size_t inizio = 0;
    bool codice = true;
    while (inizio < b.size()) {
        const size_t fine = b.find('\n', inizio);
        if (fine == std::string::npos) fuzz::Violato("DXF non terminato da un fine riga");
        if (fine == inizio || b[fine - 1] != '\r') fuzz::Violato("riga DXF senza CR LF");
        const std::string riga = b.substr(inizio, fine - 1 - inizio);
        for (unsigned char c : riga)
            if (c < 0x20 || c == 0x7F) fuzz::Violato("carattere di controllo in un valore DXF");
        if (codice) {
            size_t k = 0;
            while (k < riga.size() && riga[k] == ' ') ++k;
            int v = 0;
            auto [p, ec] = std::from_chars(riga.data() + k, riga.data() + riga.size(), v);
            if (ec != std::errc() || p != riga.data() + riga.size()) fuzz::Violato("codice di gruppo non intero");
        }
        codice = !codice;
        inizio = fine + 1;
    }
    if (!codice) fuzz::Violato("codice di gruppo senza valore");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Silenzio();
    SetDxfLayers();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 32) return 0;
    Lista<DIDASCALIA> didascalie;
    try {
        BinaryReader r(data + 32, size - 32);
        didascalie.Read(r);
    } catch (const ReadError&) {
        return 0;
    }
    const auto file = fuzz::Cartella() / "disegno.dxf";
    RecordingCanvas canvas;
    DrawOutputMode = 2;
    {
        QZ_Dxf dev(&canvas);
        if (!OpenDxf(&dev, file.string())) fuzz::Violato("DXF non aperto");
        const cPointR a(Double(data), Double(data + 8)), b(Double(data + 16), Double(data + 24));
        dev.TextOutR(a, "Testo di prova", static_cast<int>(data[0] & 1));
        dev.LineR(a, b, 1.0);
        dev.RectangleR(a, b, 1.0);
        for (int vista = 0; vista < 2; ++vista) DrawCaptions(&dev, didascalie, vista, 1, nullptr, -1, 2, 3);
        if (!CloseDxf(&dev)) fuzz::Violato("DXF non scritto");
    }
    DrawOutputMode = 0;
    ControllaDxf(fuzz::Leggi(file));
    return 0;
}
