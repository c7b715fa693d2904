/*
 * Builds the findings window and the hint window, and tracks each one through a global pointer.
 * The constructor sets that pointer, and the destructor clears it only while it still points at
 * itself. AddMessaggio writes through frmMessaggi, so lines reach the findings window created
 * last. MostraFinestraMessaggi creates one, fills it, runs it modally and deletes it.
 */
#include "controls/MessageWindows.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ActiveWindow.h"

// A newer window overwrites the pointer, so an older window's destructor leaves it alone.
TfrmMessaggi* frmMessaggi = nullptr;
TfrmMsg* frmMsg = nullptr;

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

TfrmMessaggi::TfrmMessaggi(QWidget* owner, const int* position, const std::string& caption)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    QFont courier("Courier");
    courier.setStyleHint(QFont::Monospace);
    Memo1->setFont(courier);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette pal = Memo1->palette();
    pal.setColor(QPalette::Base, QColor(0xF0, 0xFF, 0xF0));
    Memo1->setPalette(pal);
    Button1 = new QPushButton("Chiudi", this);
    Button1->setObjectName("Button1");
    // Chiudi ends the dialog with result 1, which exec then returns.
    connect(Button1, &QPushButton::clicked, this, [this] { done(1); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addWidget(Button1, 0, Qt::AlignRight);
    resize(460, 200);
    // With position {100, 50} and the 200-pixel height set just above, the window goes to (100,
    // 150).
    if (position) move(position[0], position[1] + height() / 2);
    setWindowTitle(Q(caption));
    frmMessaggi = this;
}

TfrmMessaggi::~TfrmMessaggi() {
    if (frmMessaggi == this) frmMessaggi = nullptr;
}

void AddMessaggio(const std::string& text) {
    if (frmMessaggi) frmMessaggi->Memo1->appendPlainText(Q(text));
}

void MostraFinestraMessaggi(const std::string& caption, const std::vector<std::string>& righe) {
    // On the heap: should the window it belongs to go away while it runs,
    // it goes with it.
    QPointer<TfrmMessaggi> finestra = new TfrmMessaggi(FinestraProprietaria(nullptr), caption);
    SopraOgniFinestra(finestra);
    // The lines go through frmMessaggi, which the constructor has just pointed at this window.
    for (const std::string& riga : righe) AddMessaggio(riga);
    finestra->exec();
    // The QPointer is null if the window was already destroyed, and deleting null does nothing.
    delete finestra.data();
}

TfrmMsg::TfrmMsg(QWidget* owner, const std::string& text)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    // Closing the window deletes it, and its destructor then clears frmMsg.
    setAttribute(Qt::WA_DeleteOnClose);
    // A hint: the window the user works in keeps the focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xFF, 0xC1));
    setPalette(pal);
    // The empty labels above and below pad the message vertically.
    auto* top = new QLabel(this);
    Label1 = new QLabel("  " + Q(text) + "  ", this);
    Label1->setObjectName("Label1");
    QFont times("Times New Roman", 12);
    Label1->setFont(times);
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(red);
    auto* bottom = new QLabel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(Label1);
    layout->addWidget(bottom);
    // No size is set, so the window shrinks to fit its labels.
    adjustSize();
    frmMsg = this;
}

TfrmMsg::~TfrmMsg() {
    if (frmMsg == this) frmMsg = nullptr;
}
