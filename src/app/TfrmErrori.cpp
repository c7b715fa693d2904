/*
 * Builds a non-modal, always-on-top tool window that lists the entries of an ElencoErrori in a
 * read-only, one-column grid. Each row's text and colour come from FormatErrore when the grid
 * loads that cell. The window sets itself as the list's observer, so a removal refreshes the grid,
 * or closes the window once no entries remain; the destructor clears that observer. The Help
 * button opens either a fixed help context or the code of the selected entry, and F1 opens the
 * window's own help.
 */
#include "app/TfrmErrori.h"

#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ErrorList.h"
#include "platform/Shell.h"

namespace {
// Help context for F1; it does not depend on the selected entry.
constexpr int kHelpFinestra = 950;
}

TfrmErrori::TfrmErrori(QWidget* owner, int fixedHelp, int showHelp, ElencoErrori& elenco)
    : QDialog(owner), elenco_(elenco), fixedHelp_(fixedHelp) {
    setWindowTitle("Errori");
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Closing deletes the window, so the destructor runs and detaches the observer from the list.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QzGrid1 = new QzGrid(this);
    QzGrid1->SetReadOnly(true);
    layout->addWidget(QzGrid1);

    Button1 = new QPushButton("Help", this);
    Button1->setFixedHeight(25);
    QFont f = Button1->font();
    f.setPixelSize(13);
    Button1->setFont(f);
    Button1->setToolTip("Aiuto relativo al messaggio di errore selezionato");
    // With showHelp 0 the button is hidden, and the height set at the end leaves out its 25
    // pixels.
    Button1->setVisible(showHelp != 0);
    layout->addWidget(Button1);
    connect(Button1, &QPushButton::clicked, this, &TfrmErrori::Button1Click);

    QzGrid1->SetVarCol(1, TSTRING, UDIM, 2, 0.0, 100.0);
    QzGrid1->SetColHeader(1, "Errore", taCenter);
    QzGrid1->SetWidthCol0(0);
    QzGrid1->SetWidthCol(1, 540);
    QzGrid1->SetHeaderFont(cCarFont("Arial", 9, clBlack, fsBold), -1);
    font = cCarFont("Arial", 9, clBlack, 0);
    QzGrid1->SetTxtFont(font, -1);
    // Rows are filled on demand: the grid asks for each cell's value through this callback.
    QzGrid1->OnCellLoaded = [this](QzGrid*, int col, int row, QVariant& value) { QzGrid1CellLoaded(col, row, value); };
    QzGrid1->SetDataRowCount(elenco_.Count());

    // The list tells the window when entries are removed.
    QPointer<TfrmErrori> self(this);
    // The guarded pointer turns a notification that arrives after the window is gone into a no-op.
    elenco_.osservatore = [self](int rimasti) {
        if (!self) return;
        if (rimasti > 0)
            self->AggiornaElenco();
        else
            self->close();
    };

    move(0, 296);
    resize(574, 184 + (showHelp ? 25 : 0));
}

// The list outlives the window, so its observer must stop reaching a destroyed dialog.
TfrmErrori::~TfrmErrori() { elenco_.osservatore = nullptr; }

void TfrmErrori::AggiornaElenco() {
    QzGrid1->SetDataRowCount(elenco_.Count());
    QzGrid1->RefreshData();
}

// Grid rows start at 1 and list entries at 0, so row 1 shows entry 0. FormatErrore also sets the
// colour, which goes into the shared text font before the row is drawn.
void TfrmErrori::QzGrid1CellLoaded(int, int row, QVariant& value) {
    if (elenco_.Count() == 0 || row < 1 || row > elenco_.Count()) return;
    int32_t colore = COLORE_ERRORE_NERO;
    value = QString::fromStdString(elenco_.FormatErrore(row - 1, colore));
    font.colour = colore;
    QzGrid1->SetTxtFont(font, -1);
}

// Example: with fixedHelp_ -1 and the cursor on row 3, this returns the code of entry 2. A cursor
// out of range falls back to row 1, and an empty list gives 0.
int TfrmErrori::ContestoHelp() const {
    if (fixedHelp_ != -1) return fixedHelp_;
    if (elenco_.Count() == 0) return 0;
    int row = QzGrid1->CurrentDataRow();
    if (row < 1 || row > elenco_.Count()) row = 1;
    return elenco_.Get(row - 1)->codice;
}

void TfrmErrori::Button1Click() { ShowContextHelp(ContestoHelp()); }

void TfrmErrori::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        ShowContextHelp(kHelpFinestra);
        return;
    }
    QDialog::keyPressEvent(e);
}
