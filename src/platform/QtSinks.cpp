#include "platform/QtSinks.h"

#include "platform/ActiveWindow.h"
#include "platform/WindowTitles.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QProgressBar>

int QtMessageSink::MessageBox(const std::string& text, int flags, const std::string& caption) {
    QString title = caption.empty() ? QApplication::applicationDisplayName() : QString::fromStdString(caption);
    // On top of the window the user works in: the window of the control that
    // raised it, the active modal dialog, the active window, or the window
    // named at start.
    QWidget* preferita = ProprietarioMessaggi::Corrente();
    if (!preferita) preferita = QApplication::activeWindow();
    if (!preferita) preferita = parent_.data();
    // On the heap: should the window it belongs to go away while it runs,
    // the box goes with it and the answer is the one of a closed box.
    QPointer<QMessageBox> guardia = new QMessageBox(FinestraProprietaria(preferita));
    QMessageBox& box = *guardia;
    // Above every window, those kept on top and the stop window included.
    SopraOgniFinestra(&box);
    box.setWindowTitle(title);
    box.setText(QString::fromStdString(text));
    switch (flags & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* ok = nullptr;
    switch (flags & 0x0F) {
    case MB_OKCANCEL:
        ok = box.addButton(QMessageBox::Ok);
        cancel = box.addButton(QMessageBox::Cancel);
        break;
    case MB_YESNOCANCEL:
        yes = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
        cancel = box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
        break;
    case MB_YESNO:
        yes = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
        break;
    default:
        ok = box.addButton(QMessageBox::Ok);
        break;
    }
    // Return answers the first button, or the second one when asked (a
    // question whose first answer throws something away).
    QPushButton* predefinito = (flags & MB_DEFBUTTON2) ? (no ? no : cancel) : (yes ? yes : ok);
    if (predefinito) box.setDefaultButton(predefinito);
    // A short text makes a narrow box; the title bar still shows the caption
    // whole (a cut program name reads as a fault).
    if (auto* griglia = qobject_cast<QGridLayout*>(box.layout())) {
        const int larghezza = LarghezzaPerTitolo(title) - 2 * griglia->contentsMargins().left();
        griglia->addItem(new QSpacerItem(larghezza, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                         griglia->rowCount(), 0, 1, griglia->columnCount());
    }
    box.exec();
    QAbstractButton* b = guardia ? box.clickedButton() : nullptr;
    int risposta = IDOK;
    if (b && b == yes) risposta = IDYES;
    else if (b && b == no) risposta = IDNO;
    else if (b && b == ok) risposta = IDOK;
    else if (b && b == cancel) risposta = IDCANCEL;
    // Closed without a button: the cancel answer, or No for a Yes/No box.
    else if (cancel) risposta = IDCANCEL;
    else if (no) risposta = IDNO;
    delete guardia.data();
    return risposta;
}

void QtProgressSink::SetControls(QProgressBar* bar, QLabel* label) {
    bar_ = bar;
    label_ = label;
}

void QtProgressSink::ShowAt(int maximum, int position) {
    if (!HasControls()) return;
    if (bar_) {
        bar_->setVisible(true);
        bar_->setValue(position);
        if (maximum != 0) bar_->setMaximum(maximum);
    }
    if (label_) label_->setVisible(true);
}

void QtProgressSink::StepTo(int position, int maximum, bool english) {
    if (!HasControls()) return;
    if (bar_) {
        bar_->setValue(position);
        if (maximum != 0) bar_->setMaximum(maximum);
    }
    if (label_) label_->setText(QString(english ? "Elaboration %1" : "Elaborazione %1").arg(position + 1));
}

void QtProgressSink::Hide() {
    if (!HasControls()) return;
    if (bar_) bar_->setVisible(false);
    if (label_) {
        label_->setVisible(false);
        label_->clear();
    }
}
