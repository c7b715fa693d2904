/*
 * Builds the frameless information box: a picture drawn in code across the top, the program name,
 * a clickable release line and three links whose addresses come from build-time macros. Each link
 * is a LabelCliccabile that emits clicked on a left-button release, and the box connects each one
 * to a handler that shows the release text or opens the address. A label emits clicked even when
 * its address is empty, so each handler checks the address itself.
 */
#include "app/TfrmAbout.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

#include "core/Sinks.h"
#include "platform/Shell.h"
#include "platform/WindowPlacement.h"
#include "model/DataHeader.h"
#include "model/ReleaseVersion.h"

std::string TestoVersione() {
    // sizeof(void*) * 8 gives the pointer width of this build: 64 on a 64-bit build, 32 on a
    // 32-bit one.
    return "vers. " + VersioneDaData() + "  [" + std::to_string(sizeof(void*) * 8) + " bit]";
}

std::string TestoRelease() {
    return "release file: " + std::to_string(GetDataVersioneFile()) +
           " * release software: " + std::to_string(DataVersioneProgramma);
}

#ifndef ZORQ_SITO_WEB
// Each address defaults to an empty text when the build does not define it, which makes its link
// inactive.
#define ZORQ_SITO_WEB ""
#endif
#ifndef ZORQ_EMAIL
#define ZORQ_EMAIL ""
#endif
#ifndef ZORQ_PAGINA_AGGIORNAMENTI
#define ZORQ_PAGINA_AGGIORNAMENTI ""
#endif

CollegamentiAbout CollegamentiProgramma() { return {ZORQ_SITO_WEB, ZORQ_EMAIL, ZORQ_PAGINA_AGGIORNAMENTI}; }

void LabelCliccabile::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    // The base handler runs first so QLabel keeps its own behaviour; clicked is emitted only for
    // the left button and only when the release falls inside the label, so pressing and then
    // moving off cancels the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

namespace {
// The picture across the top: a sky over a layered soil section with a footing
// and a pile.
QPixmap Immagine(int w, int h) {
    QPixmap pm(w, h);
    // Filled transparent first so any area the painting leaves bare holds no uninitialised pixels.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // For the 477 by 282 picture the ground line is at 282 * 11 / 20 = 155, leaving 127 pixels of
    // soil.
    const int ground = h * 11 / 20;
    QLinearGradient sky(0, 0, 0, ground);
    sky.setColorAt(0, QColor(0xC8, 0xDC, 0xF0));
    sky.setColorAt(1, QColor(0xEB, 0xEB, 0xEB));
    p.fillRect(0, 0, w, ground, sky);
    const QColor strati[] = {QColor(0xC9, 0xA8, 0x6A), QColor(0xB0, 0x8D, 0x57), QColor(0x8F, 0x7A, 0x5E),
                             QColor(0x7A, 0x6A, 0x58)};
    int y = ground;
    // Each layer's path runs from its wavy top down to the bottom edge, and each later layer
    // paints over the lower part of the one before; with 127 pixels of soil the step is 127 / 4 +
    // 1 = 32, so the tops fall at 155, 187, 219 and 251.
    const int spessore = (h - ground) / 4 + 1;
    for (const QColor& c : strati) {
        QPainterPath onda;
        onda.moveTo(0, y);
        // The two control points, 6 pixels above and below the line, bend each boundary into a
        // gentle S from the left edge to the right.
        onda.cubicTo(w / 3.0, y - 6, 2 * w / 3.0, y + 6, w, y);
        onda.lineTo(w, h);
        onda.lineTo(0, h);
        onda.closeSubpath();
        p.fillPath(onda, c);
        y += spessore;
    }
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    p.setBrush(QColor(0xA0, 0xA0, 0xA0));
    // For a width of 477 the footing starts at x = 188 and the pile cap at x = 357; the pile runs
    // from 6 pixels below the ground line to 14 pixels above the bottom.
    const int plinto = w / 2 - 50, palo = 3 * w / 4;
    p.drawRect(plinto, ground - 10, 90, 22);              // footing
    p.drawRect(plinto + 35, ground - 45, 20, 35);         // column
    p.drawRect(palo, ground - 12, 80, 18);                // pile cap
    p.drawRect(palo + 32, ground + 6, 16, h - ground - 20);  // pile
    return pm;
}
}  // namespace

