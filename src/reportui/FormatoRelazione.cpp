// "Formato relazione": fonts, colours and alignments of the report styles.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/RadioG.h"
#include "platform/FileDialogs.h"
#include "reportui/DialoghiRelazione.h"

// The box frame shows the edge of the swatch, and background auto-fill makes the palette's Window
// colour paint it. The pointing cursor marks it as clickable.
CasellaColore::CasellaColore(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setMinimumSize(60, 22);
    setCursor(Qt::PointingHandCursor);
}

// COLORREF keeps red in the low byte, then green, then blue. So 0x0000FF paints pure red and
// 0xFF0000 pure blue. colore_ holds the raw value for later reads.
void CasellaColore::SetColore(COLORREF c) {
    colore_ = c;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    setPalette(pal);
    update();
}

void CasellaColore::mousePressEvent(QMouseEvent* e) {
    // Only the left button counts as a click, and every press still goes on to QFrame.
    if (e->button() == Qt::LeftButton) Click();
    QFrame::mousePressEvent(e);
}

namespace {
// The font of the program's font dialog, which fills a style never set.
constexpr const char* FaceDialogo = "Tahoma";
// The point size that goes with FaceDialogo when a style's font height is zero.
constexpr int PuntiDialogo = 8;
}  // namespace

TfrmFRel::TfrmFRel(QWidget* owner, cOpzFormato& stili)
    : TDialogoModale(owner, "Formato relazione", -1), stili_(stili), trovato_(stili) {
    // Styles never set in this run of the program take their defaults.
    stili_.SetDefaultsIfUnset(FaceDialogo, 0);
    // A font height of zero marks a style with no font yet. It gets the dialog face at 8 points,
    // normal weight, and keeps its own text and background colours.
    for (int s : StiliFont)
        if (stili_.stili[s].logFont.lfHeight == 0)
            SetStyleFont(stili_.stili[s], FaceDialogo, 0, PuntiDialogo, fsNormale, stili_.stili[s].coloreTesto,
                         stili_.stili[s].coloreSfondo);

    auto* v = new QVBoxLayout(this);
    pagine = new QTabWidget(this);
    v->addWidget(pagine);

    // indice selects the slot in campione and btFont, and through StiliFont the style that slot
    // shows. The style is captured by value, so each button opens the font of its own style. No
    // auto-default means Enter does not press a font button.
    auto riga = [this](QGridLayout* g, int row, const QString& caption, int indice) {
        g->addWidget(new QLabel(caption), row, 0);
        campione[indice] = new QLabel(this);
        campione[indice]->setMinimumWidth(230);
        campione[indice]->setFrameShape(QFrame::StyledPanel);
        campione[indice]->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        g->addWidget(campione[indice], row, 1);
        btFont[indice] = new QPushButton("Font ...", this);
        btFont[indice]->setAutoDefault(false);
        const int stile = StiliFont[indice];
        connect(btFont[indice], &QPushButton::clicked, this, [this, stile] { ChooseFont(stile); });
        g->addWidget(btFont[indice], row, 2);
    };
    // k is the slot in allineamento and stile is the style whose allineamento field the radio
    // group edits directly.
    auto allinea = [this](QGridLayout* g, int row, int k, int stile) {
        allineamento[k] = new TRadioG("Allineamento", this);
        allineamento[k]->SetItems({"Giustificato", "Sinistra", "Centrato", "Destra"});
        allineamento[k]->SetVar(&stili_.stili[stile].allineamento);
        g->addWidget(allineamento[k], row, 3);
    };
    // k is the slot in colore. ChooseColour finds the swatch again as stile - 16, so k must equal
    // stile - 16.
    auto cassetta = [this](QGridLayout* g, int row, int col, int k, int stile, const QString& caption) {
        auto* box = new QGroupBox(caption, this);
        auto* l = new QVBoxLayout(box);
        colore[k] = new CasellaColore(box);
        colore[k]->SetColore(stili_.stili[stile].coloreSfondo);
        colore[k]->OnClick = [this, stile] { ChooseColour(stile); };
        l->addWidget(colore[k]);
        g->addWidget(box, row, col);
    };

    // "Contenuti"
    auto* contenuti = new QWidget;
    auto* g1 = new QGridLayout(contenuti);
    riga(g1, 0, "Titolo:", 0);
    allinea(g1, 0, 0, 0);
    riga(g1, 1, "Paragrafo:", 1);
    allinea(g1, 1, 1, 1);
    riga(g1, 2, "Sottoparagrafo:", 2);
    allinea(g1, 2, 2, 2);
    riga(g1, 3, "Simbologia:", 3);
    riga(g1, 4, "Corpo del testo:", 4);
    // The body-text row shows the font of slot 4, but its alignment group (slot 3) edits style 14.
    allinea(g1, 4, 3, 14);
    pagine->addTab(contenuti, "Contenuti");

    // "Tabella"
    auto* tabella = new QWidget;
    auto* g2 = new QGridLayout(tabella);
    riga(g2, 0, "Testata:", 5);
    // Swatches 0 to 3 bind styles 16 to 19, which keeps stile - 16 equal to the swatch slot.
    cassetta(g2, 0, 3, 0, 16, "Colore di sfondo");
    riga(g2, 1, "Unità di misura:", 6);
    cassetta(g2, 1, 3, 1, 17, "Colore di sfondo");
    riga(g2, 2, "Corpo del testo:", 7);
    cassetta(g2, 2, 3, 2, 18, "Colore di sfondo");
    cassetta(g2, 3, 1, 3, 19, "Colore bordi tabella");
    formatoColonne = new TRadioG(" Formato stampa per colonne ", this);
    formatoColonne->SetItems({"Tabulazioni", "Tabelle"});
    formatoColonne->SetVar(&stili_.formatoColonne);
    g2->addWidget(formatoColonne, 3, 2, 1, 2);
    // The empty stretching row 4 keeps the rows above packed at the top of the page.
    g2->setRowStretch(4, 1);
    pagine->addTab(tabella, "Tabella");

    // "Altro"
    auto* altro = new QWidget;
    auto* g3 = new QGridLayout(altro);
    riga(g3, 0, "Verifiche non soddisfatte:", 8);
    g3->setRowStretch(1, 1);
    pagine->addTab(altro, "Altro");

    // The help button is placed at position 1 among the dialog buttons, and no handler is
    // connected to it.
    QHBoxLayout* pulsanti = Pulsanti();
    // "Help" has nothing to show for this dialog.
    auto* help = new QPushButton("Help", this);
    help->setAutoDefault(false);
    pulsanti->insertWidget(1, help);
    v->addLayout(pulsanti);
    // Every sample label exists only after all the riga calls, so the samples are filled last.
    RefreshSamples();
}

