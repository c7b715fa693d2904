/*
 * The modeless caption list window: a table with one row per caption in the shared list, where
 * every edit is written straight into the caption, the table is rebuilt from the list, and the
 * owner widget is asked to repaint. Refresh recreates all rows and raises loading_ while it does,
 * so the cellChanged and combo signals fired by filling the table change nothing. CellEdited,
 * EditFont, adding and deleting all end with Refresh and then Invalidate. The checkbox writes the
 * external active flag and sends a graph data-changed message. The global frmElencoDida is set by
 * the constructor and cleared by the destructor only while it still points to this window.
 */
#include "graphics/CaptionListWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <climits>
#include <cmath>

#include "core/Units.h"
#include "graphics/Captions.h"
#include "graphics/DrawUtility.h"
#include "platform/DataChangedEvent.h"
#include "platform/Shell.h"

TfrmElencoDida* frmElencoDida = nullptr;

namespace {
// Column order of the table; cCount is the number of columns and sizes the widths array below.
enum Col { cVista = 0, cTesto, cX, cY, cA, cFont, cCount };

// A typed number in display units ("," or "." as separator), or false.
bool ParseNumber(const QString& text, double& out) {
    // A value with "," as separator is accepted, e.g. " 12,5 " parses as 12.5.
    QString t = text.trimmed();
    t.replace(',', '.');
    bool ok = false;
    out = t.toDouble(&ok);
    return ok && std::isfinite(out);
}
} // namespace

