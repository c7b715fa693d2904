/*
 * A modeless list of the drawings placed by the page composer, one grid row each, with number,
 * name, position in display units and page. The grid pulls values through OnCellLoaded and writes
 * edits back through OnEndCellEdit, converting between stored positions and the displayed values
 * with the composer's Scala. Every stored edit or deletion runs Modificato, which calls the
 * optional OnModificato callback and then Refresh. The global frmElencoDisegni is set by the
 * constructor and cleared by the destructor only while it still points to this window.
 */
#include "graphics/ComposerList.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/QzGrid.h"
#include "graphics/Impaginatore.h"
#include "platform/Shell.h"

TfrmElencoDisegni* frmElencoDisegni = nullptr;

TfrmElencoDisegni::TfrmElencoDisegni(QWidget* owner, int english, int helpContext, IMPAGINATORE& imp,
                                     const std::vector<std::string>* viewNames)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), imp_(imp), helpContext_(helpContext) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("TfrmElencoDisegni");
    const bool en = english != 0;
    setWindowTitle(en ? "Drawing list" : "Elenco disegni");
    if (viewNames) {
        viewNames_ = *viewNames;
        haNomi_ = true;
    }
    frmElencoDisegni = this;
    auto* main = new QVBoxLayout(this);
    QzGrid1 = new QzGrid(this);
    // Entry 0 is the row header column; entries 1 to 5 are the data columns.
    const int larghezze[6] = {20, 40, 120, 80, 80, 50};
    QzGrid1->SetWidthCol0(larghezze[0]);
    QzGrid1->SetVarCol(1, "N\u00B0", ctEdit, UDIM, false, larghezze[1], clBlack, clWhite);
    QzGrid1->SetVarCol(2, en ? "Drawing" : "Disegno", ctEdit, UDIM, false, larghezze[2], clBlack, clWhite);
    QzGrid1->SetVarCol(3, "X ", ctEdit, LUNG2, true, larghezze[3], clBlack, clWhite);
    QzGrid1->SetVarCol(4, "Y ", ctEdit, LUNG2, true, larghezze[4], clBlack, clWhite);
    QzGrid1->SetVarCol(5, "nr.pag.", ctEdit, UDIM, true, larghezze[5], clBlack, clWhite);
    QzGrid1->SetVarCol(1, TINT, UDIM, 0, 0.0, 1e9);
    QzGrid1->SetColTipoDato(2, TSTRING, 0);
    QzGrid1->SetVarCol(3, TDOUBLE, LUNG2, 1, 0.0, 100000.0);
    QzGrid1->SetVarCol(4, TDOUBLE, LUNG2, 1, 0.0, 100000.0);
    // A range of 1 to 1 until Refresh sets the page limit.
    QzGrid1->SetVarCol(5, TINT, UDIM, 0, 1.0, 1.0);
    for (int n = 1; n <= 5; ++n) QzGrid1->SetWidthCol(n, larghezze[n]);
    QzGrid1->SetFont("Arial", 9, 9, clBlack, clBlack);
    QzGrid1->OnCellLoaded = [this](QzGrid*, int c, int r, QVariant& v) {
        // Grid rows count from 1 and drawings from 0.
        const PlacedDrawing* d = imp_.Get(r - 1);
        if (!d) return;
        switch (c) {
        case 1: v = r; break;
        case 2: v = QString::fromStdString(NomeDisegno(r - 1)); break;
        // Stored X divided by the scale, e.g. 5000 with Scala 100 shows 50.
        case 3: v = d->position.x / imp_.Scala; break;
        // Y is shown negated and taken at the top of the drawing's box, e.g. position.y -3000 and
        // box.top 500 with Scala 100 show 25.
        case 4: v = -(d->position.y + d->box.top) / imp_.Scala; break;
        case 5: v = d->page + 1; break;
        default: break;
        }
    };
    QzGrid1->OnEndCellEdit = [this](QzGrid* g, int c, int r, const QString&) {
        PlacedDrawing* d = imp_.Get(r - 1);
        if (!d) return;
        if (c == 3) {
            double v = 0;
            g->GetDataCol(3, &v);
            d->position.x = v * imp_.Scala;
        } else if (c == 4) {
            double v = 0;
            g->GetDataCol(4, &v);
            // The inverse of the Y shown above: 25 gives -2500 - 500 = -3000.
            d->position.y = -v * imp_.Scala - d->box.top;
        } else if (c == 5) {
            int32_t v = 0;
            g->GetDataCol(5, &v);
            // Pages show from 1 and are stored from 0.
            d->page = v - 1;
        } else {
            // Other columns store nothing and skip the notification.
            return;
        }
        Modificato();
    };
    main->addWidget(QzGrid1);
    auto* riga = new QHBoxLayout;
    btElimina = new QPushButton(en ? "Delete" : "Elimina", this);
    btHelp = new QPushButton("Help", this);
    riga->addStretch();
    riga->addWidget(btElimina);
    riga->addWidget(btHelp);
    main->addLayout(riga);
    connect(btElimina, &QPushButton::clicked, this, &TfrmElencoDisegni::btEliminaClick);
    connect(btHelp, &QPushButton::clicked, this, [this] { ShowContextHelp(helpContext_); });
    resize(430, 260);
    Refresh();
}

TfrmElencoDisegni::~TfrmElencoDisegni() {
    if (frmElencoDisegni == this) frmElencoDisegni = nullptr;
}

std::string TfrmElencoDisegni::NomeDisegno(int i) const {
    const PlacedDrawing* d = imp_.Get(i);
    if (!d) return std::string();
    // Without view names a drawing is named by its view number plus 1.
    if (!haNomi_) return "Disegno " + std::to_string(d->view + 1);
    std::string nome = (d->view >= 0 && d->view < static_cast<int>(viewNames_.size()))
                           ? viewNames_[static_cast<size_t>(d->view)]
                           : std::string();
    // A combination adds its number counting from 1, e.g. combination 2 gives " (comb 3)".
    if (d->combination != -1) nome += " (comb " + std::to_string(d->combination + 1) + ")";
    return nome;
}

void TfrmElencoDisegni::Refresh() {
    // The page column accepts the pages there are and one more.
    QzGrid1->SetColMinMax(5, 1.0, static_cast<double>(imp_.NumeroPagine + 1));
    QzGrid1->SetDataRowCount(imp_.Count());
    QzGrid1->RefreshData();
    btElimina->setEnabled(imp_.Count() > 0);
}

void TfrmElencoDisegni::Modificato() {
    if (OnModificato) OnModificato();
    Refresh();
}

void TfrmElencoDisegni::btEliminaClick() {
    // CurrentDataRow counts from 1; with no drawing at the resulting index nothing is deleted.
    const int i = QzGrid1->CurrentDataRow() - 1;
    if (!imp_.Get(i)) return;
    imp_.Delete(i);
    Modificato();
}
