/*
 * Converts records written in older data-file formats into the current model records.
 * RecordVecchio reads each older record whole into a zero-filled buffer, and the Leggi functions
 * take fields from it by offset. For records with a binary image, Immagine serializes the current
 * record, Copia lays older byte ranges over it at their new offsets and DaImmagine reads it back,
 * so fields the older record lacks keep the values of the record passed in. Term and caption
 * counts are checked against the bytes left before any loop uses them. SpostaValoriBDNeiTerreni
 * works on the soils and strata already read.
 */
#include "model/OlderBlocks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Files built after this date hold the 360-byte soil of format 9.
constexpr int32_t DataTerreno360 = 20080228;
// Files built before this date have the 104-byte bearing options.
constexpr int32_t DataPortanza120 = 20091020;
// Steel tables of 13 rows from this date, 11 before the next.
constexpr int32_t DataAcciai17 = 20140526;
// LeggiAcciaiVecchi reads 11 rows before this threshold, 13 before DataAcciai17, and
// NumTipiAcciaio from then on.
constexpr int32_t DataAcciai13 = 20090824;

template <class T>
std::vector<uint8_t> Immagine(const T& t) {
    BinaryWriter w;
    t.Write(w);
    return w.Take();
}

template <class T>
void DaImmagine(T& t, const std::vector<uint8_t>& b) {
    BinaryReader r(b);
    t.Read(r);
}

} // namespace

RecordVecchio::RecordVecchio(BinaryReader& r, size_t letti, size_t dimensione)
    : b_(std::max(letti, dimensione), 0) {
    r.ReadBytes(b_.data(), letti);
}

int32_t RecordVecchio::I32(size_t off) const {
    // The bound is the buffer, not the bytes actually read, so zero padding counts as readable.
    if (off + 4 > b_.size()) throw ReadError("campo fuori dal record");
    int32_t v;
    std::memcpy(&v, b_.data() + off, 4);
    return v;
}

double RecordVecchio::D(size_t off) const {
    if (off + 8 > b_.size()) throw ReadError("campo fuori dal record");
    // The eight bytes go through a BinaryReader, so the double is decoded the same way the file
    // reader decodes it.
    BinaryReader r(b_.data() + off, 8);
    return r.ReadDouble();
}

std::string_view RecordVecchio::Testo(size_t off, size_t max) const {
    if (off > b_.size()) return {};
    // The length stops at the first NUL, at off + max, or at the end of the buffer. For example,
    // "ab" followed by NUL gives a view of length 2. The view points into b_ and is used at once
    // by SetRaw.
    const size_t fine = std::min(b_.size(), off + max);
    size_t n = 0;
    while (off + n < fine && b_[off + n] != 0) ++n;
    return std::string_view(reinterpret_cast<const char*>(b_.data() + off), n);
}

void RecordVecchio::Copia(std::vector<uint8_t>& dst, size_t dstOff, size_t off, size_t n) const {
    // Both the source and destination ranges are checked before any byte is copied.
    if (off + n > b_.size() || dstOff + n > dst.size()) throw ReadError("campo fuori dal record");
    std::memcpy(dst.data() + dstOff, b_.data() + off, n);
}

// ---- general record ----

void LeggiDatiProgettoVecchio(BinaryReader& r, DATIPROGETTO& dp, int formato, int32_t data) {
    size_t q = 0;
    // q counts the bytes the older record lacks. For example, a format-9 file from before both
    // date thresholds reads 80 - 20 = 60 bytes.
    if (data < 20080107) q += 4;
    if (formato < 10) q += 8;
    if (data < 20090824) q += 8;
    const RecordVecchio v(r, 80 - q, 80);
    // A fresh record, so fields missing from the older layout take the constructor's values and
    // not those of the old dp. dp is then replaced in a single assignment at the end.
    DATIPROGETTO d;
    int32_t* primi[] = {&d.normativa, &d.tipoFondazioneVecchio, &d.nFondazioni, &d.nPali, &d.nCombinazioniCalcolo,
                        &d.falda, &d.nTerreniVecchio, &d.nStratiVecchio, &d.nSptVecchio, &d.nCptVecchio,
                        &d.tipoDatiCpt};
    // Eleven consecutive int32 fill offsets 0..40, in the order of the pointer list.
    for (size_t i = 0; i < 11; ++i) *primi[i] = v.I32(4 * i);
    d.analisiEseguita = v.B(44);
    d.nCarichiVecchio = v.I32(48);
    d.nCondizioniVecchio = v.I32(52);
    d.nErrori = v.I32(56);
    d.modoFondazione = v.B(60);
    d.modoVecchio = v.B(61);
    d.nCombinazioniBase = v.I32(64);
    d.tipoMaterialePalo = v.I32(68);
    d.classeCls = v.I32(72);
    d.condizioniComeCombinazioni = v.I32(76);
    d.riservato = 0;
    dp = d;
}

