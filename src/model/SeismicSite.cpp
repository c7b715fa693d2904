/*
 * Reads, writes and imports the seismic site record kept as Korbat.bin in a project folder.
 * LeggiKorbat reads into a separate record and copies it out only on success. ImportaKorbat builds
 * on it: it takes ag, F0 and Tc* of the third limit state into the seismic data, recomputes ag/g
 * and Ss, and checks each value against the window ranges before changing anything. Korbata gives
 * one record shared by the whole process.
 */
#include "model/SeismicSite.h"

#include <cmath>

#include "core/Cp1252.h"
#include "core/Sinks.h"
#include "model/FieldIO.h"
#include "model/RangedFields.h"
#include "model/SeismicData.h"

const char* const MsgKorbatFuoriLimiti = "Il file con i dati sismici non può essere importato.";

// A fresh record has both coordinates 0, so it counts as having no site.
int cKorbata::IsEmpty() const { return (latitudine < 0.001 || longitudine < 0.001) ? 1 : 0; }

void cKorbata::Write(BinaryWriter& w) const {
    // The field order is the header ints and grid points, the coordinates, the reserved doubles,
    // then the limit states and the three texts; Read follows the same order.
    campi::ScriviCampi(w, std::tie(vitaNominale, classeUso, tipoOpera, vitaRiferimento, puntiReticolo, latitudine,
                                   longitudine, riservato));
    for (const StatoLimiteSisma& s : statiLimite) campi::Scrivi(w, s.valori);
    campi::ScriviCampi(w, std::tie(comune, regione, provincia));
}

void cKorbata::Read(BinaryReader& r) {
    r.Require(FileSize);
    campi::LeggiCampi(r, std::tie(vitaNominale, classeUso, tipoOpera, vitaRiferimento, puntiReticolo, latitudine,
                                  longitudine, riservato));
    for (StatoLimiteSisma& s : statiLimite) campi::Leggi(r, s.valori);
    campi::LeggiCampi(r, std::tie(comune, regione, provincia));
    // The values go into the seismic coefficients: a NaN or an infinity is
    // no value the tool gives.
    bool finiti = std::isfinite(latitudine) && std::isfinite(longitudine);
    // One NaN or infinity in any reserved slot or limit-state value is enough to refuse the
    // record.
    for (double v : riservato) finiti = finiti && std::isfinite(v);
    for (const StatoLimiteSisma& s : statiLimite)
        for (double v : s.valori) finiti = finiti && std::isfinite(v);
    // The throw comes after the fields were assigned, so this record is left partly filled.
    // LeggiKorbat reads into a separate record, so its caller's record is not touched.
    if (!finiti) throw ReadError("valore non finito nel file dei dati sismici");
}

std::string TestoClasseUso(int32_t classe) {
    switch (classe) {
    case 0: return "I - Presenza occasionale di persone";
    case 1: return "II - Normali affollamenti e industrie non pericolose";
    case 2: return "III - Affollamenti significativi e industrie non pericolose";
    case 3: return "IV - Opere strategiche ed industrie molto pericolose";
    default: return std::string();
    }
}

std::string TestoTipoOpera(int32_t tipo) {
    switch (tipo) {
    case 0: return "Opera provvisoria";
    case 1: return "Opera ordinaria";
    case 2: return "Opera di importanza strategica";
    default: return std::string();
    }
}

int LeggiKorbat(const std::string& cartella, cKorbata& k) {
    std::vector<uint8_t> dati;
    // Any failure of ReadWholeFile is reported as 0, the missing-file result.
    if (!ReadWholeFile(cartella + "/" + cKorbata::NomeFile, dati)) return 0;
    // A file shorter than 416 bytes gives -1 before parsing. Bytes past the 416th of a longer file
    // are not read.
    if (dati.size() < cKorbata::FileSize) return -1;
    BinaryReader r(dati);
    cKorbata letto;
    try {
        letto.Read(r);
    } catch (const ReadError&) {
        return -1;
    }
    // k is assigned only after Read has succeeded.
    k = letto;
    return 1;
}

bool ScriviKorbat(const std::string& cartella, const cKorbata& k, std::string* error) {
    BinaryWriter w;
    k.Write(w);
    // The record goes through WriteFileAtomic; a failure returns false with its reason in error.
    return WriteFileAtomic(cartella + "/" + cKorbata::NomeFile, w.Bytes(), error);
}

int ImportaKorbat(const std::string& cartella, cKorbata& k, DATISISMA& sisma) {
    // Reading into a copy of k keeps k unchanged on a missing or invalid file.
    cKorbata letto = k;
    const int esito = LeggiKorbat(cartella, letto);
    if (esito == 0) {
        ShowMessage("Non è presente il file con i dati sismici.\nEseguire l'importazione dal menu ANALISI -> "
                    "Importa Parametri Sismici.");
        return 0;
    }
    if (esito < 0) {
        ShowMessage("Il file con i dati sismici non è valido.");
        return 0;
    }
    // A record without a site still replaces k, but sisma is left as it was.
    if (letto.IsEmpty()) {
        k = letto;
        ShowMessage("Il file con i dati sismici non contiene la località.");
        return 0;
    }
    // Index 2 is the third of the four limit states.
    const StatoLimiteSisma& s = letto.statiLimite[2];
    // Working on a copy means a refused value leaves sisma intact.
    DATISISMA importati = sisma;
    importati.ag = s.Ag();
    importati.f0 = s.F0();
    importati.tcStar = s.TcStar();
    // Example: ag 2.0 m/s2 gives 2.0 / 9.81 x 100, about 20.39 %.
    importati.agSuG = importati.ag / AccelerazioneGravita * 100.0;
    // Ss is recomputed from the subsoil category already in sisma, with the new ag and F0.
    CoeffStratigraficoSs(importati);
    // A value the seismic window would refuse is not taken: the window, the
    // reader and the report would have no use for it.
    using namespace limiti_sisma;
    const struct {
        const CampoLimitato& campo;
        double valore;
    } valori[] = {{Ag, importati.ag}, {F0, importati.f0}, {TcStar, importati.tcStar}, {AgSuG, importati.agSuG},
                  {Ss, importati.ss}};
    // The first value out of its range stops the import, and the message names that field, its
    // value and its range. Later values are not checked.
    for (const auto& v : valori)
        if (!v.campo.limiti.Contiene(v.valore)) {
            const std::string comune = TestoSuUnaRiga(letto.comune.Str());
            // The locality name is put on one line; an empty name gives just "Località".
            const std::string record = comune.empty() ? "Località" : "Località \"" + comune + "\"";
            ShowMessage(std::string(MsgKorbatFuoriLimiti) + "\n" +
                        MessaggioFuoriLimiti(record, v.campo, v.valore, v.campo.limiti, DisplayUnitIndex));
            return 0;
        }
    // Only here are k and sisma updated, together.
    k = letto;
    sisma = importati;
    ShowMessage("File importato");
    return 1;
}

cKorbata& Korbata() {
    // A function-local static is built on the first call and is the same object from then on.
    static cKorbata k;
    return k;
}
