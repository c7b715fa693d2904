#pragma once
// "Select Color": edits the main window's background gradient in place (start
// and end colours, direction, number of bands, whether the toolbar takes it).
// Every change is written into the record at once; the caller keeps a copy
// and puts it back on "Annulla".
#include <QComboBox>
#include <QDialog>
#include <functional>

#include "app/Settings.h"
#include "core/DrawDevice.h"

class QPushButton;
class TQzEdit;
class TQzCheck;
class TRadioG;

// A colour box: the standard and extended colours, the colour of the record
// when it is none of them, and "Personalizzato..." that opens the colour
// dialog.
class ColorBox : public QComboBox {
    Q_OBJECT
public:
    explicit ColorBox(QWidget* parent = nullptr);
    TColor Selected() const { return selected_; }
    void SetSelected(TColor c);
    std::function<void(ColorBox*)> OnChange;

private:
    void Scelto(int index);
    int Indice(TColor c) const;
    TColor selected_ = clBlack;
    bool impostando_ = false;
};

class TfrmColorForm : public QDialog {
    Q_OBJECT
public:
    TfrmColorForm(QWidget* owner, GRADIENTE* gradiente);

    ColorBox* ColorBox1 = nullptr;    // "Start color"
    ColorBox* ColorBox2 = nullptr;    // "End Color"
    TRadioG* RadioG1 = nullptr;       // "Gradiente"
    TQzEdit* QzEdit1 = nullptr;       // "Numero onde"
    TQzCheck* QzCheck1 = nullptr;     // "Applica Barra Menu"
    QPushButton* Button1 = nullptr;   // "Accetta"
    QPushButton* Button2 = nullptr;   // "Annulla"

    void ColorBox1Change();
    void ColorBox2Change();

    void done(int result) override;

private:
    GRADIENTE* g_;
};