// ---- soils and strata ----

size_t DimensioneTerrenoVecchio(int formato, int32_t data) {
    if (formato >= 10) return TERRENOBASE::FileSize;
    // The test is strictly after the threshold: a file dated on it gets 232 bytes.
    return data > DataTerreno360 ? 360 : 232;
}

TERRENOBASE LeggiTerrenoVecchio(BinaryReader& r, const TERRENOBASE& modello, int formato, int32_t data) {
    // Starting from the model means every byte not copied below keeps the model's value.
    TERRENOBASE t = modello;
    if (formato >= 10) {
        t.Read(r);
        return t;
    }
    const size_t n = DimensioneTerrenoVecchio(formato, data);
    const RecordVecchio v(r, n);
    std::vector<uint8_t> img = Immagine(t);
    v.Copia(img, 64, 64, 48);    // unit weights, friction angles, cohesions
    // The older and current offsets differ. For example, the 88 bytes at older offset 112 land at
    // current offset 368.
    v.Copia(img, 368, 112, 88);  // stiffness and settlement parameters
    v.Copia(img, 464, 200, 4);
    v.Copia(img, 192, 208, 8);
    v.Copia(img, 176, 216, 8);
    v.Copia(img, 576, 224, 4);   // colour
    v.Copia(img, 580, 228, 1);   // fill
    // Only the 360-byte record has the extra 72 bytes at 232..303.
    if (n == 360) {
        v.Copia(img, 112, 232, 64);
        v.Copia(img, 456, 296, 8);
    }
    DaImmagine(t, img);
    // The name is set after DaImmagine so that reading the image back cannot overwrite it.
    t.nome.SetRaw(v.Testo(0, 64));
    return t;
}

void CompattaGradientiTerreno(TERRENOBASE& t) {
    for (GRUPPO_BD* g : {&t.bdCaratteristico, &t.bdMedio, &t.bdMinimo}) {
        // Folds the gradient into the base value. For example, fs 1.0, valore2 0.5 and valore3 2
        // give fs 2.0, and both terms are then zeroed.
        g->fs = g->fs + g->valore3 * g->valore2;
        g->valore2 = 0.0;
        g->valore3 = 0.0;
    }
    // Only the characteristic group gets its alpha reset.
    t.bdCaratteristico.alpha = 1.0;
}

void CompletaTerrenoBD(TERRENOBASE& t) {
    t.tipoIniezione = -1;
    t.tipoTerrenoBD = -1;
    // Copies the fs values as they stand at the time of the call.
    t.fsBDCaratteristico = t.bdCaratteristico.fs;
    t.fsBDMedio = t.bdMedio.fs;
    t.fsBDMinimo = t.bdMinimo.fs;
}

STRATO LeggiStratoVecchio(BinaryReader& r, int formato, ValoriBD& bd) {
    const RecordVecchio v(r, 184);
    STRATO s;
    s.terreno = v.I32(0);
    s.padding = {};
    s.coeffSpinta = v.D(8);
    s.winkler = v.D(16);
    s.kh = 0;
    // The older offsets 24..135 are not read: the plane and kh start from defaults.
    s.piano = cPiano();
    s.nspt = v.I32(136);
    s.metodoCedimento = 0;
    s.sbulbatura = v.D(152);
    s.kc = s.adesione = s.tauLimite = 0;
    s.riservatiD = {};
    s.riservatiI = {};
    // The doubles at 160..183 are kc, adhesion and tau limit in format 10, but Bustamante-Doix
    // values in format 9. In format 9 they go out through bd and the stratum's fields stay 0.
    if (formato >= 10) {
        s.kc = v.D(160);
        s.adesione = v.D(168);
        s.tauLimite = v.D(176);
        // Cleared so that the caller gets zeros in format 10.
        bd = {};
    } else {
        bd = {v.D(160), v.D(168), v.D(176)};
    }
    return s;
}

