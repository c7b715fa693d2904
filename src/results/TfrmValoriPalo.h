#pragma once
// The read-only value tables of the pile drawings and charts, one family of
// small stay-on-top windows around one grid:
//   TfrmDiaPLimPalo         "Valori diagramma": the limit pressure along the pile
//   TfrmValueDiaCedPalo     the points of the load-settlement curve of the chart window
//   TfrmValueDiaCedPalo2    the points of a load-settlement curve of the pile with
//                           the slope of each segment
//   TfrmValueDiagrammiPalo  "Valori diagrammi esercizio" / "Valori diagrammi limite":
//                           the node values of one combination, following the
//                           combination shown in the graphics window
// Each exists at most once (a process-wide pointer that the window clears
// when it goes) and frees itself when closed.
#include <QVariant>
#include <QWidget>
#include <memory>

#include "core/Point.h"
#include "core/Units.h"

class QzGrid;
class cWorkPalo;
struct OPZDIAGRAMMIPALO;

// What the four tables share: the grid, its columns, its fonts.
class TabellaValoriPalo : public QWidget {
public:
    QzGrid* QzGrid1 = nullptr;

    // The cell (column and row from 1) as the grid is given it; an invalid
    // value leaves the cell empty.
    virtual void QzGrid1CellLoaded(int col, int row, QVariant& value) = 0;

protected:
    TabellaValoriPalo(QWidget* owner, const char* nome);
    // Column n: type, unit kind, decimals, header (centred) and width; the
    // first column centred, the others right-aligned.
    void Colonna(int n, int tipo, TipoUnita unita, int decimali, const char* header, int larghezza);
    // Header Arial 8 bold maroon, cells Arial 8 black.
    void FontTabella();
};

class TfrmDiaPLimPalo : public TabellaValoriPalo {
public:
    TfrmDiaPLimPalo(QWidget* owner, std::shared_ptr<const cWorkPalo> palo);
    ~TfrmDiaPLimPalo() override;
    void QzGrid1CellLoaded(int col, int row, QVariant& value) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    std::shared_ptr<const cWorkPalo> palo_;
};

class TfrmValueDiaCedPalo : public TabellaValoriPalo {
public:
    // tipo 1: vertical curve, 0: horizontal.
    TfrmValueDiaCedPalo(QWidget* owner, const LPointR& curva, int tipo);
    ~TfrmValueDiaCedPalo() override;
    void QzGrid1CellLoaded(int col, int row, QVariant& value) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    LPointR curva_;
};

class TfrmValueDiaCedPalo2 : public TabellaValoriPalo {
public:
    // tipo 0: the vertical curve as stored; 1: the horizontal one as
    // (displacement, load). The curve is taken once: the window keeps it.
    TfrmValueDiaCedPalo2(QWidget* owner, const cWorkPalo& palo, int combinazione, int tipo);
    ~TfrmValueDiaCedPalo2() override;
    void QzGrid1CellLoaded(int col, int row, QVariant& value) override;
    const LPointR& Curva() const { return curva_; }

    // Slope of the segment a -> b in degrees: atan2 when |dx| > 1e-6,
    // otherwise 90 upward and 270 for anything else.
    static double Pendenza(const cPointR& a, const cPointR& b);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    LPointR curva_;
};

class TfrmValueDiagrammiPalo : public TabellaValoriPalo {
public:
    // limite 1: the limit node values, 0: the service ones. The direction is
    // the one the pile-diagram options name when the cell is loaded.
    TfrmValueDiagrammiPalo(QWidget* owner, std::shared_ptr<const cWorkPalo> palo, int combinazione, int limite,
                           const OPZDIAGRAMMIPALO& opzioni);
    ~TfrmValueDiagrammiPalo() override;
    void QzGrid1CellLoaded(int col, int row, QVariant& value) override;
    void SetCombinazione(int combinazione);
    int Combinazione() const { return combinazione_; }
    int Limite() const { return limite_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    std::shared_ptr<const cWorkPalo> palo_;
    int combinazione_ = 0;
    int limite_ = 0;
    const OPZDIAGRAMMIPALO& opzioni_;
};

TfrmDiaPLimPalo*& frmDiaPLimPalo();
TfrmValueDiaCedPalo*& frmValueDiaCedPalo();
TfrmValueDiaCedPalo2*& frmValueDiaCedPalo2();
TfrmValueDiagrammiPalo*& frmValueDiagrammiPalo();

// "Pressione Limite Palo" and "Valori diagrammi palo" of the graphics window,
// the tables following its combination scroll and closing with its side
// windows.
void RegistraValoriPalo();
