#pragma once
// The stratigraphy: the modeless window TfrmStratigrafia ("Stratigrafia")
// with the three borehole columns and one row per layer, the layer details
// dialog TfrmDettagliStrato ("Dettagli strato", pile projects) and the
// water-table dialog TfrmFalda ("Definizione Falda"); the checks of the
// column positions and of the layer bottoms, and the operations that keep
// every per-layer list in step.
#include <QPushButton>
#include <array>

#include "core/Point.h"

#include "dialogs/DialogBase.h"
#include "model/BoreholeColumn.h"

class QzGrid;
class QLabel;
class TQzCheck;
struct Progetto;
struct STRATO;

// Column 3 less than 0.01 m from the line through columns 1 and 2.
bool VerticaliAllineate(const ColonneStrati& colonne);
// Another column at exactly the same (x, y) as column c.
bool ColonnaCoincidente(const ColonneStrati& colonne, int c);
// The bottoms of layer i between those of the layers above and below at
// every column (equal values pass); false with the failing column (0..2).
bool ControllaQuoteStrato(const ColonneStrati& colonne, int n, int i, int& colonna);

// Adds a layer 2 m below the last (the first at -2.0), its soil taking the
// soils in turn. Refused, with a message, while the project has no soil.
bool AggiungiStrato(Progetto& p);
// Inserts before layer i a copy of it halfway up (the first: halfway between
// the ground and its bottom). Without layers it adds one.
bool InserisciStrato(Progetto& p, int i);
// Deletes layer i; nothing when there is at most one layer.
bool EliminaStrato(Progetto& p, int i);

class TPannelloTerreno;

// The message of a layer bottom put back because it left the order of the
// layers at its column.
extern const char* const MsgQuotaStrato;

class TfrmStratigrafia : public TFinestraTabella {
    Q_OBJECT
public:
    TfrmStratigrafia(QWidget* owner, Progetto& p);

    std::array<TQzEdit*, 6> QzEdit{};  // X and Y of the columns 1, 2, 3
    QzGrid* QzGrid1 = nullptr;
    QPushButton* btaggiungi = nullptr;
    QPushButton* btinserisci = nullptr;
    QPushButton* btelimina = nullptr;
    QPushButton* btHelp = nullptr;
    TPannelloTerreno* PanelColor1 = nullptr;

    void btaggiungiClick();
    void btinserisciClick();
    void bteliminaClick();
    // The soil of the current layer in its dialog (double-click on the panel).
    void ModificaTerrenoStrato();
    // The details of the current layer (pile projects).
    void DettagliStrato();
    // The table and the soil panel again (after a soil changed elsewhere).
    void Ricarica();
    // The layer the soil panel shows, -1 for none.
    int StratoCorrente() const;

private:
    void CaricaTabella();
    void EndCellEdit(int col, int row, const QString& testo);
    void ColonnaEnter(int c);
    void ColonnaExit(int c);
    void AggiornaPannello();
    void Dopo(int messaggio);
    Progetto& p_;
    std::array<cPointR, 3> posizioni_{};
};

// The soil of a layer: name in bold, then unit weights, friction and
// cohesion with their symbols.
class TPannelloTerreno : public QWidget {
    Q_OBJECT
public:
    explicit TPannelloTerreno(QWidget* parent = nullptr);
    // null: an empty panel.
    void Mostra(const struct TERRENOBASE* t);
    QString Testo() const { return testo_; }
    std::function<void()> OnDblClick;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    QString nome_, testo_;
    std::vector<std::pair<QString, QString>> righe_;
    TColor colore_ = clWhite;
};

class TfrmDettagliStrato : public TDialogoModale {
    Q_OBJECT
public:
    TfrmDettagliStrato(QWidget* owner, STRATO* s);
    TQzEdit *edSpinta = nullptr, *edWinkler = nullptr, *edSbulbatura = nullptr, *edNspt = nullptr;
    TQzEdit *edKc = nullptr, *edAdesione = nullptr, *edTauLimite = nullptr;
};

// The water table: presence and depth.
class TfrmFalda : public TDialogoModale {
    Q_OBJECT
public:
    TfrmFalda(QWidget* owner, Progetto& p);
    TQzCheck* chkFalda = nullptr;  // "Falda presente"
    TQzEdit* edQuota = nullptr;    // "Quota dal piano campagna"

protected:
    void done(int r) override;

private:
    Progetto& p_;
};

// The command "Falda": the dialog under the caller's copy of the water
// table (presence flag included); 31 when something changed on Accetta.
EsitoDialogo ComandoFalda(QWidget* owner, Progetto& p);
