// The convention of the main window's dialog commands over the project's records.
#include <gtest/gtest.h>

#include <QDialog>

#include "controls/CommandConvention.h"
#include "core/BinaryIO.h"
#include "core/Units.h"
#include "model/DataFile.h"
#include "model/Project.h"
#include "support/qt/DataChangedRecorder.h"

namespace {
std::vector<uint8_t> Bytes(Progetto& p) { return ScriviSezioni(p, ElencoErrori(), DisplayUnitIndex); }
std::function<int()> Dialogo(std::function<void()> modifica, int risultato) {
    return [modifica, risultato] {
        if (modifica) modifica();
        return risultato;
    };
}
}  // namespace

TEST(ConvenzioneComando, StandInDialogOnTheUltimateCheckOptions) {
    Progetto p;
    ResetProgetto(p, MODO_PALO, 1);
    DataChangedRecorder rec;
    const std::vector<uint8_t> prima = Bytes(p);

    // OK without a change, and Annulla after changes: nothing sent, bytes as before.
    EXPECT_FALSE(EseguiDialogoPrincipale("Opzioni verifiche SLU", p, Dialogo({}, QDialog::Accepted)).inviato);
    auto esito = EseguiDialogoPrincipale("Opzioni verifiche SLU", p, Dialogo([&] {
                                             p.opzSlu.gammaC = 9.9;
                                             p.opzSlu.dominio = 1;
                                         }, QDialog::Rejected));
    EXPECT_FALSE(esito.ok);
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_EQ(Bytes(p), prima);

    // A change: the bits once.
    esito = EseguiDialogoPrincipale("Opzioni verifiche SLU", p, Dialogo([&] { p.opzSlu.gammaC = 1.7; }, QDialog::Accepted));
    EXPECT_TRUE(esito.inviato);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].wParam, 31);
    EXPECT_EQ(p.opzSlu.gammaC, 1.7);
}

TEST(ConvenzioneComando, TheTableStepsAndBits) {
    Progetto p;
    ResetProgetto(p, MODO_SUPERFICIALI, 1);
    DataChangedRecorder rec;

    // Design code: the check flag follows the code after OK, the change is sent.
    p.datiProgetto.normativa = 4;
    p.opzSlu.flag = 0;
    EseguiDialogoPrincipale("NORMATIVA", p, Dialogo([&] { p.datiProgetto.normativa = 0; }, QDialog::Accepted));
    EXPECT_EQ(p.opzSlu.flag, 0);
    ASSERT_EQ(rec.messages.size(), 1u);
    // The pile factors of the code are copied too: Annulla puts them back.
    const double fs = p.opzPalo.fsPunta;
    EseguiDialogoPrincipale("NORMATIVA", p, Dialogo([&] {
                                p.opzPalo.fsPunta = fs + 1;
                                p.coeffResistenzaPali.valori[0] += 1;
                            }, QDialog::Rejected));
    EXPECT_EQ(p.opzPalo.fsPunta, fs);
    EXPECT_EQ(rec.messages.size(), 1u);

    // Materials: 7; the concrete class is restored on Annulla but not compared.
    rec.messages.clear();
    EseguiDialogoPrincipale("Materiali fondazione profonda", p, Dialogo([&] { p.datiProgetto.classeCls = 5; }, QDialog::Accepted));
    EXPECT_TRUE(rec.messages.empty());
    EseguiDialogoPrincipale("Materiali fondazione profonda", p, Dialogo([&] {
                                p.datiProgetto.classeCls = 9;
                                p.materiali[1].rck = 400;
                            }, QDialog::Rejected));
    EXPECT_EQ(p.datiProgetto.classeCls, 5);
    EseguiDialogoPrincipale("Materiali fondazione profonda", p, Dialogo([&] { p.materiali[1].rck = 400; }, QDialog::Accepted));
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].wParam, 7);

    // Design charts: the message goes out while the record holds the old values.
    rec.messages.clear();
    p.opzAbachi.b = 1.0;
    double vistoNelMessaggio = 0;
    struct Spia : QObject {
        std::function<void()> f;
        bool event(QEvent* e) override {
            if (e->type() == DataChangedEventType) f();
            return true;
        }
    } spia;
    spia.f = [&] { vistoNelMessaggio = p.opzAbachi.b; };
    QObject* prima = SetDataChangedReceiver(&spia);
    EseguiDialogoPrincipale("Abachi fondazione superficiale", p, Dialogo([&] { p.opzAbachi.b = 2.5; }, QDialog::Accepted));
    SetDataChangedReceiver(prima);
    EXPECT_EQ(vistoNelMessaggio, 1.0);
    EXPECT_EQ(p.opzAbachi.b, 2.5);

    // Units from the new-project dialog: 3, and Annulla restores them.
    const DisplayUnitArray unita = DisplayUnitIndex;
    EseguiDialogoPrincipale("Modifica Unità di Misura", p, Dialogo([] { DisplayUnitIndex[DU_L1] = 2; }, QDialog::Rejected));
    EXPECT_EQ(DisplayUnitIndex, unita);
    EseguiDialogoPrincipale("Modifica Unità di Misura", p, Dialogo([] { DisplayUnitIndex[DU_L1] = 2; }, QDialog::Accepted));
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].wParam, 3);
    DisplayUnitIndex = unita;

    // Shallow geometry is a list window in mode 0: outside the table.
    EXPECT_FALSE(ConvenzioneComando("Geometria fondazione superficiale", p).trovata);
    EXPECT_FALSE(ConvenzioneComando("Terreni", p).trovata);
}

TEST(ConvenzioneComando, PileSectionKindDecidesTheMaterial) {
    Progetto p;
    ResetProgetto(p, MODO_PALO, 1);
    DataChangedRecorder rec;
    p.opzTipoPalo.geometria = SEZIONE_CA;
    EseguiDialogoPrincipale("Geometria fondazione profonda", p,
                            Dialogo([&] { p.opzTipoPalo.geometria = SEZIONE_GENERICA; }, QDialog::Accepted));
    EXPECT_EQ(p.datiProgetto.tipoMaterialePalo, 1);
    EXPECT_EQ(p.materiali[0].moduloElastico, 2100000.0);
    EXPECT_EQ(p.materiali[1].moduloElastico, 2100000.0);
    ASSERT_EQ(rec.messages.size(), 1u);
    // A load changed on the pile counts as a change; Annulla removes an added load.
    const int carichi = p.palo.carichi.Count();
    EseguiDialogoPrincipale("Geometria fondazione profonda", p,
                            Dialogo([&] { p.palo.carichi.Add(cCarico()); }, QDialog::Rejected));
    EXPECT_EQ(p.palo.carichi.Count(), carichi);
    EXPECT_EQ(rec.messages.size(), 1u);
}
