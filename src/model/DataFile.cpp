#include "model/DataFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>

#include "core/DxfHeader.h"
#include "core/FileInLettura.h"
#include "core/Sinks.h"
#include "model/DataFileOlder.h"
#include "model/DataFileReasons.h"
#include "model/OptionCodes.h"
#include "model/RangedFields.h"
#include "model/StatusFile.h"

namespace {

CreaTensioneFn creaTensione = nullptr;

// No data file the program writes comes near 8 GiB. The records that grow
// are the results: a pile of the most elements (MaxElementiPalo, two
// directions) keeps about 1.6 MB a combination, a shallow foundation about
// 1.5 kB a combination. 8 GiB holds some 5,000 combinations of that pile, or
// fifty combinations of the most foundations a text import brings
// (MaxElementiImportati, each with its single load: MaxCarichiImportati),
// besides the input, which is small beside them. A larger file is refused
// before it is read, so that it never costs its size in memory.
constexpr uint64_t MaxDimensioneFileDati = uint64_t{8} << 30;

bool Esiste(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path p(std::u8string(path.begin(), path.end()));
    return std::filesystem::is_regular_file(p, ec);
}

// Opened as a regular file, without waiting on whatever stands there now.
bool Leggibile(const std::string& path) { return FileInLettura(path).Aperto(); }

DopoControlloDimensioneFn dopoControlloDimensione = nullptr;

// The whole data file into `dati`; false with the message shown. The file is
// opened once: the header is checked from its first bytes and its size at
// the opening against the bound (a file larger than any data file is
// refused unread, see MaxDimensioneFileDati), and then no more than that
// size is read, whatever happens to the file meanwhile.
bool LeggiFileDati(const std::string& path, std::vector<uint8_t>& dati) {
    if (!Esiste(path)) {
        ShowMessage("File inesistente");
        return false;
    }
    FileInLettura file(path);
    std::vector<uint8_t> testa;
    if (!file.Aperto() || !file.Testa(TESTATA_DATI::FileSize, testa)) {
        ShowMessage("Errore nell'apertura del file !!");
        return false;
    }
    EsitoTestata esito;
    if (!CheckDati(testa.data(), testa.size(), esito)) return false;
    if (file.Dimensione() > MaxDimensioneFileDati) {
        MessageBoxAppOk("Il file selezionato non è un file dati di ZORQ");
        return false;
    }
    if (dopoControlloDimensione) dopoControlloDimensione(path);
    if (!file.Tutto(dati)) {
        ShowMessage("Errore nell'apertura del file !!");
        return false;
    }
    return true;
}

std::string CartellaCorrente() {
    std::error_code ec;
    const std::u8string s = std::filesystem::current_path(ec).u8string();
    return ec ? std::string(".") : std::string(s.begin(), s.end());
}

// A count of the results that must fit in the bytes left, each item taking
// at least `minimo` bytes.
int32_t ContaValida(int32_t n, const BinaryReader& r, size_t minimo) {
    if (n < 0 || n > r.Capienza(minimo)) throw ReadError("conteggio non valido");
    return n;
}

// The factor and option blocks that follow the combinations, in file order;
// f(name, block) is called for each, with the name the user knows it by (P:
// Progetto or const Progetto).
template <class P, class F>
void PerBloccoOpzioni(P& p, F&& f) {
    f("Coefficienti parziali", p.coeffRiduzionePali);
    f("Coefficienti parziali", p.coeffResistenzaPali);
    f("Coefficienti parziali", p.coeffStatici);
    f("Coefficienti parziali", p.coeffSismici);
    f("Coefficienti parziali", p.coeffResistenza);
    f("Opzioni visualizzazione", p.opzGrafica);
    f("Didascalie", p.didascalie);
    f("Caratteri", p.fontViste);
    f("Opzioni di calcolo", p.condizioneAnalisi);
}

// Reads one block of PerBloccoOpzioni or PerOpzioniPalo; a list names its
// count as the reasons of a refusal give it.
template <class B>
void LeggiBlocco(BinaryReader& r, B& blocco) {
    blocco.Read(r);
}
void LeggiBlocco(BinaryReader& r, Lista<DIDASCALIA>& didascalie) { didascalie.Read(r, "numero di didascalie"); }
void LeggiBlocco(BinaryReader& r, Lista<cPressioneLimitePalo>& righe) { righe.Read(r, "numero di strati"); }

// ---- foundation blocks ----

void ReadBloccoSup(BinaryReader& r, Progetto& p, int32_t dataFile) {
    DATIPROGETTO& dp = p.datiProgetto;
    if (dp.modoFondazione == MODO_SUPERFICIALI) {
        const int32_t n =
            ConteggioAmmesso(dp.nFondazioni, r, cGeometriaSup::FileSizeMinimo, "Progetto", "Numero di fondazioni");
        std::vector<cGeometriaSup> fondazioni;
        for (int32_t i = 0; i < n; ++i) {
            fondazioni.emplace_back();
            LeggiSezione(NomeRecord("Fondazione", int64_t{i} + 1), [&] { fondazioni.back().Read(r, dataFile); });
        }
        p.fondazioni = std::move(fondazioni);
    } else {
        LeggiSezione(NomeRecord("Rilevato"), [&] { p.rilevato.Read(r, p.terreni, dataFile, dataFile); });
    }
    LeggiSezione(NomeRecord("Opzioni fondazione superficiale"), [&] {
        p.opzPortanza.Read(r);
        p.opzCedimenti.Read(r);
        p.opzTensioni.Read(r);
    });
    p.tensione.reset();
    p.tensione = NuovaTensione();
    LeggiSezione(NomeRecord("Opzioni fondazione superficiale"), [&] { p.opzBulbo.Read(r); });
    p.opzTensioni.Limita();
    p.opzBulbo.Limita();
    LeggiSezione(NomeRecord("Abachi"), [&] { p.opzAbachi.Read(r); });
}

void WriteBloccoSup(BinaryWriter& w, const Progetto& p) {
    const DATIPROGETTO& dp = p.datiProgetto;
    if (dp.modoFondazione == MODO_SUPERFICIALI) {
        // Exactly the count of the general record: the reader relies on it.
        const cGeometriaSup vuota;
        for (int32_t i = 0; i < dp.nFondazioni; ++i) {
            const size_t k = static_cast<size_t>(i);
            (k < p.fondazioni.size() ? p.fondazioni[k] : vuota).Write(w);
        }
    } else {
        p.rilevato.Write(w);
    }
    p.opzPortanza.Write(w);
    p.opzCedimenti.Write(w);
    p.opzTensioni.Write(w);
    p.opzBulbo.Write(w);
    p.opzAbachi.Write(w);
}

// The blocks that follow the pile in the pile block, in file order; f(name,
// block) is called for each, with the name the user knows it by.
template <class P, class F>
void PerOpzioniPalo(P& p, F&& f) {
    f("Opzioni diagrammi pali", p.opzDiagrammiPalo);
    f("Opzioni palo", p.opzPalo);
    f("Opzioni palo", p.opzArmaturaPalo);
    f("Opzioni palo", p.opzTipoPalo);
    f("Pressione limite", p.pressioniLimite);
    f("Materiale del palo (C.A.)", p.materiali[0]);
    f("Materiale del palo (Generico)", p.materiali[1]);
    f("Opzioni verifiche SLE", p.opzSle);
    f("Acciaio per armature e per profilati", p.acciai);
    f("Opzioni verifiche SLU", p.opzSlu);
}

void ReadBloccoPali(BinaryReader& r, Progetto& p, int32_t dataFile) {
    LeggiSezione(NomeRecord("Palo"), [&] { p.palo.Read(r, dataFile); });
    PerOpzioniPalo(p, [&r](const char* nome, auto& blocco) {
        LeggiSezione(NomeRecord(nome), [&] { LeggiBlocco(r, blocco); });
    });
}

void WriteBloccoPali(BinaryWriter& w, const Progetto& p) {
    p.palo.Write(w);
    PerOpzioniPalo(p, [&w](const char*, const auto& blocco) { blocco.Write(w); });
}

// ---- combinations ----

// The n combinations of the kind `genere` ("di base", "di calcolo"); n is
// the count `campo` of the general record.
void LeggiCombinazioni(BinaryReader& r, int32_t n, std::vector<COMBINAZIONE>& v, const char* campo,
                       const char* genere) {
    ConteggioAmmesso(n, r, COMBINAZIONE::FileSizeFissa, "Progetto", campo);
    const std::string nome = std::string("Combinazione ") + genere;
    std::vector<COMBINAZIONE> letti;
    letti.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        letti.emplace_back();
        LeggiSezione(NomeRecord(nome.c_str(), int64_t{i} + 1), [&] { letti.back().Read(r); });
    }
    v = std::move(letti);
}

