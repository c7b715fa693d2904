/*
 * Edits one caption in a modal dialog whose controls write straight into the caption while it is
 * open. The constructor keeps a copy of the caption and of the phase flag, and done puts both back
 * for any result but 1 (Accetta), so the caller sees either the edited caption or the old one.
 * EditCaptionDialog runs the dialog and maps its result to 1 or 2. EditCaption takes the caption
 * from a list, turns the phase check box into the caption's combinazione, deletes a caption left
 * without text and reports the change.
 */
#include "graphics/CaptionDialog.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "graphics/CaptionListWindow.h"
#include "graphics/Captions.h"
#include "graphics/DrawUtility.h"
#include "platform/DataChangedEvent.h"
#include "platform/Shell.h"

// copy_ and phaseCopy_ are taken here, before any control can change the caption, and they are
// what done restores.
TfrmDidascalia::TfrmDidascalia(QWidget* parent, int helpContext, int* phaseFlag, DIDASCALIA* caption)
    : QDialog(parent), helpContext_(helpContext), phaseFlag_(phaseFlag), caption_(caption), copy_(*caption) {
    setObjectName("frmDidascalia");
    setWindowTitle("Didascalia");
    setModal(true);
    if (phaseFlag_) phaseCopy_ = *phaseFlag_;

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Didascalia disegno"), 0, 0);
    edDidascalia = new QLineEdit;
    edDidascalia->setObjectName("edDidascalia");
    edDidascalia->setMaxLength(126);
    edDidascalia->setMinimumWidth(320);
    edDidascalia->setText(QString::fromStdString(caption_->testo.Str()));
    grid->addWidget(edDidascalia, 0, 1, 1, 3);
    // Each keystroke writes the text into the caption at once, cut to 126 characters to match the
    // field's maximum length.
    connect(edDidascalia, &QLineEdit::textEdited, this,
            [this](const QString& t) { caption_->testo.Set(t.left(126).toStdString()); });

    grid->addWidget(new QLabel(QStringLiteral("Rotazione (°)")), 1, 0);
    QzEdit1 = new QLineEdit;
    QzEdit1->setObjectName("QzEdit1");
    QzEdit1->setValidator(new QIntValidator(-360, 360, QzEdit1));
    QzEdit1->setMaximumWidth(80);
    grid->addWidget(QzEdit1, 1, 1);
    // Only a whole number in -360..360 is stored. ShowRotation then rewrites the field from the
    // caption, so an empty or rejected entry shows the old angle again.
    connect(QzEdit1, &QLineEdit::editingFinished, this, [this] {
        bool ok = false;
        int v = QzEdit1->text().toInt(&ok);
        if (ok && v >= -360 && v <= 360) caption_->angolo = v;
        ShowRotation();
    });
    UpDownUp = new QToolButton;
    UpDownUp->setObjectName("UpDown1Up");
    UpDownUp->setArrowType(Qt::UpArrow);
    UpDownDown = new QToolButton;
    UpDownDown->setObjectName("UpDown1Down");
    UpDownDown->setArrowType(Qt::DownArrow);
    auto* spin = new QHBoxLayout;
    spin->addWidget(UpDownUp);
    spin->addWidget(UpDownDown);
    spin->addStretch();
    grid->addLayout(spin, 1, 2);
    connect(UpDownUp, &QToolButton::clicked, this, [this] { UpDown1ChangingEx(true); });
    connect(UpDownDown, &QToolButton::clicked, this, [this] { UpDown1ChangingEx(false); });

    QzCheck1 = new QCheckBox("Attiva solo in questa fase ");
    QzCheck1->setObjectName("QzCheck1");
    QzCheck1->setVisible(phaseFlag_ != nullptr);
    if (phaseFlag_) QzCheck1->setChecked(*phaseFlag_ != 0);
    // The flag is written at once as 1 or 0, and done restores it on Annulla.
    connect(QzCheck1, &QCheckBox::toggled, this, [this](bool on) {
        if (phaseFlag_) *phaseFlag_ = on ? 1 : 0;
    });
    grid->addWidget(QzCheck1, 2, 0, 1, 2);
    btnCharDida = new QPushButton("Caratteri  >>");
    btnCharDida->setObjectName("btnCharDida");
    grid->addWidget(btnCharDida, 2, 3);
    connect(btnCharDida, &QPushButton::clicked, this, &TfrmDidascalia::btnCharDidaClick);

    btnAccetta = new QPushButton("Accetta");
    btnAccetta->setObjectName("btnAccetta");
    btnAccetta->setDefault(true);
    btnAnnulla = new QPushButton("Annulla");
    btnAnnulla->setObjectName("btnAnnulla");
    btnHelp = new QPushButton("Help");
    btnHelp->setObjectName("btnHelp");
    connect(btnAccetta, &QPushButton::clicked, this, [this] { done(1); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { done(2); });
    connect(btnHelp, &QPushButton::clicked, this, [this] {
        ShowContextHelp(helpContext_);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccetta);
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnHelp);

    auto* v = new QVBoxLayout(this);
    v->addLayout(grid);
    v->addLayout(buttons);
    // The dialog keeps the size of its contents and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ShowRotation();
}

void TfrmDidascalia::ShowRotation() { QzEdit1->setText(QString::number(caption_->angolo)); }

void TfrmDidascalia::UpDown1ChangingEx(bool up) {
    // Steps of 5 wrap by one full turn: 358 + 5 = 363 becomes 3, and -358 - 5 = -363 becomes -3.
    int r = caption_->angolo + (up ? 5 : -5);
    if (r > 360) r -= 360;
    if (r < -360) r += 360;
    caption_->angolo = r;
    ShowRotation();
}

void TfrmDidascalia::btnCharDidaClick() {
    QzFont f = CreateFontLog(CaptionLogFont(*caption_), caption_->colore);
    QFont initial(QString::fromStdString(f.name));
    // The log font's height may be negative; its magnitude becomes the pixel size, at least 1.
    initial.setPixelSize(std::max(1, std::abs(f.height)));
    initial.setBold((f.style & fsBold) != 0);
    initial.setItalic((f.style & fsItalic) != 0);
    initial.setUnderline((f.style & fsUnderline) != 0);
    bool ok = false;
    // Qt's own dialog, kept above this window (a desktop one may open under it).
    QFont chosen = QFontDialog::getFont(&ok, initial, this, "Caratteri", QFontDialog::DontUseNativeDialog);
    if (!ok) return;
    f.name = chosen.family().toStdString();
    // A font chosen by pixel size is stored as a negative height in pixels; one chosen by point
    // size is rounded to whole points.
    if (chosen.pixelSize() > 0)
        f.height = -chosen.pixelSize();
    else
        f.SetSize(static_cast<int>(chosen.pointSizeF() + 0.5));
    f.style = (chosen.bold() ? fsBold : 0) | (chosen.italic() ? fsItalic : 0) |
              (chosen.underline() ? fsUnderline : 0) | (chosen.strikeOut() ? fsStrikeOut : 0);
    // The chosen font goes back into the caption as a log font.
    LogFont lf;
    GetLogFont(&lf, f, 0);
    SetCaptionLogFont(*caption_, lf);
    caption_->colore = f.color;
}

void TfrmDidascalia::done(int r) {
    // Closing the window or Escape count as Annulla.
    if (r != 1) {
        r = 2;
        *caption_ = copy_;
        if (phaseFlag_) *phaseFlag_ = phaseCopy_;
    }
    QDialog::done(r);
}

int EditCaption(Lista<DIDASCALIA>& list, int* index, int helpContext, int phase, int spare) {
    if (!index) return 0;
    DIDASCALIA* d = list.Get(*index);
    if (!d) {
        *index = -1;
        return 0;
    }
    const DIDASCALIA copy = *d;
    // The check box starts ticked when the caption is already bound to a combination, that is when
    // combinazione is not -1.
    int flag = d->combinazione != -1 ? 1 : 0;
    int result = EditCaptionDialog(d, helpContext, &flag, spare);
    if (result != 1) {
        // Annulla: the caption exactly as it was.
        *d = copy;
        *index = -1;
        return 0;
    }
    // On Accetta the box takes the new angle, and the caption is bound to phase, or to no
    // combination (-1) when the box is unticked.
    d->box.angle = d->angolo;
    d->combinazione = flag ? phase : -1;
    // A caption whose text was cleared is removed from the list.
    if (d->testo.Empty()) list.Delete(*index);
    *index = -1;
    // The caption list window, when open, is refreshed before the data-changed message goes out.
    if (frmElencoDida) frmElencoDida->Refresh();
    SendDataChanged(MsgBit(MSG_DATACNG), 0);
    return 1;
}

int EditCaptionDialog(DIDASCALIA* d, int helpContext, int* phaseFlag, int spare) {
    (void)spare;
    // spare takes no part, and a null caption counts as Annulla.
    if (!d) return 2;
    TfrmDidascalia dlg(nullptr, helpContext, phaseFlag, d);
    // Any result of exec other than 1, including a closed window, is returned as 2.
    return dlg.exec() == 1 ? 1 : 2;
}
