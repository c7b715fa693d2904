/*
 * Helpers shared by the result windows of shallow foundations and of the embankment. They count
 * foundations and combinations in the project, choose which foundation a window shows, step an
 * index around a list, fetch stored results and names with bounds checks, format values through
 * the unit functions, and build the "<<" caption ">>" browsing panel. The functions keep no state
 * of their own; the only shared state is the project's selected foundation, which FondazioneValida
 * prefers over a window's own index.
 */
#include "results/RisultatiSupComuni.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <algorithm>

#include "model/Project.h"
#include "platform/QtText.h"

namespace risultati_sup {

int NumeroFondazioni(const Progetto& p) {
    // In MODO_SUPERFICIALI the count is the size of the footing list, which can be 0; every other
    // mode has the single embankment, so the count is 1 even when there are no footings.
    if (p.datiProgetto.modoFondazione == MODO_SUPERFICIALI) return static_cast<int>(p.fondazioni.size());
    return 1;
}

int NumeroCombinazioni(const Progetto& p) { return static_cast<int>(p.combinazioniCalcolo.size()); }

QString NomeFondazione(const Progetto& p, int f) {
    // Outside footing mode the index is ignored and the embankment's name comes back for any f.
    if (p.datiProgetto.modoFondazione != MODO_SUPERFICIALI) return QString::fromStdString(p.rilevato.nome.Str());
    if (f < 0 || f >= static_cast<int>(p.fondazioni.size())) return QString();
    return QString::fromStdString(p.fondazioni[static_cast<size_t>(f)].nome.Str());
}

int FondazioneValida(const Progetto& p, int propria) {
    const int n = NumeroFondazioni(p);
    // With no foundations the result is 0, so callers still check the count before indexing with
    // it.
    if (n <= 0) return 0;
    const int s = p.fondazioneSelezionata;
    if (s >= 0 && s < n) return s;
    // Example: n = 3 and selection -1 give propria 5 → 2 and propria -2 → 0.
    return std::clamp(propria, 0, n - 1);
}

int Precedente(int i, int n) {
    if (n <= 0) return 0;
    --i;
    // Stepping back from 0 with n = 4 gives 3; an index that is already outside the list also
    // lands on the last one.
    if (i < 0 || i >= n) i = n - 1;
    return i;
}

int Successiva(int i, int n) {
    if (n <= 0) return 0;
    // Any negative index counts as -1, so the next one is 0; the modulo wraps, e.g. i = 3, n = 4 →
    // 0.
    if (i < 0) i = -1;
    return (i + 1) % n;
}

const RISULTATI_SUP* Risultati(const Progetto& p, int k) {
    // The bounds come from the stored result list, not from the combination list, so a combination
    // without stored results yields null.
    if (k < 0 || k >= static_cast<int>(p.risultati.sup.size())) return nullptr;
    return &p.risultati.sup[static_cast<size_t>(k)];
}

std::string NomeTipo(const Progetto& p, int k) {
    if (k < 0 || k >= static_cast<int>(p.combinazioniCalcolo.size())) return std::string();
    return p.combinazioniCalcolo[static_cast<size_t>(k)].GetNomeTipo(p.datiProgetto, false);
}

QString Val(double v, TipoUnita kind, int decimals) { return QString::fromStdString(FormatValue(v, kind, decimals)); }

QString ValU(double v, TipoUnita kind, int decimals) {
    return QString::fromStdString(FormatValueUnit(v, kind, decimals));
}

void PreparaFinestra(QWidget* w, const char* nome) {
    w->setObjectName(nome);
    w->setAttribute(Qt::WA_DeleteOnClose);
    QFont base("MS Sans Serif");
    base.setPointSize(8);
    w->setFont(base);
}

QFrame* PannelloScorrimento(QWidget* parent, QLabel*& caption, QPushButton*& prec, QPushButton*& succ,
                            const char* chiave, TColor colore, int larghezza, int altezza, int margine,
                            int altezzaBottoni) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setFixedSize(larghezza, altezza);
    auto* h = new QHBoxLayout(frame);
    h->setContentsMargins(margine, margine, margine, margine);
    prec = new QPushButton("<<", frame);
    succ = new QPushButton(">>", frame);
    prec->setObjectName(QString("sb%1prec").arg(chiave));
    succ->setObjectName(QString("sb%1succ").arg(chiave));
    prec->setFixedSize(35, altezzaBottoni);
    succ->setFixedSize(35, altezzaBottoni);
    caption = new QLabel(frame);
    caption->setObjectName(QString("panel%1").arg(chiave));
    caption->setAlignment(Qt::AlignCenter);
    QFont f = caption->font();
    f.setBold(true);
    caption->setFont(f);
    ColoreTesto(caption, colore);
    h->addWidget(prec);
    h->addWidget(caption, 1);
    h->addWidget(succ);
    return frame;
}

void AbilitaScorrimento(QPushButton* prec, QPushButton* succ, int n) {
    // With n of 0 or 1 both buttons are disabled, so browsing cannot step into an empty list.
    prec->setEnabled(n > 1);
    succ->setEnabled(n > 1);
}

void ColoreTesto(QLabel* l, TColor c) {
    if (!l) return;
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, ToQColor(c));
    l->setPalette(pal);
}

TColor ColoreTesto(const QLabel* l) {
    if (!l) return clBlack;
    const QColor q = l->palette().color(QPalette::WindowText);
    // Only the red, green and blue parts are read back; alpha is dropped.
    return RGB(q.red(), q.green(), q.blue());
}

}  // namespace risultati_sup
