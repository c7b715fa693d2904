/*
 * Builds and runs the modal options window of one chart view. Every field, check box and button of
 * the window writes straight into the OPZDIAGRAMMA record it is given, so the record changes while
 * the window is still open. The grid-colour swatch and the three font buttons store their picks as
 * soon as the colour or font dialog is confirmed. EseguiOpzioniDiagramma copies the record before
 * the window runs and puts the copy back unless the window is accepted. On acceptance it hands the
 * record to the chart, when one is given, and rebuilds the chart's fonts.
 */
#include "graphics/OpzDiagrammi.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/ControlFields.h"
#include "controls/QzCheck.h"
#include "controls/QzEdit.h"
#include "graphics/DiagrammaC.h"
#include "graphics/DrawingOptionDialogs.h"
#include "graphics/DrawUtility.h"
#include "model/Project.h"
#include "platform/FileDialogs.h"
#include "platform/Shell.h"

namespace {
// Builds a dimensionless whole-number edit for a grid count, limited to 1..10000 and bound to *var
// through SetVar.
TQzEdit* EditIntero(QWidget* parent, int32_t* var, const char* nome) {
    auto* e = new TQzEdit(parent);
    e->setObjectName(nome);
    e->SetVuni(UDIM);
    e->SetVmin(1);
    e->SetVmax(10000);
    e->Setndec(0);
    e->SetVar(var);
    return e;
}
// Turns colour c into a swatch style: its red, green and blue channels fill an rgb() background,
// and the black border keeps a white swatch visible.
QString ColoreCss(TColor c) {
    return QString("background-color: rgb(%1, %2, %3); border: 1px solid black;")
        .arg(GetRValue(c))
        .arg(GetGValue(c))
        .arg(GetBValue(c));
}
}  // namespace

