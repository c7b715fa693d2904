/*
 * Builds, for each main-window command, the convention a modal dialog runs under: the records to
 * snapshot, a step after OK, a step once a change is found, and the data-changed bits to send.
 * EseguiDialogoPrincipale then runs the dialog under it. ConvenzioneComando picks the branch by
 * caption and its lambdas capture the live project by reference, so a convention must not outlive
 * that project. The convention is built before show(), so the snapshots it takes hold the values
 * from before the dialog. Copies compare by value, by serialized bytes, through a record's own
 * test, or not at all.
 */
#include "controls/CommandConvention.h"

#include <memory>

#include "core/BinaryIO.h"
#include "core/Units.h"
#include "model/Materials.h"
#include "model/Project.h"
#include "platform/DataChangedEvent.h"

namespace {

// The file form of a record: two records are equal when their bytes are.
template <class T>
std::vector<uint8_t> Immagine(const T& r) {
    // Serialized through the record's own Write, so two records compare equal exactly when every
    // written field matches, whether or not the type has operator==.
    BinaryWriter w;
    r.Write(w);
    return w.Take();
}

template <class T>
CopiaRecord CopiaBytes(T& live) {
    return Copia(live, [](const T& a, const T& b) { return Immagine(a) == Immagine(b); });
}

template <class T>
CopiaRecord CopiaValore(T& live) {
    // Uses the type's operator==, for scalars and records that define it.
    return Copia(live, [](const T& a, const T& b) { return a == b; });
}

// A copy restored with the others but never compared.
template <class T>
CopiaRecord CopiaSoloRipristino(T& live) {
    // The snapshot is shared so the restore lambda owns it, while the live field is held by
    // reference and must outlive the record. Its test always answers false, so a change to this
    // field alone never sends a message.
    auto copy = std::make_shared<T>(live);
    return CopiaRecord{[&live, copy] { live = *copy; }, [] { return false; }};
}

bool Uguale(const QString& a, const char* b) { return a == QString::fromUtf8(b); }

}  // namespace

