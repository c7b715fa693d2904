#pragma once
// "Seleziona": what the pile sheet shows (moment and shear columns and their
// width, the utilisation column, its width and kind, the limit diagrams,
// the cross-sections and their scale, the pile table), bound to the sheet's
// options. Every change redraws the graphics window at once.
#include <QWidget>

class QLabel;
class TQzCheck;
class TQzEdit;
class TRadioG;

class TfrmDiaPalo : public QWidget {
public:
    explicit TfrmDiaPalo(QWidget* owner);
    ~TfrmDiaPalo() override;

    TQzCheck* QzCheck1 = nullptr;  // "Momento"
    TQzCheck* QzCheck2 = nullptr;  // "Taglio"
    TQzCheck* QzCheck3 = nullptr;  // "Impegno"
    TQzCheck* QzCheck4 = nullptr;  // "Tabella caratteristiche fila"
    TQzCheck* QzCheck5 = nullptr;  // "Sezioni trasversali"
    TQzCheck* QzCheck6 = nullptr;  // "Diagrammi limite"
    TQzEdit* QzEdit1 = nullptr;    // DX of the diagrams
    TQzEdit* QzEdit2 = nullptr;    // DX of the utilisation
    TQzEdit* QzEdit3 = nullptr;    // scale of the sections
    TRadioG* RadioG1 = nullptr;
};

// The one window, when open.
TfrmDiaPalo* FinestraDiaPalo();
// Creates the window once (owner: the graphics window) and shows it.
void MostraFinestraDiaPalo(QWidget* owner);
void ChiudiDiaPalo();