namespace {
// A link of the box: blue with the hand cursor when it has an address,
// plain grey text that does nothing without one.
LabelCliccabile* Collegamento(QWidget* parent, const QString& testo, bool attivo, const QRect& posto) {
    // The label is a child of parent, which deletes it; an inactive one still emits clicked, and
    // only the handlers ignore it.
    auto* l = new LabelCliccabile(testo, parent);
    QFont f("Arial");
    f.setPixelSize(13);
    l->setFont(f);
    l->setStyleSheet(attivo ? "color: blue; background: transparent;" : "color: #505050; background: transparent;");
    if (attivo) l->setCursor(Qt::PointingHandCursor);
    l->setGeometry(posto);
    return l;
}
}  // namespace

TfrmAbout::TfrmAbout(QWidget* owner, const CollegamentiAbout& collegamenti)
    : QDialog(owner), collegamenti_(collegamenti) {
    setWindowTitle("Informazioni");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The picture is 282 pixels high, which leaves a 25-pixel band at the bottom for the two
    // address links and the close button.
    setFixedSize(477, 307);
    // Centred on the screen, not on the window it opens over (at the first
    // paint the main window may not be maximised yet).
    CentraSu(this, nullptr);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xEB, 0xEB, 0xEB));
    setPalette(pal);

    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, 477, 282);
    Image1->setPixmap(Immagine(477, 282));

    Label2 = new QLabel("ZORQ 16.0", this);
    QFont f2("Georgia");
    f2.setPixelSize(40);
    f2.setBold(true);
    Label2->setFont(f2);
    Label2->setStyleSheet("color: red; background: transparent;");
    Label2->setGeometry(24, 14, 430, 52);

    Label3 = new QLabel("Progettazione geotecnica delle fondazioni", this);
    QFont f3("Georgia");
    f3.setPixelSize(19);
    Label3->setFont(f3);
    Label3->setStyleSheet("background: transparent;");
    Label3->setGeometry(26, 68, 430, 28);

    Label9 = new LabelCliccabile(QString::fromStdString(TestoVersione()), this);
    QFont f9("Verdana");
    f9.setPixelSize(13);
    f9.setBold(true);
    Label9->setFont(f9);
    Label9->setStyleSheet("color: blue; background: transparent;");
    Label9->setGeometry(26, 100, 300, 20);
    Label9->setCursor(Qt::PointingHandCursor);
    connect(Label9, &LabelCliccabile::clicked, this, &TfrmAbout::Label9Click);

    // The links on the band below the picture.
    const CollegamentiAbout& c = collegamenti_;
    Label5 = Collegamento(this, c.sitoWeb.empty() ? QStringLiteral("Sito web") : QString::fromStdString(c.sitoWeb),
                          !c.sitoWeb.empty(), QRect(8, 286, 180, 18));
    Label6 = Collegamento(this, c.email.empty() ? QStringLiteral("Posta elettronica") : QString::fromStdString(c.email),
                          !c.email.empty(), QRect(190, 286, 190, 18));
    // Unlike the other two links, this one sits over the picture under the release line and always
    // shows the same text.
    Label4 = Collegamento(this, "Controlla aggiornamenti", !c.aggiornamenti.empty(), QRect(26, 124, 220, 18));
    connect(Label5, &LabelCliccabile::clicked, this, &TfrmAbout::Label5Click);
    connect(Label6, &LabelCliccabile::clicked, this, &TfrmAbout::Label6Click);
    connect(Label4, &LabelCliccabile::clicked, this, &TfrmAbout::Label4Click);

    Button1 = new QPushButton("&Chiudi", this);
    Button1->setGeometry(477 - 90, 307 - 23, 84, 21);
    // As the default button it is pressed by Enter.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
}

void TfrmAbout::Label9Click() { MessageBoxAppOk(TestoRelease()); }

void TfrmAbout::Label5Click() {
    if (!collegamenti_.sitoWeb.empty()) ApriDocumento(collegamenti_.sitoWeb);
}

void TfrmAbout::Label6Click() {
    if (!collegamenti_.email.empty()) InviaMail(collegamenti_.email);
}

void TfrmAbout::Label4Click() {
    if (!collegamenti_.aggiornamenti.empty()) ApriDocumento(collegamenti_.aggiornamenti);
}
