#include "model/SeismicSite.h"

#include <cmath>

#include "core/Sinks.h"
#include "model/FieldIO.h"
#include "model/SeismicData.h"

int cKorbata::IsEmpty() const { return (latitudine < 0.001 || longitudine < 0.001) ? 1 : 0; }

void cKorbata::Write(BinaryWriter& w) const {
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
    for (double v : riservato) finiti = finiti && std::isfinite(v);
    for (const StatoLimiteSisma& s : statiLimite)
        for (double v : s.valori) finiti = finiti && std::isfinite(v);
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
    if (!ReadWholeFile(cartella + "/" + cKorbata::NomeFile, dati)) return 0;
    if (dati.size() < cKorbata::FileSize) return -1;
    BinaryReader r(dati);
    cKorbata letto;
    try {
        letto.Read(r);
    } catch (const ReadError&) {
        return -1;
    }
    k = letto;
    return 1;
}

bool ScriviKorbat(const std::string& cartella, const cKorbata& k, std::string* error) {
    BinaryWriter w;
    k.Write(w);
    return WriteFileAtomic(cartella + "/" + cKorbata::NomeFile, w.Bytes(), error);
}

int ImportaKorbat(const std::string& cartella, cKorbata& k, DATISISMA& sisma) {
    const int esito = LeggiKorbat(cartella, k);
    if (esito == 0) {
        ShowMessage("Non è presente il file con i dati sismici.\nEseguire l'importazione dal menu ANALISI -> "
                    "Importa Parametri Sismici.");
        return 0;
    }
    if (esito < 0) {
        ShowMessage("Il file con i dati sismici non è valido.");
        return 0;
    }
    if (k.IsEmpty()) {
        ShowMessage("Il file con i dati sismici non contiene la località.");
        return 0;
    }
    const StatoLimiteSisma& s = k.statiLimite[2];
    sisma.ag = s.Ag();
    sisma.f0 = s.F0();
    sisma.tcStar = s.TcStar();
    sisma.agSuG = sisma.ag / AccelerazioneGravita * 100.0;
    CoeffStratigraficoSs(sisma);
    ShowMessage("File importato");
    return 1;
}

cKorbata& Korbata() {
    static cKorbata k;
    return k;
}
