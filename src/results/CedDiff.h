#pragma once
// TfrmCedDiff: "Cedimenti differenziali", every foundation of the project with
// its settlement in one calculation combination and the difference from the
// settlement of the selected foundation, whose row is highlighted. It belongs
// to the settlement results window, which opens, moves and closes it: it has
// no close box and refuses the window manager's close, so it and that
// window's toggle never disagree. At most one is open (frmCedDiff).
#include <QWidget>

#include "core/DrawDevice.h"

struct Progetto;
class QzGrid;

class TfrmCedDiff : public QWidget {
    Q_OBJECT
public:
    // left, top: the screen point of the window's top-left corner; a point
    // that lies on no screen puts the window on the owner's screen instead.
    TfrmCedDiff(QWidget* owner, Progetto& p, int left, int top, int combinazione);
    ~TfrmCedDiff() override;

    void SetCombinazione(int k);
    // w(i) for the combination shown, and w(selected) - w(i).
    double Cedimento(int i) const;
    double CedimentoDifferenziale(int i) const;
    int Combinazione() const { return combinazione; }
    // The selected foundation, or the last valid one after a missed pick.
    int Selezionata() const;

    QzGrid* QzGrid1;
    int combinazione = 0;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Progetto& p_;
    TColor colore_ = 0xFFFFFF;
    mutable int propria_ = 0;
};

extern TfrmCedDiff* frmCedDiff;

// The screen point just below the frame of `finestra`, at its left edge: where
// the differential window first opens under the settlement window.
QPoint PosizioneSotto(const QWidget* finestra);