STRATO LeggiStrato264(BinaryReader& r) {
    const RecordVecchio v(r, 264);
    // A zeroed image rather than a default stratum, so the bytes not copied (current 24..31 and
    // 216..223) are 0. Older bytes 224..231 are dropped. From offset 24 on, older data moves 8
    // bytes later, up to 216.
    std::vector<uint8_t> img(STRATO::FileSize, 0);
    v.Copia(img, 0, 0, 24);      // soil index and the two pile values
    v.Copia(img, 32, 24, 192);   // the plane
    v.Copia(img, 224, 216, 8);   // blow count, settlement method
    v.Copia(img, 232, 232, 32);
    STRATO s;
    DaImmagine(s, img);
    return s;
}

// ---- conditions and combinations ----

CONDIZIONE LeggiCondizione72(BinaryReader& r) {
    const RecordVecchio v(r, 72);
    CONDIZIONE c;
    c.tipo = v.I32(0);
    // In this layout the name starts at 8. The psi values and the other fields keep the
    // constructor's defaults.
    c.nome.SetRaw(v.Testo(8, 64));
    return c;
}

CONDIZIONE LeggiCondizione112(BinaryReader& r) {
    const RecordVecchio v(r, 112);
    CONDIZIONE c;
    c.tipo = v.I32(0);
    // Here the name starts at 4. The inertia flag and the reserved field are not in this record
    // and are set to 0.
    c.nome.SetRaw(v.Testo(4, 64));
    c.psi0 = v.D(72);
    c.psi1 = v.D(80);
    c.psi2 = v.D(88);
    c.gruppo = v.I32(96);
    c.sisma = v.I32(100);
    c.tipoCombinazione = v.I32(104);
    c.inerziaRilevato = 0;
    c.riservato = 0;
    return c;
}

namespace {
// A term count of an old combination: each term takes 12 bytes.
int32_t TerminiVecchi(BinaryReader& r, size_t fisse) {
    const int32_t n = r.ReadInt32();
    // Require comes before the subtraction, so Remaining() - fisse is not computed with fewer than
    // fisse bytes left. Each term is an int32 index plus a double coefficient, 12 bytes in all.
    // For example, 100 bytes left with fisse 24 allow at most 6 terms, and 7 throws. The min keeps
    // the cast within int32.
    r.Require(fisse);
    const int32_t massimo = static_cast<int32_t>(std::min<size_t>((r.Remaining() - fisse) / 12, 0x7FFFFFFF));
    if (n < 0 || n > massimo) throw ReadError(ConteggioOltreIlFile("numero di termini", n, massimo));
    return n;
}
} // namespace

COMBINAZIONE LeggiCombinazioneVecchia(BinaryReader& r) {
    // 24 fixed bytes: the six int32 read next.
    const int32_t n = TerminiVecchi(r, 24);
    COMBINAZIONE c;
    c.nTermini = n;
    c.sismica = r.ReadInt32();
    c.tipo = r.ReadInt32();
    // One favourable flag per combination, stored as the second member of every term.
    const int32_t favorevole = r.ReadInt32();
    c.indiceBase = r.ReadInt32();
    c.riservato = r.ReadInt32();
    c.condizioneComeCombinazione = r.ReadInt32();
    c.condizionePrincipale = -1;
    // The file holds all the indexes first, then all the coefficients, so the two loops cannot be
    // merged.
    for (int32_t i = 0; i < n; ++i) c.termini.Add(TPoint{r.ReadInt32(), favorevole});
    for (int32_t i = 0; i < n; ++i) c.coefficienti.Add(r.ReadDouble());
    return c;
}

void SaltaCombinazioneVecchia(BinaryReader& r) {
    // Format 9 has 8 fixed bytes after the count. n is already known to be non-negative, so the
    // cast to size_t is exact.
    const int32_t n = TerminiVecchi(r, 8);
    r.Skip(8);
    r.Skip(static_cast<size_t>(n) * 12);
}