// The record pointer is kept in stile_ for the colour and font handlers, so the record must
// outlive the window; EseguiOpzioniDiagramma keeps it in the project for the whole exec.
TfrmOpzDiagrammi::TfrmOpzDiagrammi(QWidget* owner, OPZDIAGRAMMA* stile) : QDialog(owner), stile_(stile) {
    setWindowTitle("Opzioni Diagrammi");
    setObjectName("TfrmOpzDiagrammi");
    // The style of a chart view lives for the session: nothing here is saved.
    ValoreNonSalvato(this);
    auto* main = new QVBoxLayout(this);

    auto* griglia = new QGridLayout;
    griglia->addWidget(new QLabel("Npx", this), 0, 0);
    QzEdit1 = EditIntero(this, &stile->npx, "QzEdit1");
    griglia->addWidget(QzEdit1, 0, 1);
    griglia->addWidget(new QLabel("Npy", this), 1, 0);
    QzEdit2 = EditIntero(this, &stile->npy, "QzEdit2");
    griglia->addWidget(QzEdit2, 1, 1);
    Shape1 = new QPushButton(this);
    Shape1->setObjectName("Shape1");
    Shape1->setFixedSize(40, 20);
    Shape1->setFlat(true);
    // The swatch spans both grid rows, beside the two counts.
    griglia->addWidget(Shape1, 0, 2, 2, 1, Qt::AlignCenter);
    main->addLayout(griglia);
    // Shows the record's current colour before any click.
    MostraColore();
    connect(Shape1, &QPushButton::clicked, this, [this] {
        // The pick works on a local copy, so a cancelled colour dialog leaves both the record and
        // the swatch as they were.
        TColor c = stile_->coloreGriglia;
        if (!Dialoghi().ScegliColore(this, c)) return;
        stile_->coloreGriglia = c;
        MostraColore();
    });

    // One row per check box: where to store the new widget, its label and the record field it is
    // bound to. The table order makes the object names come out as QzCheck1..QzCheck7, matching
    // the members they are stored in.
    struct Voce {
        TQzCheck** check;
        const char* testo;
        int32_t* var;
    };
    const Voce voci[7] = {
        {&QzCheck1, "Disegna griglia", &stile->disegnaGriglia},
        {&QzCheck2, "Colora griglia", &stile->coloraGriglia},
        {&QzCheck3, "Quota tutti i punti", &stile->quotaTuttiPunti},
        {&QzCheck4, "Quota punti notevoli", &stile->quotaPuntiNotevoli},
        {&QzCheck5, "Scrivi titolo", &stile->scriviTitolo},
        {&QzCheck6, "Disegna tutti i punti", &stile->disegnaTuttiPunti},
        {&QzCheck7, "Disegna Assi", &stile->disegnaAssi},
    };
    // Numbers the object names from 1, in table order.
    int n = 1;
    for (const Voce& v : voci) {
        *v.check = new TQzCheck(v.testo, this);
        (*v.check)->setObjectName(QString("QzCheck%1").arg(n++));
        (*v.check)->SetVar(v.var);
        main->addWidget(*v.check);
    }

    auto* font = new QGroupBox("Font diagramma", this);
    auto* fl = new QHBoxLayout(font);
    btQuotatura = new QPushButton("Quotatura assi", font);
    btTitolo = new QPushButton("Titolo diagramma", font);
    btEtichette = new QPushButton("Etichette assi", font);
    for (QPushButton* b : {btQuotatura, btTitolo, btEtichette}) fl->addWidget(b);
    main->addWidget(font);
    // Each button edits one font of the chart together with that font's colour in the record.
    connect(btQuotatura, &QPushButton::clicked, this, [this] { ScegliFont(&stile_->fontQuote, &stile_->coloreQuote); });
    connect(btTitolo, &QPushButton::clicked, this, [this] { ScegliFont(&stile_->fontTitolo, &stile_->coloreTitolo); });
    connect(btEtichette, &QPushButton::clicked, this,
            [this] { ScegliFont(&stile_->fontEtichette, &stile_->coloreEtichette); });

    main->addLayout(RigaAccettaAnnullaHelp(this, btAccetta, btAnnulla, btHelp, 84));
    // The size is fixed only after every widget has been added, so it fits the finished layout.
    setFixedSize(sizeHint());
}

void TfrmOpzDiagrammi::MostraColore() { Shape1->setStyleSheet(ColoreCss(stile_->coloreGriglia)); }

// Turns the stored font and colour into a QzFont for the dialog, with escapement set to 0 so the
// dialog shows an upright font. On cancel nothing changes; on a pick the font goes back into *font
// and the chosen colour into *colore.
void TfrmOpzDiagrammi::ScegliFont(LogFont* font, int32_t* colore) {
    QzFont f = CreateFontLog(*font, *colore);
    f.escapement = 0;
    if (!Dialoghi().ScegliFont(this, f)) return;
    GetLogFont(font, f, 0);
    *colore = f.color;
}

void TfrmOpzDiagrammi::done(int r) {
    // A value typed and not yet left counts when the window is accepted.
    if (r == QDialog::Accepted) CommitEdits(this);
    QDialog::done(r);
}

bool EseguiOpzioniDiagramma(QWidget* owner, Progetto& p, int vista, cDiagrammaC* diagramma) {
    // Any view outside 0..NumOpzDiagrammi-1 returns false without opening the window.
    if (vista < 0 || vista >= NumOpzDiagrammi) return false;
    OPZDIAGRAMMA& stile = p.opzDiagrammi[static_cast<size_t>(vista)];
    // A full copy, taken before the window edits the record in place, and restored on any result
    // other than Accepted.
    const OPZDIAGRAMMA copia = stile;
    TfrmOpzDiagrammi d(owner, &stile);
    if (d.exec() != QDialog::Accepted) {
        stile = copia;
        return false;
    }
    // With no chart given, the accepted values stay only in the project's style table.
    if (diagramma) {
        diagramma->SetStyle(stile);
        diagramma->CreateFonts();
    }
    return true;
}