void ReadCombinazioni(BinaryReader& r, Progetto& p) {
    LeggiCombinazioni(r, p.datiProgetto.nCombinazioniBase, p.combinazioniBase, "Numero di combinazioni di base",
                      "di base");
    LeggiCombinazioni(r, p.datiProgetto.nCombinazioniCalcolo, p.combinazioniCalcolo,
                      "Numero di combinazioni di calcolo", "di calcolo");
}

void ScriviCombinazioni(BinaryWriter& w, int32_t n, const std::vector<COMBINAZIONE>& v) {
    const COMBINAZIONE vuota;
    for (int32_t i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(i);
        (k < v.size() ? v[k] : vuota).Write(w);
    }
}

void WriteCombinazioni(BinaryWriter& w, const Progetto& p) {
    ScriviCombinazioni(w, p.datiProgetto.nCombinazioniBase, p.combinazioniBase);
    ScriviCombinazioni(w, p.datiProgetto.nCombinazioniCalcolo, p.combinazioniCalcolo);
}

// ---- results ----

// a x b x c bytes, or the largest size when the product does not fit (such a
// count never fits in what is left of a file).
size_t Prodotto(int32_t a, int32_t b, size_t c) {
    if (a <= 0 || b <= 0 || c == 0) return 0;
    const size_t ab = static_cast<size_t>(a) * static_cast<size_t>(b);  // below 2^62
    if (ab > SIZE_MAX / c) return SIZE_MAX;
    return ab * c;
}

