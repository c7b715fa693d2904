/*
 * Lists the toolkit's style names with one tick and applies the ticked one when the dialog is
 * accepted. aggiornando_ is raised around every tick change the code makes, so the itemChanged
 * handler reacts only to the user. selezionato_ carries the ticked row to done, which looks the
 * name up again in QStyleFactory::keys().
 */
#include "app/TfrmChangeTheme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>

#include "core/Sinks.h"

QString StileAttivo() { return QApplication::style() ? QApplication::style()->name() : QString(); }

bool ImpostaStile(const QString& nome) {
    // create returns null for a name it does not know; the program-wide style is replaced only
    // when one was made, and QApplication takes ownership of it.
    QStyle* stile = QStyleFactory::create(nome);
    if (!stile) {
        MessageBoxAppOk("Impossibile applicare il tema " + nome.toStdString() + ".");
        return false;
    }
    QApplication::setStyle(stile);
    return true;
}

TfrmChangeTheme::TfrmChangeTheme(QWidget* owner) : QDialog(owner) {
    setWindowTitle("Cambia Tema Applicazione");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(QFont("Tahoma"));

    auto* layout = new QVBoxLayout(this);
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setFont(QFont("Arial"));
    layout->addWidget(CheckListBox1);

    stili_ = QStyleFactory::keys();
    const QString attivo = StileAttivo();
    selezionato_ = 0;
    aggiornando_ = true;
    for (int i = 0; i < stili_.size(); ++i) {
        auto* item = new QListWidgetItem(stili_[i], CheckListBox1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // Compared without regard to case, so a style name that differs from its key only in case
        // still finds its row; without a match, row 0 is ticked.
        if (stili_[i].compare(attivo, Qt::CaseInsensitive) == 0) selezionato_ = i;
    }
    // item is null when no style is known, and then nothing is ticked.
    if (QListWidgetItem* item = CheckListBox1->item(selezionato_)) {
        item->setCheckState(Qt::Checked);
        CheckListBox1->setCurrentRow(selezionato_);
    }
    aggiornando_ = false;
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!aggiornando_) CheckListBox1ClickCheck(CheckListBox1->row(item));
    });

    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton("Accetta", this);
    Button2 = new QPushButton("Annulla", this);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(Button2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    resize(235, 285);
}

void TfrmChangeTheme::CheckListBox1ClickCheck(int row) {
    // Any check change, even unticking the ticked row, makes that row the only ticked one, so the
    // list never ends up with no tick.
    if (row < 0 || row >= CheckListBox1->count()) return;
    selezionato_ = row;
    aggiornando_ = true;
    CheckListBox1->setCurrentRow(row);
    for (int i = 0; i < CheckListBox1->count(); ++i)
        CheckListBox1->item(i)->setCheckState(i == row ? Qt::Checked : Qt::Unchecked);
    aggiornando_ = false;
}

void TfrmChangeTheme::done(int result) {
    if (result == QDialog::Accepted) {
        const QStringList stili = QStyleFactory::keys();
        if (selezionato_ >= 0 && selezionato_ < stili.size()) ImpostaStile(stili[selezionato_]);
    }
    QDialog::done(result);
}