ConvenzioneDialogo ConvenzioneComando(const QString& comando, Progetto& p) {
    ConvenzioneDialogo c;
    DATIPROGETTO& dp = p.datiProgetto;
    const int modo = dp.modoFondazione;
    // These are the default bits for every branch; a few branches narrow them below.
    c.messaggio = MsgTutti;
    c.trovata = true;

    if (Uguale(comando, "NORMATIVA")) {
        c.copie = {CopiaValore(dp.normativa),          CopiaBytes(p.coeffRiduzionePali),
                   CopiaBytes(p.coeffResistenzaPali),  CopiaBytes(p.coeffStatici),
                   CopiaBytes(p.coeffSismici),         CopiaBytes(p.coeffResistenza),
                   CopiaBytes(p.opzSlu),               CopiaBytes(p.opzSle),
                   CopiaValore(p.opzPortanza.fsPortanza), CopiaValore(p.opzPortanza.fsScorrimento),
                   CopiaValore(p.opzPalo.fsPunta),     CopiaValore(p.opzPalo.fsLaterale),
                   CopiaValore(p.opzPalo.fsTrasversale)};
        // Runs before the comparison, so a flag it flips in opzSlu, which is copied by bytes
        // above, counts as a change even when the dialog left opzSlu alone.
        c.dopoOk = [&p] { p.opzSlu.flag = p.datiProgetto.normativa != NORMATIVA_TA ? 1 : 0; };
    } else if (Uguale(comando, "Geometria fondazione superficiale")) {
        // Outside embankment mode the empty convention has trovata false, so the caller only runs
        // the dialog.
        if (modo != MODO_RILEVATO) return ConvenzioneDialogo{};
        auto copia = std::make_shared<cGeometriaRilevato>(p.rilevato);
        c.copie = {CopiaRecord{[&p, copia] { p.rilevato = *copia; },
                               [&p, copia] { return p.rilevato.IsEqual(*copia) != 1; }}};
        c.dopoOk = [&p] { p.rilevato.AggiornaPesoProprio(p.terreni); };
        // Runs only after a change has been found: the embankment's elements are cleared.
        c.seDiverso = [&p] { p.rilevato.ClearElementi(); };
    } else if (Uguale(comando, "Geometria fondazione profonda")) {
        // Read when the convention is built, before the dialog, so that afterwards the code can
        // tell whether the section type changed.
        const int32_t sezionePrima = p.opzTipoPalo.geometria;
        c.copie = {CopiaBytes(p.palo), CopiaBytes(p.opzTipoPalo)};
        c.dopoOk = [&p, sezionePrima] {
            const int32_t sezione = p.opzTipoPalo.geometria;
            if (sezione == sezionePrima) return;
            // A concrete or tube section gets material type 0, and the first material's modulus is
            // recomputed from the project data and the SLU options. Any other section gets type 1,
            // and every material gets the same fixed modulus.
            if (sezione == SEZIONE_CA || sezione == SEZIONE_TUBO) {
                p.datiProgetto.tipoMaterialePalo = 0;
                ModuloElasticoCls(p.materiali[0], p.datiProgetto, p.opzSlu);
            } else {
                p.datiProgetto.tipoMaterialePalo = 1;
                for (MATERIALE& m : p.materiali) m.moduloElastico = 2100000.0;
            }
        };
    } else if (Uguale(comando, "Materiali fondazione profonda")) {
        c.copie = {CopiaBytes(p.materiali[0]), CopiaBytes(p.materiali[1]), CopiaValore(dp.tipoMaterialePalo),
                   CopiaSoloRipristino(dp.classeCls)};
        c.messaggio = MsgGraficaDatiAna;
    } else if (Uguale(comando, "Falda")) {
        c.copie = {CopiaBytes(p.falda), CopiaValore(dp.falda)};
    } else if (Uguale(comando, "Opzioni fondazione superficiale") && modo != MODO_PALO) {
        c.copie = {CopiaValore(p.condizioneAnalisi.condizione), CopiaValore(p.opzPortanza.calcoloPortanza),
                   CopiaValore(p.opzCedimenti.calcoloCedimenti)};
    } else if (Uguale(comando, "Abachi fondazione superficiale")) {
        // The message goes out while the record holds the old values; the
        // new ones come back once it has been handled.
        auto copia = std::make_shared<OPZABACHI>(p.opzAbachi);
        c.copie = {CopiaRecord{[&p, copia] { p.opzAbachi = *copia; },
                               [&p, copia] { return Immagine(p.opzAbachi) != Immagine(*copia); }}};
        // Called with c.messaggio in place of the plain SendDataChanged.
        c.invia = [&p, copia](int bits) {
            const OPZABACHI nuovi = p.opzAbachi;
            p.opzAbachi = *copia;
            SendDataChanged(bits, 0);
            p.opzAbachi = nuovi;
        };
    } else if (Uguale(comando, "Opzioni fondazione profonda") || Uguale(comando, "Opzioni fondazione superficiale")) {
        // Compare returning 1 means the two are equal.
        c.copie = {Copia(p.opzPalo, [](const OPZIONI_PALO& a, const OPZIONI_PALO& b) {
                       return OPZIONI_PALO::Compare(a, b) == 1;
                   }),
                   Copia(p.opzTipoPalo, [](const OPZIONI_TIPO_PALO& a, const OPZIONI_TIPO_PALO& b) {
                       return OPZIONI_TIPO_PALO::Compare(a, b) == 1;
                   }),
                   CopiaValore(p.condizioneAnalisi.condizione)};
    } else if (Uguale(comando, "Armature fondazione profonda")) {
        c.copie = {CopiaBytes(p.opzArmaturaPalo), CopiaBytes(p.opzTipoPalo)};
    } else if (Uguale(comando, "Impostazione sisma")) {
        c.copie = {CopiaBytes(p.sisma)};
    } else if (Uguale(comando, "Opzioni verifiche SLU")) {
        c.copie = {CopiaBytes(p.opzSlu)};
    } else if (Uguale(comando, "Opzioni verifiche SLE")) {
        c.copie = {CopiaBytes(p.opzSle)};
    } else if (Uguale(comando, "Modifica Unità di Misura") || Uguale(comando, "Unità di misura")) {
        // A global display setting rather than a project field, copied and compared by value.
        c.copie = {CopiaValore(DisplayUnitIndex)};
        c.messaggio = MsgGraficaDati;
    } else {
        return ConvenzioneDialogo{};
    }
    return c;
}

EsitoDialogo EseguiDialogoPrincipale(const QString& comando, Progetto& p, const std::function<int()>& show) {
    ConvenzioneDialogo c = ConvenzioneComando(comando, p);
    EsitoDialogo esito;
    if (!c.trovata) {
        // No copies and no message: the result only reports whether the dialog was accepted.
        esito.ok = show() != QDialog::Rejected;
        return esito;
    }
    const int result = show();
    if (result == QDialog::Rejected) {
        // Annulla restores every copy and sends nothing.
        for (const auto& copia : c.copie) copia.ripristina();
        return esito;
    }
    esito.ok = true;
    // Runs before the comparison, so changes this step makes are part of what is compared.
    if (c.dopoOk) c.dopoOk();
    bool diverso = false;
    // diverso() is called first so that every copy's test runs, even after one has already found a
    // change.
    for (const auto& copia : c.copie) diverso = copia.diverso() || diverso;
    if (!diverso) return esito;
    if (c.seDiverso) c.seDiverso();
    // A branch's own sender replaces the plain send and uses the same bits.
    if (c.invia)
        c.invia(c.messaggio);
    else
        SendDataChanged(c.messaggio, 0);
    esito.inviato = true;
    return esito;
}