// The fewest bytes the settlement records of one foundation take in a
// combination (the count of the base record, or the method's own record).
size_t MinimoCedimenti(int metodo, int nCpt) {
    if (metodo == CEDIMENTO_BURLAND) return RISCED_BURLAND::FileSize;
    if (metodo == CEDIMENTO_SCHMERTMANN) return static_cast<size_t>(std::max(nCpt, 0)) * 44;
    return 4;
}

void ReadRisultatiSup(BinaryReader& r, Progetto& p, int32_t dataFile) {
    const DATIPROGETTO& dp = p.datiProgetto;
    const int32_t nc = dp.nCombinazioniCalcolo;
    const int32_t nf = dp.nFondazioni;
    if (nf < 0) throw ReadError("numero di fondazioni non valido");
    const bool portanza = p.opzPortanza.calcoloPortanza != 0;
    const bool cedimenti = p.opzCedimenti.calcoloCedimenti != 0;
    const int metodo = p.opzCedimenti.metodo;
    // Nothing is allocated for records the file cannot hold.
    if (portanza) r.Require(Prodotto(nc, nf, RISULTATO_PORTANZA::FileSizeVecchio));
    if (cedimenti) r.Require(Prodotto(nc, nf, MinimoCedimenti(metodo, p.cpt.Count())));
    if (p.opzAbachi.calcola) {
        // Chart grids only within the dialog's bounds, and only as large as
        // the file can hold.
        if (!IntervalliAbachiValidi(p.opzAbachi)) throw ReadError("numero di intervalli degli abachi non valido");
        r.Require(GRIGLIE_ABACHI::FileSize(p.opzAbachi, portanza, cedimenti));
    }
    RisultatiAnalisi& ris = p.risultati;
    ris.AllocaSup(nc, portanza, cedimenti, metodo);
    if (portanza)
        for (RISULTATI_SUP& c : ris.sup) LeggiPortanza(c.portanza, r, nf, dataFile);
    if (cedimenti) {
        AllocaCedimenti(ris.sup, nf, metodo, MetodiCedimentoUsati(p.opzCedimenti, p.strati), p.cpt.Count());
        for (RISULTATI_SUP& c : ris.sup) LeggiCedimenti(c, r);
    }
    if (p.opzAbachi.calcola) {
        ris.abachi.Alloca(p.opzAbachi, portanza, cedimenti);
        ris.abachi.Read(r, portanza, cedimenti);
    }
    // The stored record restores the stress views as they were saved.
    p.vistaTensioni.Read(r);
    p.vistaTensioni.CopiaInStato(p.statoTensioni);
    p.metodoCedimentiLetto = metodo;
}

void WriteRisultatiSup(BinaryWriter& w, const Progetto& p) {
    const RisultatiAnalisi& ris = p.risultati;
    const bool portanza = p.opzPortanza.calcoloPortanza != 0;
    const bool cedimenti = p.opzCedimenti.calcoloCedimenti != 0;
    if (portanza)
        for (const RISULTATI_SUP& c : ris.sup) ScriviPortanza(c.portanza, w);
    if (cedimenti)
        for (const RISULTATI_SUP& c : ris.sup) ScriviCedimenti(c, w);
    if (p.opzAbachi.calcola) ris.abachi.Write(w, portanza, cedimenti);
    p.vistaTensioni.Write(w);
}

