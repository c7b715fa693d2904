#pragma once
// "Modifica armature palo": the longitudinal bars and the stirrups of the
// upper and of the lower reinforcement stretch of a reinforced-concrete pile
// and the depth that splits them, with the steel area and percentage of each
// stretch; the arrows never step a count or a diameter past what fits in the
// section, and "Accetta" trims a stretch that holds too many bars (refusing
// to close once). The dialog edits the pile record in place.
//
// "Informazioni palo": the section data of a steel-tube pile or of a pile of
// generic section, read only.
#include <QDialog>
#include <memory>

#include "dialogs/DialogBase.h"

class QLabel;
class QToolButton;
class TQzCheck;
class cWorkPalo;

class TfrmInfoPalo : public TDialogoModale {
public:
    TfrmInfoPalo(QWidget* owner, cWorkPalo* palo);

    // The section diameter (cm) at the depth z (cm).
    double DiametroAQuota(double z) const;
    // The most bars that fit: section diameter, bar and stirrup diameters.
    int LimiteFerri(double diametroSezione, double diametroFerri, double diametroStaffe) const;
    void AggiornaAree();
    void AbilitaTrattoInferiore();
    void QzCheck1Click();
    // Arrow k (1 to 8), up or down.
    void UpDownChangingEx(int k, bool su);
    void HelpClick();

    int Spezzato() const { return spezzato_; }

    TQzCheck* QzCheck1 = nullptr;
    // QzEdit1 the split depth; 2 to 5 the upper stretch, 6 to 9 the lower.
    TQzEdit* QzEdit[10] = {};
    // UpDown1 to UpDown8: [k][0] up, [k][1] down.
    QToolButton* UpDown[9][2] = {};
    QLabel* Label13 = nullptr;
    QLabel* Label15 = nullptr;

protected:
    bool ChiusuraConsentita() override;
    void done(int r) override;

private:
    double DiametroSuperiore() const;
    cWorkPalo* palo_;
    int32_t spezzato_ = 0;
};

class TfrmInfoPaloGen : public QDialog {
public:
    TfrmInfoPaloGen(QWidget* owner, const cWorkPalo& palo);
    QLabel* Label[5] = {};  // 1 to 4
};

// The reinforcement edit of a pile: "Informazioni palo" for a tube or a
// generic section (returns 1), "Modifica armature palo" otherwise; 1
// Accetta, 2 Annulla. On Annulla (or the close box) the reinforcement block
// is put back exactly as it was.
int ModificaArmaturePalo(QWidget* owner, cWorkPalo* palo);
