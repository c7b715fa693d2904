#pragma once
// "Cambia Tema Applicazione": the visual styles the toolkit knows, one tick on
// the active one; "Accetta" applies the ticked style to the whole program
// until the end of the run (it is not saved).
#include <QDialog>
#include <QStringList>

class QListWidget;
class QListWidgetItem;
class QPushButton;

class TfrmChangeTheme : public QDialog {
    Q_OBJECT
public:
    explicit TfrmChangeTheme(QWidget* owner = nullptr);

    QListWidget* CheckListBox1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Accetta"
    QPushButton* Button2 = nullptr;  // "Annulla"

    int NumeroStili() const { return static_cast<int>(stili_.size()); }
    int Selezionato() const { return selezionato_; }
    QStringList Stili() const { return stili_; }

    // Moves the only tick to the item.
    void CheckListBox1ClickCheck(int row);

    void done(int result) override;

private:
    QStringList stili_;
    int selezionato_ = 0;
    bool aggiornando_ = false;
};

// The name of the style in use.
QString StileAttivo();
// Sets a style for the whole program; false (with a message) when the style
// cannot be made.
bool ImpostaStile(const QString& nome);