void ReadRisultatiPali(BinaryReader& r, Progetto& p, int32_t dataFile) {
    const DATIPROGETTO& dp = p.datiProgetto;
    RisultatiAnalisi& ris = p.risultati;
    ris.pali.clear();
    ris.nPaliLetti = 0;
    if (dp.nPali == 0) return;
    ris.inviluppo.Read(r);
    const int32_t n = ContaValida(dp.nPali, r, 1);
    const MATERIALE& materiale = p.materiali[dp.tipoMaterialePalo == 2 ? 1 : 0];
    const FALDA* falda = dp.falda ? &p.falda : nullptr;
    const int32_t dataRisultati = TestataDati().dataRisultatiPali;
    SetDatiCPT(p.cpt.Data(), p.cpt.Count());
    SetTabellePalo(p.coeffResistenzaPali, p.coeffRiduzionePali);
    for (int32_t i = 0; i < n; ++i) {
        auto palo = std::make_shared<cWorkPalo>(dp.normativa, &p.opzSle, &p.opzPalo, &materiale, &p.terreni,
                                                &p.strati, p.colonne.data(), falda);
        palo->Read(r, dataRisultati, p.opzPalo.dueDirezioni, p.opzPalo.nElementi, dataFile);
        // The sizes of the pile set the work of everything that follows (the
        // section capacities below, the drawings): within the ranges of the
        // pile windows, and the bars placed on their circle no more than fit
        // there.
        if (!MisureAmmesse(*palo)) throw ReadError("misure del palo non valide");
        if (!FerriAmmessi(*palo)) throw ReadError("numero di ferri del palo non valido");
        // The pile's number (0-based) names it in the windows, the drawings
        // and the error list (as its number + 1): never beyond the piles the
        // file holds, counted from 0 or from 1.
        if (palo->numero < 0 || palo->numero > n) throw ReadError("numero del palo non valido");
        // A pile of the older form stores no combination descriptors.
        if (palo->descrittori.empty()) palo->DerivaDescrittori(p.combinazioniCalcolo);
        palo->SetNTC2018(dp.normativa == NORMATIVA_NTC18 ? 1 : 0);
        palo->areaTaglio = p.palo.areaTaglio;
        palo->SetOpzione(p.opzSlu.dominio);
        palo->SetPaloEsistente(p.palo.esistente, p.coeffStatici.fattoreConfidenza);
        ris.pali.push_back(std::move(palo));
    }
    ris.nPaliLetti = n;
    if (dataFile < 20200720 && p.opzTipoPalo.geometria == 1 && p.opzTipoPalo.armatura != 3)
        MessageBoxAppOk("E' stata modificata la procedura di verifica di fessurazione.\nControllare le impostazioni "
                        "nella finestra <Opzioni verifiche SLE> e rieseguire il progetto/verifica delle armature.");
}

void WriteRisultatiPali(BinaryWriter& w, const Progetto& p) {
    if (p.datiProgetto.nPali == 0) return;
    p.risultati.inviluppo.Write(w);
    for (const auto& palo : p.risultati.pali) palo->Write(w);
}

void ReadRisultati(BinaryReader& r, Progetto& p, int32_t dataFile) {
    if (p.datiProgetto.modoFondazione == MODO_PALO)
        ReadRisultatiPali(r, p, dataFile);
    else
        ReadRisultatiSup(r, p, dataFile);
}

void WriteRisultati(BinaryWriter& w, const Progetto& p) {
    if (p.datiProgetto.modoFondazione == MODO_PALO)
        WriteRisultatiPali(w, p);
    else
        WriteRisultatiSup(w, p);
}

// True when the results held match the counts the reader will use: results
// that do not would make the file unreadable, so they are not written.
bool RisultatiCoerenti(const Progetto& p) {
    const DATIPROGETTO& dp = p.datiProgetto;
    const RisultatiAnalisi& ris = p.risultati;
    if (dp.modoFondazione == MODO_PALO) {
        if (dp.nPali == 0) return true;
        if (dp.nPali < 0 || ris.pali.size() != static_cast<size_t>(dp.nPali)) return false;
        for (const auto& palo : ris.pali)
            if (!palo) return false;
        return true;
    }
    if (dp.nCombinazioniCalcolo < 0 || ris.sup.size() != static_cast<size_t>(dp.nCombinazioniCalcolo)) return false;
    if (p.opzPortanza.calcoloPortanza)
        for (const RISULTATI_SUP& c : ris.sup)
            if (c.portanza.size() != static_cast<size_t>(std::max(dp.nFondazioni, 0))) return false;
    return true;
}

