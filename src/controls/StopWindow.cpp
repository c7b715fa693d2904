/*
 * The stop window of long computations, held in the global frmInterrompi so that there is at most
 * one. ShowInterrompi creates it or reuses it, places it, shows it and disables the other
 * top-level windows. The loop calls PollInterrompi, which runs pending events so that the buttons
 * can set InterruzioneRichiesta or pausa. CloseInterrompi deletes the window, and a close by the
 * user deletes it through WA_DeleteOnClose. Both paths re-enable the windows and null the global.
 */
#include "controls/StopWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "platform/ActiveWindow.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowTitles.h"

int32_t InterruzioneRichiesta = 0;
TfrmInterrompi* frmInterrompi = nullptr;

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

TfrmInterrompi::TfrmInterrompi(QWidget* owner, int english, int noStop, int noPause)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    // A close by the user deletes the object; closeEvent has already cleared the global by then.
    setAttribute(Qt::WA_DeleteOnClose);
    // It comes and goes with a computation: the window the user works in
    // keeps the focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle("Analisi in corso");
    InterruzioneRichiesta = 0;
    pausa = 0;
    inglese = english;

    BitBtn1 = new QPushButton("Interrompi", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    QFont big = BitBtn1->font();
    big.setBold(true);
    // The font is bold and 4 points larger, or 14 points when the font has no point size
    // (pointSize() returns -1).
    big.setPointSize(big.pointSize() > 0 ? big.pointSize() + 4 : 14);
    BitBtn1->setFont(big);
    BitBtn1->setMinimumHeight(44);
    Button1 = new QPushButton("< sospendi >", this);
    Button1->setObjectName("Button1");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BitBtn1);
    layout->addWidget(Button1);

    if (noPause == 1) Button1->hide();
    if (noStop == 1) BitBtn1->setEnabled(false);
    if (english != 0) {
        BitBtn1->setText("STOP");
        Button1->setText("<PAUSE>");
        setWindowTitle("Analysis in progress");
    }
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    resize(240, 110);
}

// Reached through CloseInterrompi's delete or after a close. The global is cleared only when it
// still points here.
TfrmInterrompi::~TfrmInterrompi() {
    EnableOthers();
    if (frmInterrompi == this) frmInterrompi = nullptr;
}

void TfrmInterrompi::BitBtn1Click() {
    InterruzioneRichiesta = 1;
    setWindowTitle(inglese ? "Stopping in progress ...." : "Interruzione in corso ....");
}

void TfrmInterrompi::Button1Click() { pausa = 1; }

// Hidden windows, windows already disabled, popups and tooltips are skipped. Because of that,
// EnableOthers re-enables only what this window disabled, and a repeated ShowInterrompi adds no
// duplicates. QPointer turns windows deleted in the meantime into null, and those are skipped.
void TfrmInterrompi::DisableOthers() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this || !w->isVisible() || !w->isEnabled()) continue;
        if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
        w->setEnabled(false);
        disabled_.emplace_back(w);
    }
}

void TfrmInterrompi::EnableOthers() {
    for (QPointer<QWidget>& w : disabled_)
        if (w) w->setEnabled(true);
    disabled_.clear();
}

void TfrmInterrompi::closeEvent(QCloseEvent* event) {
    EnableOthers();
    if (frmInterrompi == this) frmInterrompi = nullptr;
    event->accept();
}

// The stop flag is cleared on every call, even when the window is reused. Placement is done only
// for a new window.
void ShowInterrompi(int noPause, const std::string& caption, int noStop, int english) {
    InterruzioneRichiesta = 0;
    if (frmInterrompi) {
        frmInterrompi->Button1->setVisible(!noPause);
        frmInterrompi->BitBtn1->setEnabled(!noStop);
    }
    const bool nuova = !frmInterrompi;
    if (nuova) frmInterrompi = new TfrmInterrompi(nullptr, english, noStop, noPause);
    if (!caption.empty()) frmInterrompi->setWindowTitle(Q(caption));
    if (nuova) {
        // No parent (the other windows are disabled while it runs, it must
        // not be), but it opens centred on the window the user works in, as
        // wide as its caption, and stays above that window.
        QWidget* attiva = FinestraProprietaria(nullptr);
        // The stop window itself, or a hidden window, is not used to centre on.
        if (attiva == frmInterrompi || (attiva && !attiva->isVisible())) attiva = nullptr;
        // The window only grows, to the title width but no wider than its maximum width.
        const int larghezza =
            std::min(LarghezzaPerTitolo(frmInterrompi->windowTitle()), frmInterrompi->maximumWidth());
        if (frmInterrompi->width() < larghezza) frmInterrompi->resize(larghezza, frmInterrompi->height());
        CentraSu(frmInterrompi, attiva);
        if (attiva) {
            // winId() creates the native window so that windowHandle() is not null before show().
            frmInterrompi->winId();
            if (QWindow* propria = frmInterrompi->windowHandle())
                propria->setTransientParent(attiva->window()->windowHandle());
        }
    }
    frmInterrompi->show();
    frmInterrompi->raise();
    frmInterrompi->DisableOthers();
}

void SetInterrompiCaption(const std::string& text) {
    if (frmInterrompi) frmInterrompi->setWindowTitle(Q(text));
}

// The global is cleared before the delete, so the destructor's own check finds nothing to clear.
void CloseInterrompi() {
    if (!frmInterrompi) return;
    TfrmInterrompi* w = frmInterrompi;
    frmInterrompi = nullptr;
    delete w;
}

int PollInterrompi(int* pause) {
    // The clicks are handled here, between the steps of the loop. Each pause request is handed
    // back once and then reset.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (pause && frmInterrompi) {
        *pause = frmInterrompi->pausa;
        frmInterrompi->pausa = 0;
    }
    return InterruzioneRichiesta ? 1 : 0;
}
