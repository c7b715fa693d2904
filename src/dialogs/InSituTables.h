#pragma once
// The modeless tables of the in-situ tests: TfrmDatiSPT ("Dati prova S.P.T.")
// and TfrmDatiCPT ("Dati prova C.P.T."), with their text import.
#include <QPushButton>

#include "dialogs/DialogBase.h"

class QzGrid;
class TRadioG;
struct Progetto;

// What the two tables share: the buttons, the import, the reporting.
class TfrmDatiProva : public TFinestraTabella {
    Q_OBJECT
public:
    QzGrid* QzGrid1 = nullptr;
    QPushButton* btaggiungi = nullptr;
    QPushButton* btinserisci = nullptr;
    QPushButton* btelimina = nullptr;
    QPushButton* btHelp = nullptr;
    QPushButton* btImporta = nullptr;  // " << Importa file testo >>"

    void btaggiungiClick();
    void btinserisciClick();
    void bteliminaClick();
    void btImportaClick();

protected:
    TfrmDatiProva(QWidget* owner, Progetto& p, const QString& caption, int helpContext);
    // Builds the buttons under the table (the subclass has built the table).
    void CreaPulsanti(QWidget* extra);
    void Dopo();
    virtual int Righe() const = 0;
    virtual bool Aggiungi() = 0;
    virtual bool Inserisci(int i) = 0;
    virtual void Elimina(int i) = 0;
    // Reads a file and replaces the rows; false when nothing changed.
    virtual bool Importa(const std::string& path) = 0;
    Progetto& p_;
};

class TfrmDatiSPT : public TfrmDatiProva {
    Q_OBJECT
public:
    TfrmDatiSPT(QWidget* owner, Progetto& p);

protected:
    int Righe() const override;
    bool Aggiungi() override;
    bool Inserisci(int i) override;
    void Elimina(int i) override;
    bool Importa(const std::string& path) override;

private:
    void EndCellEdit(int col, int row);
};

class TfrmDatiCPT : public TfrmDatiProva {
    Q_OBJECT
public:
    TfrmDatiCPT(QWidget* owner, Progetto& p);
    TRadioG* RadioGroup1 = nullptr;  // " Tipo di dati prova CPT ", shown only

protected:
    int Righe() const override;
    bool Aggiungi() override;
    bool Inserisci(int i) override;
    void Elimina(int i) override;
    bool Importa(const std::string& path) override;

private:
    void EndCellEdit(int col, int row);
};
