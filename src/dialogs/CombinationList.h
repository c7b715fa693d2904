#pragma once
// TfrmElencoCombinazioni, "Elenco Combinazioni": the calculation
// combinations with the terms of the selected one. The favourable choice of
// a term, deleting terms and combinations, duplicating a combination and
// deleting the equal ones act on the project at once (no Annulla).
#include <QDialog>
#include <vector>

class QPushButton;
class QzGrid;
struct Progetto;

class TfrmElencoCombinazioni : public QDialog {
    Q_OBJECT
public:
    TfrmElencoCombinazioni(QWidget* owner, Progetto& p);

    QzGrid* QzGrid2 = nullptr;       // "Combinazioni generate"
    QzGrid* QzGrid1 = nullptr;       // "Condizioni della combinazione "
    QPushButton* Button1 = nullptr;  // "&Elimina combinazione"
    QPushButton* Button3 = nullptr;  // "&Duplica combinazione"
    QPushButton* Button2 = nullptr;  // "&Elimina combinazioni uguali"
    QPushButton* Button4 = nullptr;  // "&Elimina condizione"
    QPushButton* btHelp = nullptr;

    int Corrente() const { return corrente_; }
    const std::vector<int>& Uguali() const { return uguali_; }
    // Makes combination i current, as a row change of the list does.
    void SelezionaCombinazione(int i);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    // Row count of both tables and the enabling of "&Elimina condizione".
    void Aggiorna();

protected:
    void done(int r) override;

private:
    int Numero() const;
    void CercaUguali();
    void EliminaUguali();
    Progetto& p_;
    int corrente_ = 0;
    std::vector<int> uguali_;
    bool chiusura_ = false;
    bool chiusa_ = false;
};
