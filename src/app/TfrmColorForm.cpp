/*
 * Provides a colour combo box and a dialog that edits a GRADIENTE through a pointer to the
 * caller's record. Each ColorBox keeps its colour in selected_ and reports user choices through
 * OnChange, and the dialog's handlers copy them into the record at once. The radio group, the
 * number field and the check box are bound to the record's fields through SetVar, so nothing is
 * copied when the dialog closes.
 */
#include "app/TfrmColorForm.h"

#include <QGridLayout>
#include <cstdio>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "controls/QzCheck.h"
#include "controls/QzEdit.h"
#include "controls/RadioG.h"
#include "platform/FileDialogs.h"

namespace {
struct Colore {
    TColor valore;
    const char* nome;
};
// Standard and extended colours (0x00BBGGRR).
constexpr Colore kColori[] = {
    {clBlack, "Nero"},      {clMaroon, "Marrone"},   {clGreen, "Verde"},      {clOlive, "Oliva"},
    {clNavy, "Blu marino"}, {clPurple, "Porpora"},   {clTeal, "Verde acqua"}, {clGray, "Grigio"},
    {clSilver, "Argento"},  {clRed, "Rosso"},        {clLime, "Lime"},        {clYellow, "Giallo"},
    {clBlue, "Blu"},        {clFuchsia, "Fucsia"},   {clAqua, "Azzurro"},     {clWhite, "Bianco"},
    {0xC0DCC0, "Verde chiaro"}, {0xF0CAA6, "Celeste"}, {0xF0FBFF, "Crema"},   {0xA4A0A0, "Grigio medio"},
    {0xFF8080, "Lavanda"},
};
// Row 0 carries no data, so Indice starts its search at row 1 and checks isValid.
constexpr int kPersonalizzato = 0;  // first item: opens the colour dialog

QIcon Campione(TColor c) {
    QPixmap pm(16, 12);
    // GetRValue and the others take the bytes from the 0x00BBGGRR value, so the swatch shows the
    // colour the record stores.
    pm.fill(QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    return QIcon(pm);
}
}  // namespace

ColorBox::ColorBox(QWidget* parent) : QComboBox(parent) {
    addItem("Personalizzato...", QVariant());
    for (const Colore& c : kColori) addItem(Campione(c.valore), c.nome, QVariant(static_cast<int>(c.valore)));
    connect(this, &QComboBox::activated, this, &ColorBox::Scelto);
}

int ColorBox::Indice(TColor c) const {
    for (int i = 1; i < count(); ++i)
        if (itemData(i).isValid() && itemData(i).toInt() == c) return i;
    return -1;
}

void ColorBox::SetSelected(TColor c) {
    // Scelto ignores anything raised while this runs, so setting a colour from code is never
    // reported as a user choice.
    impostando_ = true;
    int i = Indice(c);
    // A colour not in the list gets its own row named in hex: 0x00336699 gives R 0x99, G 0x66, B
    // 0x33 and the name #996633; a later call with the same colour finds that row instead of
    // adding another.
    if (i < 0) {
        char nome[16];
        std::snprintf(nome, sizeof nome, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
        addItem(Campione(c), nome, QVariant(static_cast<int>(c)));
        i = count() - 1;
    }
    setCurrentIndex(i);
    selected_ = c;
    impostando_ = false;
}

void ColorBox::Scelto(int index) {
    if (impostando_) return;
    TColor c = selected_;
    if (index == kPersonalizzato) {
        // The dialog starts from the current colour; on cancel the combo, which now shows
        // Personalizzato..., is put back on the previous colour and OnChange is not called.
        if (!Dialoghi().ScegliColore(this, c)) {
            SetSelected(selected_);
            return;
        }
    } else {
        c = static_cast<TColor>(itemData(index).toInt());
    }
    SetSelected(c);
    if (OnChange) OnChange(this);
}

TfrmColorForm::TfrmColorForm(QWidget* owner, GRADIENTE* gradiente) : QDialog(owner), g_(gradiente) {
    setWindowTitle("Select Color");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(QFont("Tahoma"));

    auto* layout = new QGridLayout(this);
    ColorBox1 = new ColorBox(this);
    ColorBox2 = new ColorBox(this);
    // Set before OnChange is assigned, so showing the record's colours does not write them back.
    ColorBox1->SetSelected(g_->coloreInizio);
    ColorBox2->SetSelected(g_->coloreFine);
    ColorBox1->OnChange = [this](ColorBox*) { ColorBox1Change(); };
    ColorBox2->OnChange = [this](ColorBox*) { ColorBox2Change(); };
    layout->addWidget(new QLabel("Start color", this), 0, 0);
    layout->addWidget(ColorBox1, 0, 1);
    layout->addWidget(new QLabel("End Color", this), 1, 0);
    layout->addWidget(ColorBox2, 1, 1);

    RadioG1 = new TRadioG("Gradiente", this);
    RadioG1->SetItems({"Orizzontale", "Verticale"});
    RadioG1->SetVar(&g_->direzione, 1);
    layout->addWidget(RadioG1, 2, 0, 1, 2);

    auto* lOnde = new QLabel("Numero onde", this);
    QzEdit1 = new TQzEdit(this);
    QzEdit1->SetVuni(UDIM);
    QzEdit1->Setndec(0);
    QzEdit1->SetVmin(1);
    // The same 1..100 range that ApplicaImpostazioni keeps for the band count.
    QzEdit1->SetVmax(100);
    QzEdit1->SetVar(&g_->bande, nullptr, nullptr, 1);
    layout->addWidget(lOnde, 3, 0);
    layout->addWidget(QzEdit1, 3, 1);

    QzCheck1 = new TQzCheck("Applica Barra Menu", this);
    QzCheck1->SetVar(&g_->toolbar, 1);
    layout->addWidget(QzCheck1, 4, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton("Accetta", this);
    Button2 = new QPushButton("Annulla", this);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons, 5, 0, 1, 2);
    connect(Button1, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(Button2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    resize(272, 234);
}

void TfrmColorForm::ColorBox1Change() { g_->coloreInizio = ColorBox1->Selected(); }
void TfrmColorForm::ColorBox2Change() { g_->coloreFine = ColorBox2->Selected(); }

void TfrmColorForm::done(int result) {
    // The number typed last is taken as when the field is left.
    if (result == QDialog::Accepted) QzEdit1->GetValue();
    QDialog::done(result);
}