// Frees the results held by the project after a failed read.
void DropRisultati(Progetto& p) {
    p.risultati.Clear();
    p.metodoCedimentiLetto = -1;
    p.datiProgetto.analisiEseguita = 0;
}

} // namespace

int32_t& LeggiRisultati() {
    static int32_t opzione = 1;
    return opzione;
}

void SetCreaTensione(CreaTensioneFn f) { creaTensione = f; }

void SetDopoControlloDimensione(DopoControlloDimensioneFn f) { dopoControlloDimensione = f; }

TensionePtr NuovaTensione() { return creaTensione ? creaTensione() : TensionePtr(); }

DisplayUnitArray ValidaUnita(const DisplayUnitArray& u) {
    DisplayUnitArray v = u;
    for (int i = 0; i < DU_COUNT; ++i) {
        const auto nomi = UnitNames(DisplayUnitList(static_cast<DisplayUnitPos>(i)));
        if (v[static_cast<size_t>(i)] < 0 || static_cast<size_t>(v[static_cast<size_t>(i)]) >= nomi.size())
            v[static_cast<size_t>(i)] = DefaultDisplayUnits[static_cast<size_t>(i)];
    }
    return v;
}

int CheckFileDati(const std::string& path, std::vector<uint8_t>& dati, EsitoTestata& esito) {
    esito = EsitoTestata{};
    if (!LeggiFileDati(path, dati)) return 0;
    return CheckDati(dati.data(), dati.size(), esito);
}

int CheckDati(const uint8_t* dati, size_t n, EsitoTestata& esito) {
    esito = EsitoTestata{};
    if (n < TESTATA_DATI::FileSize) {
        ShowMessage(RifiutoFile("Intestazione: il file finisce prima della fine di questi dati."));
        return 0;
    }
    BinaryReader r(dati, n);
    esito.testata.firma.Read(r);
    esito.testata.dataVersione = r.ReadInt32();
    if (FirmaVersione90(esito.testata.firma)) {
        esito.versione90 = true;
        esito.formato = 9;
        return 1;
    }
    esito.formato = FormatoDaFirma(esito.testata.firma);
    if (esito.formato < 0) {
        MessageBoxAppOk("Il file selezionato non è un file dati di ZORQ");
        return 0;
    }
    return 1;
}

bool ControllaRisultati(Progetto& p, int formato, int32_t dataFile, int32_t leggiRisultati,
                        AvvisiLettura& avvisi) {
    DATIPROGETTO& dp = p.datiProgetto;
    if (!dp.analisiEseguita) return false;
    const bool superficiali = dp.modoFondazione == MODO_SUPERFICIALI || dp.modoFondazione == MODO_RILEVATO;
    const bool cedimenti = p.opzCedimenti.calcoloCedimenti != 0;
    bool scarta = false;
    if (RisultatiScadutiPerData(p, dataFile)) {
        // Results of builds whose computation has changed since: dropped silently.
        scarta = true;
    } else if (formato < 12) {
        avvisi.push_back(
            {"File analizzato con la versione precedente.\nL'analisi verrà azzerata.", MB_OK | MB_ICONINFORMATION});
        p.datiModificati = 1;
        scarta = true;
    } else if (dataFile < 20130110 && superficiali && cedimenti && p.opzCedimenti.puntiCalcolo != 0 &&
               (p.opzCedimenti.metodo == 2 || p.opzCedimenti.metodo == 3)) {
        // Only this file's results go: the user's reading option stays as set.
        avvisi.push_back(
            {"E' stato modificato il calcolo dei cedimenti.\nL'analisi verrà azzerata.", MB_OK | MB_ICONWARNING});
        scarta = true;
    } else if (dataFile < 20141212 && dp.modoFondazione == MODO_RILEVATO && cedimenti &&
               p.opzCedimenti.compensata != 0) {
        avvisi.push_back({"E' stato modificato il calcolo del carico netto in fondazione del rilevato quando si "
                          "considera la fondazione compensata.\nL'analisi verrà azzerata.",
                          MB_OK | MB_ICONWARNING});
        scarta = true;
    } else if (dataFile < DataRisultatiSup && superficiali) {
        scarta = true;
    } else if (!leggiRisultati) {
        scarta = true;
    }
    if (scarta) dp.analisiEseguita = 0;
    return !scarta;
}

bool UnaFondazioneRilevato(Progetto& p, bool risultati, AvvisiLettura& avvisi) {
    DATIPROGETTO& dp = p.datiProgetto;
    if (dp.modoFondazione != MODO_RILEVATO || dp.nFondazioni == 1) return risultati;
    dp.nFondazioni = 1;
    if (p.relFond.fondazioni) p.relFond.fondazioni->resize(1, 1);
    if (risultati) avvisi.push_back({"Lettura risultati fallita.", MB_OK});
    return false;
}