TfrmElencoDida::TfrmElencoDida(QWidget* owner, int english, int helpContext, int* activeFlag,
                               const std::vector<std::string>* viewNames, Lista<DIDASCALIA>* list)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), owner_(owner), english_(english),
      helpContext_(helpContext), activeFlag_(activeFlag), list_(list) {
    setObjectName("frmElencoDida");
    // Closing deletes the window, and its destructor then clears frmElencoDida.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without view names the list stays empty, so every view combo has no items and shows no
    // selection.
    if (viewNames) viewNames_ = *viewNames;
    setWindowTitle(english_ ? "Caption list" : "Elenco Didascalie");

    QzGrid1 = new QTableWidget(0, cCount, this);
    QzGrid1->setObjectName("QzGrid1");
    QzGrid1->setFont(QFont("Arial", 9));
    QzGrid1->verticalHeader()->setFixedWidth(20);
    QzGrid1->setHorizontalHeaderLabels({english_ ? "View" : "Vista", english_ ? "Text" : "Testo", "X", "Y", "A", "Font"});
    const int widths[cCount] = {80, 160, 80, 80, 80, 80};
    for (int c = 0; c < cCount; ++c) QzGrid1->setColumnWidth(c, widths[c]);
    // cellChanged also fires for the items Refresh sets itself; CellEdited ignores those through
    // loading_.
    connect(QzGrid1, &QTableWidget::cellChanged, this, &TfrmElencoDida::CellEdited);

    QzCheck1 = new QCheckBox(english_ ? "Active caption" : "Attiva didascalie", this);
    QzCheck1->setObjectName("QzCheck1");
    QzCheck1->setChecked(activeFlag_ && *activeFlag_ != 0);
    connect(QzCheck1, &QCheckBox::toggled, this, [this](bool on) {
        // Returns when there is no flag or it already matches, so no message or repaint is sent
        // without a real change.
        if (!activeFlag_ || (*activeFlag_ != 0) == on) return;
        *activeFlag_ = on ? 1 : 0;
        SendDataChanged(MsgBit(MSG_GRAPH), 0);
        Invalidate();
    });
    btnAggiungi = new QPushButton(english_ ? "Add" : "Aggiungi", this);
    btnAggiungi->setObjectName("btnAggiungi");
    btnElimina = new QPushButton(english_ ? "Delete" : "Elimina", this);
    btnElimina->setObjectName("btnElimina");
    btnHelp = new QPushButton("Help", this);
    btnHelp->setObjectName("btnHelp");
    connect(btnAggiungi, &QPushButton::clicked, this, &TfrmElencoDida::btnAggiungiClick);
    connect(btnElimina, &QPushButton::clicked, this, &TfrmElencoDida::btnEliminaClick);
    connect(btnHelp, &QPushButton::clicked, this, [this] {
        ShowContextHelp(helpContext_);
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(QzCheck1);
    buttons->addStretch();
    buttons->addWidget(btnAggiungi);
    buttons->addWidget(btnElimina);
    buttons->addWidget(btnHelp);
    auto* v = new QVBoxLayout(this);
    v->addWidget(QzGrid1);
    v->addLayout(buttons);
    resize(620, 300);

    // Registers this as the open caption window before the first fill.
    frmElencoDida = this;
    Refresh();
}

TfrmElencoDida::~TfrmElencoDida() {
    if (frmElencoDida == this) frmElencoDida = nullptr;
}

void TfrmElencoDida::Invalidate() {
    if (owner_) owner_->update();
}

void TfrmElencoDida::Refresh() {
    // Held true for the whole rebuild, so the handlers connected below ignore the signals the fill
    // itself fires.
    loading_ = true;
    int n = list_ ? list_->Count() : 0;
    // Every row's items and widgets are recreated, so the row index r captured by the lambdas
    // below holds only until the next Refresh.
    QzGrid1->clearContents();
    QzGrid1->setRowCount(n);
    for (int r = 0; r < n; ++r) {
        const DIDASCALIA* d = list_->Get(r);
        auto* combo = new QComboBox;
        for (const auto& name : viewNames_) combo->addItem(QString::fromStdString(name));
        // A view outside the names gives no selection, e.g. vista 3 with two names shows a blank
        // combo.
        combo->setCurrentIndex(d->vista >= 0 && d->vista < combo->count() ? d->vista : -1);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, r](int i) {
            DIDASCALIA* c = list_ ? list_->Get(r) : nullptr;
            // The caption is looked up again on each change; changes during the fill and indices
            // above 10 are ignored.
            if (loading_ || !c || i < 0 || i > 10) return;
            c->vista = i;
            Invalidate();
        });
        QzGrid1->setCellWidget(r, cVista, combo);
        QzGrid1->setItem(r, cTesto, new QTableWidgetItem(QString::fromStdString(d->testo.Str())));
        // Stored coordinates are truncated toward zero, then divided by the display unit factor,
        // e.g. left 1234.7 with factor 10 shows 123.4.
        double f = UnitFactor(LUNG2);
        QzGrid1->setItem(r, cX, new QTableWidgetItem(QString::number(std::trunc(d->box.left) / f)));
        QzGrid1->setItem(r, cY, new QTableWidgetItem(QString::number(std::trunc(d->box.top) / f)));
        QzGrid1->setItem(r, cA, new QTableWidgetItem(QString::number(d->angolo)));
        // The font column is a button labelled with the caption's face name; clicking it opens
        // EditFont for that row.
        auto* font = new QPushButton(QString::fromStdString(CaptionLogFont(*d).FaceName()));
        connect(font, &QPushButton::clicked, this, [this, r] { EditFont(r); });
        QzGrid1->setCellWidget(r, cFont, font);
    }
    // Delete is available only while there is at least one caption.
    btnElimina->setEnabled(n > 0);
    loading_ = false;
}