// ---- factors and captions ----

void LeggiCoeffParziali168(BinaryReader& r, COEFFPARZIALI& c) {
    // 21 doubles make 168 bytes. COEFFPARZIALI fields past these keep their values.
    for (double* v : {&c.permFavA1, &c.permFavA2, &c.permSfavA1, &c.permSfavA2, &c.varFavA1, &c.varFavA2,
                      &c.varSfavA1, &c.varSfavA2, &c.tanPhiM1, &c.tanPhiM2, &c.coesioneM1, &c.coesioneM2, &c.cuM1,
                      &c.cuM2, &c.gammaM1, &c.gammaM2, &c.quM1, &c.quM2, &c.slu96PermSfav, &c.slu96PermFav,
                      &c.slu96Var})
        *v = r.ReadDouble();
}

void LeggiDidascalieVecchie(BinaryReader& r, Lista<DIDASCALIA>& didascalie, int32_t n) {
    // The count is checked before the loop. Captions are collected in a local list and moved in
    // only after all n are read, so a failing read leaves didascalie as it was.
    r.CheckCount(n, DIDASCALIA::FileSize, "numero di didascalie");
    Lista<DIDASCALIA> lette;
    for (int32_t i = 0; i < n; ++i) {
        DIDASCALIA vecchia;
        vecchia.Read(r);
        DIDASCALIA d;
        d.testo = vecchia.testo;
        d.font = vecchia.font;
        d.colore = vecchia.colore;
        d.box.angle = vecchia.box.angle;
        d.box.Set(vecchia.box.topLeft.x, vecchia.box.topLeft.y, vecchia.box.bottomRight.x,
                  vecchia.box.bottomRight.y);
        d.vista = vecchia.vista;
        d.visibile = vecchia.visibile;
        d.angolo = vecchia.angolo;
        // Only the fields listed above carry over. The rest come from a fresh DIDASCALIA, and the
        // combination is set to 0.
        d.combinazione = 0;
        lette.Add(d);
    }
    didascalie = std::move(lette);
}

// ---- shallow block ----

cGeometriaSup LeggiFondazioneVecchia(BinaryReader& r) {
    const RecordVecchio v(r, 152);
    cGeometriaSup f;
    f.nome.SetRaw(v.Testo(0, 64));
    f.posizione = cPointR(v.D(64), v.D(72));
    f.forma = v.I32(80);
    double* valori[] = {&f.B, &f.L, &f.D, &f.alpha, &f.omega, &f.altezza, &f.spessoreAnima, &f.spessoreAla};
    // Eight doubles at 88..151. For example, spessoreAla, the eighth, is at 88 + 56 = 144.
    for (size_t i = 0; i < 8; ++i) *valori[i] = v.D(88 + 8 * i);
    // The copy lists are cleared: this record carries no loads or elements.
    f.carichi.Clear();
    f.elementi.clear();
    return f;
}

cCarico LeggiCaricoVecchio(BinaryReader& r, int32_t& fondazione) {
    const RecordVecchio v(r, 120);
    cCarico c;
    c.Init();
    std::vector<uint8_t> img = Immagine(c);
    // The current load has no foundation field. Copying starts at older offset 4, and offset 0 is
    // returned through fondazione. Bytes 104..111 keep the initialized load's values.
    v.Copia(img, 0, 4, 4);       // condition
    v.Copia(img, 8, 8, 96);      // forces to the eccentricities
    v.Copia(img, 112, 112, 8);   // T
    DaImmagine(c, img);
    fondazione = v.I32(0);
    return c;
}

void LeggiOpzPortanzaVecchia(BinaryReader& r, OPZPORTANZA& o, int32_t data) {
    const bool corta = data < DataPortanza120;
    // Older files have the 104-byte record without the two seismic factors, which then default to
    // 1.0.
    const RecordVecchio v(r, corta ? 104 : 120);
    o.altezzaCuneo = v.I32(0);
    o.hCuneo = v.D(8);
    o.stratoEquivalente = v.I32(16);
    o.calcoloPortanza = v.I32(20);
    o.metodo = v.I32(24);
    o.riduzioneSismica = v.I32(28);
    o.riduzioneVesic = v.D(32);
    o.coeffSano = v.D(40);
    o.riduzioneEccentricita = v.I32(48);
    o.riduzioneRotturaLocale = v.I32(52);
    o.punzonamentoFalda = v.I32(56);
    o.comportamentoPiastra = v.I32(60);
    o.fattoriFormaInclinato = v.I32(64);
    o.fsPortanza = v.D(72);
    o.spintaPassiva = v.D(88);
    o.fsScorrimento = v.D(96);
    o.coeffSismaSLU = corta ? 1.0 : v.D(104);
    o.coeffSismaSLE = corta ? 1.0 : v.D(112);
}