bool LeggiSezioni(BinaryReader& r, Progetto& p, DisplayUnitArray& unita, int formato, int32_t vecchioFile,
                  AvvisiLettura& avvisi) {
    TESTATA_DATI testata;
    LeggiSezione(NomeRecord("Intestazione"), [&] { testata.Read(r); });
    const int32_t data = testata.dataVersione;
    DATIPROGETTO& dp = p.datiProgetto;

    LeggiSezione(NomeRecord("Dati generali"), [&] { p.datiGenerali.Read(r); });
    DisplayUnitArray u{};
    LeggiSezione(NomeRecord("Unità di misura"), [&] {
        for (int32_t& v : u) v = r.ReadInt32();
    });
    unita = ValidaUnita(u);
    LeggiSezione(NomeRecord("Progetto"), [&] { dp.Read(r, data); });
    VerificaModoFondazione(dp.modoFondazione);

    LeggiSezione(NomeRecord("Prova S.P.T."), [&] {
        p.datiProve.Read(r);
        p.spt.Read(r, "numero di righe");
    });
    LeggiSezione(NomeRecord("Prova C.P.T."), [&] { p.cpt.Read(r, "numero di righe"); });
    LeggiSezione(NomeRecord("Terreni"), [&] { p.terreni.Read(r, "numero di terreni"); });

    FreeQuoteColonne(p.colonne);
    LeggiSezione(NomeRecord("Stratigrafia"), [&] {
        p.strati.Read(r, "numero di strati");
        p.puntiStrati.Read(r, "numero di punti");
        for (cColonnaStrati& c : p.colonne) c.Read(r, p.strati.Count());
    });
    if (dp.falda) LeggiSezione(NomeRecord("Falda"), [&] { p.falda.Read(r); });
    AggiornaPianiStrati(p);

    LeggiSezione(NomeRecord("Dati sismici"), [&] { p.sisma.Read(r); });

    if (dp.modoFondazione == MODO_PALO)
        ReadBloccoPali(r, p, data);
    else
        ReadBloccoSup(r, p, data);

    LeggiSezione(NomeRecord("Condizioni di carico"), [&] {
        const int32_t n = r.ReadCount(CONDIZIONE::FileSize, "numero di condizioni");
        Lista<CONDIZIONE> condizioni(n);
        for (CONDIZIONE& c : condizioni) c.Read(r);
        p.condizioni = std::move(condizioni);
    });
    ReadCombinazioni(r, p);

    PerBloccoOpzioni(p, [&r](const char* nome, auto& blocco) {
        LeggiSezione(NomeRecord(nome), [&] { LeggiBlocco(r, blocco); });
    });
    LeggiSezione(NomeRecord("Relazione"), [&] { p.relFond.Read(r, dp); });
    LeggiSezione(NomeRecord("Relazione palo"), [&] { p.relPalo.Read(r, dp); });

    if (vecchioFile) {
        p.relFond.testi[0].Set("relfondazione");
        p.relPalo.testi[0].Set("relpalo");
    }

    // The results gate: whether the stored results are read.
    const bool leggi =
        UnaFondazioneRilevato(p, ControllaRisultati(p, formato, data, LeggiRisultati(), avvisi), avvisi);
    if (!leggi) {
        dp.analisiEseguita = 0;
        dp.nErrori = 0;
    }
    return leggi;
}

void LeggiRisultatiFile(BinaryReader& r, Progetto& p, ElencoErrori& errori, int32_t dataFile) {
    DATIPROGETTO& dp = p.datiProgetto;
    try {
        ReadRisultati(r, p, dataFile);
        ElencoErrori lette;
        lette.ReadFile(r, dp.nErrori);
        lette.osservatore = errori.osservatore;
        errori = std::move(lette);
    } catch (const std::exception&) {
        // ReadError for a short or damaged section, bad_alloc/length_error for
        // sizes the records could not hold: the results go, the data stay.
        ScartaRisultati(p, errori);
    }
}

void ScartaRisultati(Progetto& p, ElencoErrori& errori) {
    DropRisultati(p);
    p.datiProgetto.nErrori = 0;
    errori.ClearErrori();
    ShowMessage("Lettura risultati fallita.");
}

