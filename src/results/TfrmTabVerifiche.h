#pragma once
// "Verifiche strutturali": the structural checks of a pile node by node in
// four tables (bending, shear, stresses, cracking) for one combination or
// for the envelope. The window holds its own copy of the check rows it is
// handed; the pile sheet re-targets it after every change of its rows and
// closes it when it goes, so the tables never show a row the sheet no
// longer holds.
#include <QWidget>
#include <memory>
#include <vector>

#include "compute/PileChecks.h"
#include "core/DrawDevice.h"

class QGroupBox;
class QLabel;
class QTabWidget;
class QVariant;
class QzGrid;
struct Progetto;
class cWorkPalo;

class TfrmTabVerifiche : public QWidget {
public:
    // `progetto`: the design code, the combinations and the pile options the
    // tables read (the program's project).
    TfrmTabVerifiche(QWidget* owner, const Progetto& progetto, std::shared_ptr<cWorkPalo> palo, int combinazione,
                     const std::vector<VERIFICA_NODO>& righe);
    ~TfrmTabVerifiche() override;

    void SetCombinazione(int combinazione, const std::vector<VERIFICA_NODO>& righe);
    // Another pile with its combination and rows.
    void SetPalo(std::shared_ptr<cWorkPalo> palo, int combinazione, const std::vector<VERIFICA_NODO>& righe);

    void QzGrid1CellLoaded(int col, int row, QVariant& value);
    void QzGrid2CellLoaded(int col, int row, QVariant& value);
    void QzGrid3CellLoaded(int col, int row, QVariant& value);
    void QzGrid4CellLoaded(int col, int row, QVariant& value);

    int Combinazione() const { return combinazione_; }
    double Passo() const { return passo_; }
    double Wlim() const { return wlim_; }
    double Wmax() const { return wmax_; }
    int NodoWmax() const { return nodoWmax_; }

    QTabWidget* PageControl1 = nullptr;
    QzGrid* QzGrid1 = nullptr;
    QzGrid* QzGrid2 = nullptr;
    QzGrid* QzGrid3 = nullptr;
    QzGrid* QzGrid4 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label[6] = {};  // 1 to 5

private:
    const VERIFICA_NODO* Riga(int row) const;
    double Azione(int slot, int nodo) const;
    void ImpostaGriglie();
    void CelleNere(QzGrid* g);
    // Every shown column at least as wide as its header (text and unit) in
    // the header font.
    void AdattaColonne(QzGrid* g);
    void ColoreCella(QzGrid* g, int col, TColor colore);

    const Progetto& progetto_;
    std::shared_ptr<cWorkPalo> palo_;
    std::vector<VERIFICA_NODO> righe_;
    int combinazione_ = -1;
    int nElementi_ = 1;
    double passo_ = 0;
    double wlim_ = 0;
    double wmax_ = -100;
    int nodoWmax_ = 0;
    TColor coloreWm_ = clBlack;
};

// The one window, when open.
TfrmTabVerifiche* FinestraTabVerifiche();
// op 1: creates it when absent (owner: the graphics window, whose project it
// reads), re-targets it and shows it; op 2: re-targets it when open.
void MostraTabVerifiche(QWidget* owner, int op, std::shared_ptr<cWorkPalo> palo, int combinazione,
                        const std::vector<VERIFICA_NODO>& righe);
void ChiudiTabVerifiche();