void LeggiOpzCedimentiVecchia(BinaryReader& r, OPZCEDIMENTI& o, int formato) {
    // Format 9 reads 64 bytes into a 72-byte buffer, so puntiCalcolo at 64 comes out 0.
    const RecordVecchio v(r, formato >= 10 ? 72 : 64, 72);
    o.calcoloCedimenti = v.I32(0);
    // The method is renumbered. An older 0 splits on the int at 52 (0 gives 1, anything else gives
    // 0). Codes 1..4 shift up by one, for example 3 becomes 4. Any other code is kept.
    switch (const int32_t m = v.I32(4)) {
    case 0: o.metodo = v.I32(52) == 0 ? 1 : 0; break;
    case 1: case 2: case 3: case 4: o.metodo = m + 1; break;
    default: o.metodo = m; break;
    }
    o.profonditaMassima = v.I32(8);
    o.h = v.D(16);
    o.percentuale = v.D(24);
    o.tempoBurland = v.D(32);
    o.tempoSchmertmann = v.D(40);
    o.azioneCarichi = v.I32(48);
    o.nStrisce = v.I32(56);
    o.compensata = v.B(60);
    o.puntiCalcolo = v.I32(64);
}

void LeggiOpzTensioniVecchia(BinaryReader& r, OPZTENSIONI& o) {
    const RecordVecchio v(r, 80);
    o.metodo = v.I32(4);
    o.angolo = v.D(8);
    o.modoEstensioneZ = v.I32(16);
    o.percentuale = v.D(24);
    o.estensioneX = v.D(32);
    o.estensioneY = v.D(40);
    o.nB = v.I32(48);
    o.nL = v.I32(52);
    o.passo = v.D(56);
    o.scala = v.D(64);
}

// ---- pile block ----

void LeggiPaloVecchio(BinaryReader& r, cGeometriaPalo& palo) {
    const RecordVecchio v(r, 184);
    palo.nome.SetRaw(v.Testo(0, 64));
    palo.posizione = cPointR(v.D(64), v.D(72));
    palo.lunghezza = v.D(80);
    palo.diametro = v.D(88);
    palo.quotaTesta = v.D(96);
    palo.diametroTesta = v.D(112);
    palo.diametroBase = v.D(120);
    palo.rastremato = v.I32(128);
    palo.riservato1 = v.D(136);
    palo.riservato2 = v.D(144);
    palo.area = v.D(152);
    palo.inerzia = v.D(160);
    palo.moduloResistenza = v.D(168);
    palo.momentoUltimo = v.D(176);
}

void LeggiOpzDiagrammiPaloVecchia(BinaryReader& r, OPZDIAGRAMMIPALO& o, int formato) {
    if (formato >= 10) {
        // The first 104 bytes are laid over the current image, and the tail keeps its values.
        LeggiInizio(r, o, 104);
    } else {
        const RecordVecchio v(r, 60);
        for (size_t i = 0; i < OPZDIAGRAMMIPALO::NumDiagrammi; ++i) {
            // Format 9 stored five colour and background pairs. Diagrams past the fifth take the
            // first pair; for example, i = 6 reads offsets 0 and 20.
            const size_t k = i < 5 ? i : 0;
            o.colori[i] = v.I32(4 * k);
            o.sfondi[i] = v.I32(20 + 4 * k);
        }
        o.quotaDiagrammi = v.I32(40);
        o.lineeDiagrammi = v.I32(44);
        o.descrizioni = v.I32(48);
        o.scalaLogaritmica = v.I32(52);
        o.direzione = v.I32(56);
        o.limitiInEsercizio = 1;
        o.pressioneLimite = 0;
    }
    // Set after either branch, so the eighth diagram never keeps a value from the file.
    o.colori[7] = 38655;
    o.sfondi[7] = 200;
}