void TfrmElencoDida::CellEdited(int row, int column) {
    // Edits made by Refresh itself, or with no list, are ignored.
    if (loading_ || !list_) return;
    DIDASCALIA* d = list_->Get(row);
    QTableWidgetItem* item = QzGrid1->item(row, column);
    if (!d || !item) return;
    double v = 0;
    switch (column) {
    // Text is cut to 100 characters before it is stored.
    case cTesto: d->testo.Set(item->text().left(100).toStdString()); break;
    case cX:
    case cY:
        if (ParseNumber(item->text(), v)) {
            // The display value is scaled back, truncated and held within the int range, e.g.
            // "12,5" with factor 10 stores 125.
            double l = std::clamp(std::trunc(v * UnitFactor(LUNG2)), double(-INT_MAX), double(INT_MAX));
            // Width and height are kept; the box's bottom lies h below its top. Moving X keeps the
            // top, and moving Y keeps the left edge.
            double w = d->box.Width(), h = d->box.Height();
            if (column == cX)
                d->box.Set(l, d->box.top, l + w, d->box.top - h);
            else
                d->box.Set(d->box.left, l, d->box.left + w, l - h);
        }
        break;
    case cA:
        // Only angles from 0 to 360 are stored, truncated to whole degrees (45.9 becomes 45), and
        // copied into the box's angle as well.
        if (ParseNumber(item->text(), v) && v >= 0 && v <= 360) {
            d->angolo = static_cast<int>(v);
            d->box.angle = d->angolo;
        }
        break;
    default: break;
    }
    Refresh(); // shows the values as stored (limits applied)
    Invalidate();
}

void TfrmElencoDida::EditFont(int row) {
    DIDASCALIA* d = list_ ? list_->Get(row) : nullptr;
    if (!d) return;
    // The caption's log font and colour combined into one font description that seeds the dialog.
    QzFont f = CreateFontLog(CaptionLogFont(*d), d->colore);
    QFont initial(QString::fromStdString(f.name));
    // The stored height may be negative, e.g. -37 gives a 37-pixel font; at least 1 pixel.
    initial.setPixelSize(std::max(1, std::abs(f.height)));
    bool ok = false;
    // Qt's own dialog, kept above this window (a desktop one may open under it).
    QFont chosen = QFontDialog::getFont(&ok, initial, this, "Font", QFontDialog::DontUseNativeDialog);
    if (!ok) return;
    f.name = chosen.family().toStdString();
    // The height is stored negated; a font chosen in points (pixelSize -1) keeps the previous
    // height.
    if (chosen.pixelSize() > 0) f.height = -chosen.pixelSize();
    // Only bold, italic and underline are carried over; any other style bits of f are replaced.
    f.style = (chosen.bold() ? fsBold : 0) | (chosen.italic() ? fsItalic : 0) | (chosen.underline() ? fsUnderline : 0);
    LogFont lf;
    GetLogFont(&lf, f, 0);
    SetCaptionLogFont(*d, lf);
    // The dialog has no colour, so the colour is written back as it came from CreateFontLog.
    d->colore = f.color;
    Refresh();
    Invalidate();
}

void TfrmElencoDida::btnAggiungiClick() {
    if (!list_) return;
    DIDASCALIA d{};
    // A new caption takes the font and colour of the last caption; otherwise Arial, height -37 and
    // colour 0.
    if (const DIDASCALIA* last = list_->Get(list_->Count() - 1)) {
        d.font = last->font;
        d.colore = last->colore;
    } else {
        QzFont f;
        f.name = "Arial";
        f.height = -37;
        LogFont lf;
        GetLogFont(&lf, f, 0);
        SetCaptionLogFont(d, lf);
        d.colore = 0;
    }
    // Called after the font is set because it keeps font and colour; it clears the text, box and
    // view, which the next lines fill in.
    InitDidascalia(&d);
    // Numbered after the current count, e.g. with 3 captions the new one is "Disegno 4".
    d.testo.Set("Disegno " + std::to_string(list_->Count() + 1));
    d.vista = 0;
    list_->Add(d);
    Refresh();
    Invalidate();
}

void TfrmElencoDida::btnEliminaClick() {
    if (!list_ || list_->Count() == 0) return;
    // currentRow is -1 with no selected row, which deletes nothing.
    int row = QzGrid1->currentRow();
    if (row < 0 || row >= list_->Count()) return;
    list_->Delete(row);
    Refresh();
    Invalidate();
}
