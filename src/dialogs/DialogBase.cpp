/*
 * Shared machinery for the program's dialogs. It provides a replaceable runner for modal dialogs,
 * and a modal base class whose close path commits typed edits and lets the subclass refuse to
 * close. It also provides a modeless table window that stays on top, plus helpers that build
 * numeric edits and format values. EseguiModale uses the runner installed by SetEsecutoreModale
 * when there is one, otherwise QDialog::exec.
 */
#include "dialogs/DialogBase.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "controls/QzGrid.h"
#include "platform/Shell.h"

namespace {
// A function-local static, so the runner exists on first use. It stays empty until
// SetEsecutoreModale fills it, and EseguiModale falls back to exec meanwhile.
EsecutoreModale& Esecutore() {
    static EsecutoreModale esecutore;
    return esecutore;
}
} // namespace

int EseguiModale(QDialog& dialog) {
    if (Esecutore()) return Esecutore()(dialog);
    return dialog.exec();
}

// Returns the runner it replaces so the caller can put it back. Passing an empty runner restores
// plain exec.
EsecutoreModale SetEsecutoreModale(EsecutoreModale esecutore) {
    EsecutoreModale previous = std::move(Esecutore());
    Esecutore() = std::move(esecutore);
    return previous;
}

// Writes text still being typed into the bound variables, so close checks see it. Unbound edits
// and edits with nothing typed are left alone.
void ConfermaEditDigitati(QWidget* form) {
    if (!form) return;
    for (TQzEdit* e : form->findChildren<TQzEdit*>())
        if (e->Bound() && e->Typed()) e->GetValue();
}

// ---- modal dialogs ----------------------------------------------------------

TDialogoModale::TDialogoModale(QWidget* owner, const QString& caption, int helpContext)
    : QDialog(owner), helpContext_(helpContext) {
    setWindowTitle(caption);
    setModal(true);
}

// autoDefault is off on every button, so Enter triggers only Accetta, and only when accettaDefault
// makes it default. The Help button exists only for a non-negative context. The row is returned
// unplaced.
QHBoxLayout* TDialogoModale::Pulsanti(bool accettaDefault) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    if (helpContext_ >= 0) {
        btHelp = new QPushButton("Help", this);
        btHelp->setAutoDefault(false);
        connect(btHelp, &QPushButton::clicked, this, [this] { ShowContextHelp(helpContext_); });
        row->addWidget(btHelp);
    }
    btAccetta = new QPushButton("Accetta", this);
    btAnnulla = new QPushButton("Annulla", this);
    btAccetta->setAutoDefault(false);
    btAnnulla->setAutoDefault(false);
    btAccetta->setDefault(accettaDefault);
    connect(btAccetta, &QPushButton::clicked, this, &QDialog::accept);
    connect(btAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(btAccetta);
    row->addWidget(btAnnulla);
    return row;
}

// A reject (Annulla or Esc) closes at once without committing anything. Any other result commits
// typed edits first, then ChiusuraConsentita may veto the close. trattenuto_ records a veto until
// the next call.
void TDialogoModale::done(int r) {
    trattenuto_ = false;
    if (r != QDialog::Rejected) {
        ConfermaEditDigitati(this);
        if (!ChiusuraConsentita()) {
            trattenuto_ = true;
            setResult(QDialog::Rejected);  // no result: the dialog stays open
            return;
        }
    }
    QDialog::done(r);
}

// With escAnnulla_ off, Esc is swallowed here and never reaches QDialog's reject.
void TDialogoModale::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && !escAnnulla_) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// ---- modeless table windows ---------------------------------------------------

TFinestraTabella::TFinestraTabella(QWidget* owner, const QString& caption, int helpContext)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), helpContext_(helpContext) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
}

// Grows to at least the size hint, then centres on the free area of the primary screen. Without a
// screen it only resizes.
void TFinestraTabella::Centra() {
    resize(size().expandedTo(minimumSizeHint()));
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect area = s->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void TFinestraTabella::HelpClick() { ShowContextHelp(helpContext_); }

// ---- helpers ----------------------------------------------------------------

TQzEdit* EditNumerico(QWidget* parent, QGridLayout* layout, int row, int col, const QString& caption,
                      TipoUnita unit, double minimum, double maximum, int decimals) {
    // The label exists only for a non-empty caption. With a layout, the edit always goes in col +
    // 1, so col stays empty when there is no label.
    auto* label = caption.isEmpty() ? nullptr : new QLabel(caption, parent);
    auto* edit = new TQzEdit(parent);
    edit->SetVuni(unit);
    edit->SetVmin(minimum);
    edit->SetVmax(maximum);
    edit->Setndec(decimals);
    edit->VLabelAss = label;
    edit->setMinimumWidth(80);
    edit->setMaximumWidth(110);
    edit->setAlignment(Qt::AlignRight);
    if (layout) {
        if (label) layout->addWidget(label, row, col);
        layout->addWidget(edit, row, col + 1);
    }
    return edit;
}

TQzEdit* EditDouble(QWidget* parent, QGridLayout* layout, int row, int col, const QString& caption, double* var,
                    TipoUnita unit, double minimum, double maximum, int decimals) {
    TQzEdit* e = EditNumerico(parent, layout, row, col, caption, unit, minimum, maximum, decimals);
    e->SetVar(var, nullptr, nullptr, 1);
    return e;
}


TQzEdit* EditNumerico(QWidget* parent, QGridLayout* layout, int row, int col, const QString& caption,
                      const CampoLimitato& campo, int decimals) {
    const Intervallo& l = campo.limiti;
    // The unit and both limits come from campo; RangeCampo then receives the same campo.
    TQzEdit* e = EditNumerico(parent, layout, row, col, caption, campo.unita, l.minimo, l.massimo, decimals);
    RangeCampo(e, campo);
    return e;
}

TQzEdit* EditDouble(QWidget* parent, QGridLayout* layout, int row, int col, const QString& caption, double* var,
                    const CampoLimitato& campo, int decimals) {
    TQzEdit* e = EditNumerico(parent, layout, row, col, caption, campo, decimals);
    e->SetVar(var, nullptr, nullptr, 1);
    return e;
}

void FontTabella(QzGrid* grid, int size) { grid->SetFont("Arial", 8, size, clBlack, clBlack); }

QString Valore(double internal, TipoUnita unit, int decimals) {
    return QString::fromStdString(FormatValue(internal, unit, decimals));
}