void LeggiMaterialeVecchio(BinaryReader& r, MATERIALE& m, int indice) {
    const RecordVecchio v(r, 144);
    // Index 0 is the reinforced-concrete material; any other index is generic.
    m.tipo = indice == 0 ? MATERIALE_CA : MATERIALE_GENERICO;
    m.diagrammaRottura = 0;
    m.tipoAcciaio = v.I32(104);
    double* valori[] = {&m.pesoSpecifico, &m.rck, &m.parametroSezione1, &m.riservato1, &m.riservato2,
                        &m.tensioneAmmissibile, &m.tensioneSnervamento, &m.parametroSezione2,
                        &m.coeffOmogeneizzazione, &m.moduloElastico, &m.riservato3};
    // Eleven doubles at 0..87, in the field order of the current record.
    for (size_t i = 0; i < 11; ++i) *valori[i] = v.D(8 * i);
    m.aggiuntivi = {};
    m.gammaC = v.D(112);
    m.gammaS = v.D(120);
    m.rapportoCubCil = v.D(128);
    m.alphaCC = v.D(136);
    // Marks a material converted from the older form.
    m.coeffFormaVecchia = 1.05;
    // Zero factors read from the file take the new-project values.
    m.CompletaFattoriSezione();
}

void LeggiAcciaiVecchi(BinaryReader& r, TabelleAcciai& acciai, int32_t data) {
    const size_t righe = data < DataAcciai13 ? 11 : data < DataAcciai17 ? 13 : NumTipiAcciaio;
    // The three tables are required up front. Only the second is converted: the first is skipped
    // here and the third after the loop.
    r.Require(3 * righe * 40);
    r.Skip(righe * 40);
    for (size_t k = 0; k < righe; ++k) {
        const RecordVecchio v(r, 40);
        std::vector<uint8_t> img(TIPOMETALLO::FileSize, 0);
        v.Copia(img, 0, 0, 40);
        // The 8 bytes at row offset 24 are also copied to offset 40. The current row's remaining
        // bytes are 0.
        v.Copia(img, 40, 24, 8);
        TIPOMETALLO t;
        DaImmagine(t, img);
        // Every current table gets the same row k.
        for (auto& tabella : acciai.tabelle) tabella[k] = t;
    }
    r.Skip(righe * 40);
}

// ---- Bustamante-Doix values of format 9 ----

void SpostaValoriBDNeiTerreni(Lista<TERRENOBASE>& terreni, Lista<STRATO>& strati, const std::vector<ValoriBD>& bd) {
    auto valori = [](const TERRENOBASE& t) {
        return ValoriBD{t.bdCaratteristico.fs, t.bdCaratteristico.valore2, t.bdCaratteristico.valore3};
    };
    auto assegna = [](TERRENOBASE& t, const ValoriBD& v) {
        t.bdCaratteristico.fs = v[0];
        t.bdCaratteristico.valore2 = v[1];
        t.bdCaratteristico.valore3 = v[2];
    };
    std::vector<bool> usato(static_cast<size_t>(terreni.Count()), false);
    // Pairs stratum i with bd[i] up to the shorter of the two lists. The first stratum naming a
    // soil writes its values into that soil. A later stratum with different values gets a copy
    // appended. For example, strata with values A, B and A on soil 2 leave soil 2 with A, and only
    // the second stratum moves to the new copy.
    for (int i = 0; i < strati.Count() && static_cast<size_t>(i) < bd.size(); ++i) {
        STRATO& s = strati[i];
        const ValoriBD& v = bd[static_cast<size_t>(i)];
        // A stratum naming no soil of the list has nothing to give.
        if (!terreni.Get(s.terreno)) continue;
        const size_t k = static_cast<size_t>(s.terreno);
        if (!usato[k]) {
            assegna(terreni[s.terreno], v);
            usato[k] = true;
        } else if (valori(terreni[s.terreno]) != v) {
            TERRENOBASE copia = terreni[s.terreno];
            assegna(copia, v);
            terreni.Add(copia);
            s.terreno = terreni.Count() - 1;
        }
    }
}
