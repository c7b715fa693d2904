#pragma once
// TfrmElencoDisegni: the modeless list of the placed drawings of the page
// composer ("Elenco disegni"); position and page typed in the grid move the
// drawing. At most one is open (frmElencoDisegni).
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class IMPAGINATORE;
class QzGrid;
class QPushButton;

class TfrmElencoDisegni : public QWidget {
    Q_OBJECT
public:
    // viewNames: the names of the views (may be null).
    TfrmElencoDisegni(QWidget* owner, int english, int helpContext, IMPAGINATORE& imp,
                      const std::vector<std::string>* viewNames);
    ~TfrmElencoDisegni() override;

    // Reloads the grid from the composer.
    void Refresh();
    // The name shown in column 2 for drawing i.
    std::string NomeDisegno(int i) const;

    QzGrid* QzGrid1;
    QPushButton* btElimina;
    QPushButton* btHelp;
    // Run after every change (the preview repaints).
    std::function<void()> OnModificato;

public slots:
    void btEliminaClick();

private:
    void Modificato();
    IMPAGINATORE& imp_;
    std::vector<std::string> viewNames_;
    bool haNomi_ = false;
    int helpContext_;
};

extern TfrmElencoDisegni* frmElencoDisegni;
