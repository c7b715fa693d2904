/*
 * Shows a seismic site's place, coordinates, type of work, use class and both lives as
 * mouse-selectable labels in a form. The values are copied once at construction, so later changes
 * to the site do not appear. The window deletes itself on close and records itself in
 * frmLocalitaSisma. The destructor clears that pointer only if it still points here, so a newer
 * window keeps its entry.
 */
#include "app/TfrmLocalitaSisma.h"

#include <QFormLayout>
#include <QLabel>

#include "core/DisplayNumber.h"
#include "model/SeismicSite.h"

TfrmLocalitaSisma* frmLocalitaSisma = nullptr;

TfrmLocalitaSisma::TfrmLocalitaSisma(QWidget* owner, const cKorbata& sito) : QDialog(owner) {
    setWindowTitle("Dettagli");
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto* form = new QFormLayout(this);
    // Each row is a framed, selectable label, at least 220 pixels wide.
    auto valore = [this, form](const char* etichetta, const std::string& testo) {
        auto* l = new QLabel(QString::fromStdString(testo), this);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(220);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(etichetta, l);
        return l;
    };
    lbComune = valore("Comune", sito.comune.Str());
    lbProvincia = valore("Provincia", sito.provincia.Str());
    lbRegione = valore("Regione", sito.regione.Str());
    // Coordinates are shown with six decimals.
    lbLatitudine = valore("Latitudine", FormatFixedDisplay(sito.latitudine, 6));
    lbLongitudine = valore("Longitudine", FormatFixedDisplay(sito.longitudine, 6));
    lbTipoOpera = valore("Tipo di Opera", TestoTipoOpera(sito.tipoOpera));
    lbClasseUso = valore("Classe d'Uso", TestoClasseUso(sito.classeUso));
    lbVitaNominale = valore("Vita Nominale", std::to_string(sito.vitaNominale) + " anni");
    lbVitaRiferimento = valore("Vita di Riferimento", std::to_string(sito.vitaRiferimento) + " anni");
    frmLocalitaSisma = this;
}

TfrmLocalitaSisma::~TfrmLocalitaSisma() {
    if (frmLocalitaSisma == this) frmLocalitaSisma = nullptr;
}