// The face, then the weight and slant, the decorations and the point size. For example, Tahoma at
// weight 700 with lfItalic set and height for 8 points gives "Tahoma - Grassetto corsivo - 8". Any
// weight from 700 up counts as bold.
QString TfrmFRel::FontDescription(const LogFont& font) {
    QString s = QString::fromStdString(font.FaceName());
    const bool grassetto = font.lfWeight >= 700, corsivo = font.lfItalic != 0;
    if (grassetto && corsivo)
        s += " - Grassetto corsivo";
    else if (grassetto)
        s += " - Grassetto";
    else if (corsivo)
        s += " - Corsivo";
    else
        s += " - Normale";
    if (font.lfUnderline) s += " - Sottolineato";
    if (font.lfStrikeOut) s += " - Barrato";
    s += " - " + QString::number(PointsFromHeight(font.lfHeight));
    return s;
}

void TfrmFRel::RefreshSamples() {
    for (size_t i = 0; i < StiliFont.size(); ++i)
        campione[i]->setText(FontDescription(stili_.stili[StiliFont[i]].logFont));
}

// The style's LogFont and text colour are turned into a QzFont for the picker. Only an accepted
// pick writes back, and the text colour changes together with the font.
void TfrmFRel::ChooseFont(int stile) {
    STILE_RELAZIONE& s = stili_.stili[stile];
    const LogFont& lf = s.logFont;
    QzFont font;
    font.name = lf.FaceName();
    font.height = lf.lfHeight;
    font.style = (lf.lfWeight >= 700 ? fsBold : 0) | (lf.lfItalic ? fsItalic : 0) |
                 (lf.lfUnderline ? fsUnderline : 0) | (lf.lfStrikeOut ? fsStrikeOut : 0);
    font.color = s.coloreTesto;
    font.charset = lf.lfCharSet;
    if (Dialoghi().ScegliFont(this, font)) {
        // The chosen font, upright; the style keeps its character set and pitch.
        LogFont scelto = lf;
        scelto.SetFaceName(font.name);
        // A height of zero from the picker keeps the old height.
        if (font.height != 0) scelto.lfHeight = font.height;
        scelto.lfWidth = 0;
        scelto.lfEscapement = 0;
        scelto.lfOrientation = 0;
        // The weight is reduced to 700 or 400, so a stored 600 becomes 400 after any accepted pick
        // without bold.
        scelto.lfWeight = (font.style & fsBold) ? 700 : 400;
        scelto.lfItalic = (font.style & fsItalic) ? 1 : 0;
        scelto.lfUnderline = (font.style & fsUnderline) ? 1 : 0;
        scelto.lfStrikeOut = (font.style & fsStrikeOut) ? 1 : 0;
        s.logFont = scelto;
        s.coloreTesto = font.color;
    }
    // The samples are redrawn whether or not the pick was accepted.
    RefreshSamples();
}

void TfrmFRel::ChooseColour(int stile) {
    TColor c = stili_.stili[stile].coloreSfondo;
    if (!Dialoghi().ScegliColore(this, c)) return;
    stili_.stili[stile].coloreSfondo = c;
    // Styles 16 to 19 map to swatches 0 to 3; style 18, for instance, repaints colore[2].
    colore[static_cast<size_t>(stile - 16)]->SetColore(c);
}

void TfrmFRel::done(int r) {
    // "Annulla" and the close box: the styles as the dialog found them.
    if (r == QDialog::Rejected) stili_ = trovato_;
    TDialogoModale::done(r);
}