int ReadDati(Progetto& p, StatusFile& sf, const std::string& picked, int32_t& vecchioFile) {
    vecchioFile = 0;
    // A status file that is missing or cannot be read is reported, never
    // replaced by whatever the folder of its name holds.
    if (!Esiste(picked) || !Leggibile(picked)) {
        ShowMessage("File inesistente");
        return 0;
    }

    // The folder comes from the picked name, never from the previous project.
    StatusFile cerca = sf;
    cerca.SetPath(picked);
    std::string path = cerca.GetPath(-1) + NomeFileDati;
    int32_t vecchio = 0;
    if (!Esiste(path)) {
        cerca.SetCartella(CartellaCorrente() + "/" + StatusFile(cerca).GetNomeProgetto());
        path = cerca.GetPath(-1) + NomeFileDati;
        if (!Esiste(path)) {
            vecchio = 1;
            path = picked;
        }
    }

    std::vector<uint8_t> dati;
    if (!LeggiFileDati(path, dati)) return 0;
    if (!LeggiDatiDaMemoria(p, dati.data(), dati.size(), vecchio)) return 0;
    sf.SetCartella(cerca.Cartella());
    vecchioFile = vecchio;
    return 1;
}

namespace {

// What is left to do after the sections of a data file.
struct Seguito {
    bool risultati = false;        // the stored results are to be read
    bool abachiLeggibili = true;   // their chart grids too
    AvvisiLettura avvisi;          // to be shown once the file is taken
};

// Reads the sections of a data file up to its results into `nuovo`, a
// project of the reader's own, and brings its codes and ranged numbers to
// what their windows take; a file the reader refuses throws, with the words
// MessaggioFileNonValido gives it. `unita` receives the file's display units.
// Nothing is shown: the messages for the user are kept in the result.
// Neither the open project nor any process-wide state is touched.
Seguito LeggiProgetto(BinaryReader& r, int formato, int32_t dataVersione, int32_t vecchio, Progetto& nuovo,
                      DisplayUnitArray& unita) {
    ResetRecordProgetto(nuovo, MODO_SUPERFICIALI, 1);
    Seguito s;
    s.risultati = FormaVecchia(formato, dataVersione)
                      ? LeggiSezioniVecchie(r, nuovo, unita, formato, vecchio, s.avvisi)
                      : LeggiSezioni(r, nuovo, unita, formato, vecchio, s.avvisi);
    // The chart grids of the results are as large as the interval counts
    // as written: counts that have to be reset leave no grid to read.
    s.abachiLeggibili = !nuovo.opzAbachi.calcola || IntervalliAbachiValidi(nuovo.opzAbachi);
    NormalizzaCodiciOpzioni(nuovo);
    NormalizzaNumeriLimitati(nuovo, unita);
    AllineaTerreni(nuovo);
    return s;
}

}  // namespace

int LeggiDatiDaMemoria(Progetto& p, const uint8_t* dati, size_t n, int32_t vecchio) {
    EsitoTestata esito;
    if (!CheckDati(dati, n, esito)) return 0;
    if (esito.versione90) {
        ShowMessage("Il file selezionato è stato elaborato con la versione 9.0. La versione attuale non può "
                    "leggerne il formato.");
        return 0;
    }
    // The header of the file is in force while its records are read (their
    // readers consult its build date); the previous one comes back on failure.
    const TESTATA_DATI testataPrima = TestataDati();
    const int formatoPrima = FormatoFileDati();
    BinaryReader r(dati, n);
    // Older headers are shorter; the fields they lack keep or take the values
    // their form gives them.
    TESTATA_DATI testata = testataPrima;
    testata.ReadVersione(r, esito.formato);
    r.Seek(0);
    TestataDati() = testata;
    FormatoFileDati() = esito.formato;

    Progetto nuovo;
    DisplayUnitArray unita = DisplayUnitIndex;
    Seguito seguito;
    try {
        seguito = LeggiProgetto(r, esito.formato, testata.dataVersione, vecchio, nuovo, unita);
    } catch (const std::exception& e) {
        TestataDati() = testataPrima;
        FormatoFileDati() = formatoPrima;
        ShowMessage(MessaggioFileNonValido(e));
        return 0;
    }
    const bool risultati = seguito.risultati, abachiLeggibili = seguito.abachiLeggibili;

    // Every section before the results was read: the file replaces the open
    // project. The results are read into it in place, since the pile records
    // keep references to the records of their own project.
    AzzeraAnalisi(p);
    ClearProgetto(p, 1);
    nuovo.allaPulizia = std::move(p.allaPulizia);
    p = std::move(nuovo);
    SetDxfLayers();
    ErroriAnalisi().ClearErrori();
    // The file is taken: what its reading had to say, before the results.
    MostraAvvisi(seguito.avvisi);
    if (risultati) {
        if (abachiLeggibili || p.datiProgetto.modoFondazione == MODO_PALO)
            LeggiRisultatiFile(r, p, ErroriAnalisi(), TestataDati().dataVersione);
        else
            ScartaRisultati(p, ErroriAnalisi());
    }
    DisplayUnitIndex = unita;
    return 1;
}

