#pragma once
// TfrmVerifiche, "Verifiche": the small floating panel of eleven lines in
// which the pile sheet writes the outcome of its structural checks at the
// depth under the mouse. A line is set by its check index, a text and a
// state: 0 failed (red), 1 satisfied (black), 2 colour unchanged.
// One window at a time (FinestraVerifiche); it frees itself on close.
#include <QWidget>
#include <array>
#include <string>

class QLabel;

class TfrmVerifiche : public QWidget {
public:
    static constexpr int NumeroRighe = 11;

    explicit TfrmVerifiche(QWidget* owner = nullptr);
    ~TfrmVerifiche() override;

    // Every label whose tag is `indice`: black unless stato is 2, then the
    // text, then red when stato is 0. An index no label carries changes
    // nothing.
    void SetVerifica(int indice, const std::string& testo, int stato);

    // What a line shows (tests): text and colour (0x00BBGGRR).
    std::string Testo(int indice) const;
    int Colore(int indice) const;

    std::array<QLabel*, NumeroRighe> Label{};
};

// The open panel, null when there is none.
TfrmVerifiche*& FinestraVerifiche();
// The panel created when missing (owner: the main window) and shown.
TfrmVerifiche* MostraFinestraVerifiche();
