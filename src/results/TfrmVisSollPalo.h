#pragma once
// TfrmVisSollPalo: the read-out of the pile actions at the depth under the
// mouse on the pile diagrams (bending moment, shear, axial force,
// displacement and soil pressure of the combination shown, optionally beside
// the limit values), or of the two vertical pressures of the
// vertical-pressure diagram. The pile record's ShowSollecitazioni,
// UpdateSollecitazioni and CloseSollecitazioni create, refresh and close it
// through the hook installed by InstallaSollecitazioniPalo.
#include <QWidget>

#include "core/Lista.h"
#include "core/Point.h"

class QLabel;
class cWorkPalo;

class TfrmVisSollPalo : public QWidget {
public:
    // tipo: 0 limit diagrams, 1 service diagrams, 5 vertical pressures.
    // limiti: with tipo 1, the limit values beside the service ones (kept for
    // the window's life). pressioni: one point per node (tipo 5), copied.
    TfrmVisSollPalo(QWidget* owner, const cWorkPalo& palo, cPointR punto, int tipo, int combinazione, int direzione,
                    int limiti, const Lista<cPoint3D>* pressioni);
    ~TfrmVisSollPalo() override;

    void SetData(const cWorkPalo& palo, int tipo, cPointR punto, int combinazione, int direzione,
                 const Lista<cPoint3D>* pressioni);
    // Fills the labels for the stored point (SetData calls it).
    void FormPaint();

    // The node read at the stored point.
    int Nodo() const;
    QString Testo(const char* etichetta) const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QLabel* L(const char* nome) const;

    const cWorkPalo* palo_ = nullptr;
    int tipo_ = 1;
    int combinazione_ = 0;
    int direzione_ = 0;
    int limiti_ = 0;
    cPointR punto_;
    Lista<cPoint3D> pressioni_;
    QWidget* Panel1 = nullptr;
};

// The open read-out, or null.
TfrmVisSollPalo*& frmVisSollPalo();

// Installs the window behind cWorkPalo::ShowSollecitazioni and its
// companions (once at start-up).
void InstallaSollecitazioniPalo();