namespace {

void ScriviTutto(BinaryWriter& w, Progetto& p, const ElencoErrori& errori, const DisplayUnitArray& unita) {
    DATIPROGETTO& dp = p.datiProgetto;
    TESTATA_DATI testata = TestataDati();
    testata.PreparaScrittura();
    testata.Write(w);
    p.datiGenerali.Write(w);
    for (int32_t v : unita) w.WriteInt32(v);
    dp.nErrori = errori.Count();
    // Results that do not fit the project's counts are not written: the file
    // is saved as a project without analysis rather than left unreadable.
    DATIPROGETTO scritto = dp;
    if (scritto.analisiEseguita && !RisultatiCoerenti(p)) {
        scritto.analisiEseguita = 0;
        scritto.nErrori = 0;
    }
    scritto.Write(w);

    p.datiProve.Write(w);
    p.spt.Write(w);
    p.cpt.Write(w);
    p.terreni.Write(w);
    p.strati.Write(w);
    p.puntiStrati.Write(w);
    for (const cColonnaStrati& c : p.colonne) c.Write(w, p.strati.Count());
    if (dp.falda) p.falda.Write(w);
    p.sisma.Write(w);

    if (dp.modoFondazione == MODO_PALO)
        WriteBloccoPali(w, p);
    else
        WriteBloccoSup(w, p);

    p.condizioni.Write(w);
    WriteCombinazioni(w, p);

    PerBloccoOpzioni(p, [&w](const char*, const auto& blocco) { blocco.Write(w); });
    p.relFond.Write(w, dp);
    p.relPalo.Write(w, dp);

    if (scritto.analisiEseguita) {
        WriteRisultati(w, p);
        if (scritto.nErrori) errori.WriteFile(w);
    }
}

}  // namespace

std::vector<uint8_t> ScriviSezioni(Progetto& p, const ElencoErrori& errori, const DisplayUnitArray& unita) {
    // Sized first, then written into one buffer: a large project with all its
    // results is never copied while it grows.
    BinaryWriter conta{BinaryWriter::SoloConteggio{}};
    ScriviTutto(conta, p, errori, unita);
    BinaryWriter w;
    w.Reserve(conta.Size());
    ScriviTutto(w, p, errori, unita);
    return w.Take();
}

std::string RifiutoRilettura(const std::vector<uint8_t>& dati) {
    try {
        BinaryReader r(dati);
        TESTATA_DATI testata;
        testata.Read(r);
        r.Seek(0);
        Progetto letto;
        DisplayUnitArray unita = DisplayUnitIndex;
        LeggiProgetto(r, FormatoDaFirma(testata.firma), testata.dataVersione, 0, letto, unita);
    } catch (const std::exception& e) {
        // The reader's words without the heading of a refused file.
        const std::string testo = MessaggioFileNonValido(e);
        const std::string titolo = "File dati non valido!!\n";
        return testo.rfind(titolo, 0) == 0 ? testo.substr(titolo.size()) : testo;
    }
    return std::string();
}

int WriteDati(Progetto& p, const StatusFile& sf) {
    const std::vector<uint8_t> dati = ScriviSezioni(p, ErroriAnalisi(), DisplayUnitIndex);
    // What the reader would refuse is never written: the old file stays and
    // the project stays open, marked as not saved.
    const std::string rifiuto = RifiutoRilettura(dati);
    if (!rifiuto.empty()) {
        p.datiModificati = 1;
        MessageBoxApp("Errore nel salvataggio del file dati.\nIl file non potrebbe essere riaperto:\n" + rifiuto +
                          "\nIl file precedente non è stato sostituito.",
                      MB_OK | MB_ICONERROR);
        return 0;
    }
    std::string errore;
    if (!WriteFileAtomic(sf.GetPath(-1) + NomeFileDati, dati, &errore)) {
        MessageBoxApp("Errore nel salvataggio del file dati.\n" + errore, MB_OK | MB_ICONERROR);
        return 0;
    }
    TestataDati().PreparaScrittura();
    p.datiModificati = 0;
    return 1;
}

bool TerrenoEliminabile(const Progetto& p, int32_t k) {
    for (const STRATO& s : p.strati)
        if (s.terreno == k) return false;
    if (p.datiProgetto.modoFondazione == MODO_RILEVATO && p.rilevato.terreno == k) return false;
    return true;
}
