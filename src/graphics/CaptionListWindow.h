#pragma once
// TfrmElencoDida: the modeless caption list window ("Elenco Didascalie").
// One row per caption; edits go straight into the captions and repaint the
// graphics window (the owner). At most one exists (frmElencoDida).
#include <QWidget>
#include <string>
#include <vector>

#include "core/Lista.h"
#include "model/Caption.h"

class QTableWidget;
class QCheckBox;
class QPushButton;

class TfrmElencoDida : public QWidget {
    Q_OBJECT
public:
    // owner: the graphics window; english: the language flag; activeFlag:
    // the captions-active flag of the drawing options; viewNames: the names
    // of the views; list: the captions.
    TfrmElencoDida(QWidget* owner, int english, int helpContext, int* activeFlag,
                   const std::vector<std::string>* viewNames, Lista<DIDASCALIA>* list);
    ~TfrmElencoDida() override;

    // Reloads the rows from the list.
    void Refresh();

    QTableWidget* QzGrid1;
    QCheckBox* QzCheck1;
    QPushButton* btnAggiungi;
    QPushButton* btnElimina;
    QPushButton* btnHelp;

public slots:
    void btnAggiungiClick();
    void btnEliminaClick();

private:
    void CellEdited(int row, int column);
    void EditFont(int row);
    void Invalidate();
    QWidget* owner_;
    int english_;
    int helpContext_;
    int* activeFlag_;
    std::vector<std::string> viewNames_;
    Lista<DIDASCALIA>* list_;
    bool loading_ = false;
};

// The open caption list window, null when none.
extern TfrmElencoDida* frmElencoDida;
