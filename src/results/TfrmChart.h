#pragma once
// "Diagramma": the stay-on-top chart window of the pile charts. Three
// process-wide instances: the M-N interaction domain (frmChartD), the
// moment-curvature diagram (frmChartMC) and the load-settlement curves
// (frmChartCC). The callers clear the window, configure it for its instance,
// add the point lists and show it; the window computes nothing.
#include <QDialog>
#include <QColor>
#include <QPointF>
#include <QString>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/DrawDevice.h"
#include "core/Point.h"

class QChart;
class QChartView;
class QXYSeries;
class QValueAxis;
class QLogValueAxis;
class QLabel;
class QWidget;
class QRadioButton;
class QPushButton;
class QMenu;
class QAction;
class QPagedPaintDevice;

class TfrmChart : public QDialog {
public:
    static constexpr int NumeroSerie = 6;

    explicit TfrmChart(QWidget* owner);
    ~TfrmChart() override;

    void Imposta();
    void Svuota();
    void SetSerieVisibile(int indice, bool attiva);
    // colore null: the series' own colour.
    void AddPunto(int indice, const TColor* colore, double x, double y);
    void AddPunti(const LPointR& lista, int indice);
    void SetCurve(const LPointR& curvaOrizzontale, const LPointR& curvaVerticale, const LPointR& puntiOrizzontale,
                  const LPointR& puntiVerticale);
    void RiempiSerie(int indice);
    void ShowPuntoLavoro();
    // The load axis logarithmic or linear. On a logarithmic axis the points
    // of zero or negative load stay out of their series (the axis starts at
    // the smallest positive load, rounded down to a decade); back on the
    // linear axis every point is shown again.
    void SetScalaLogaritmica(bool attiva);
    void SetTitoloGrafico(const QString& titolo);
    bool ScalaLogaritmica() const { return logaritmica_; }

    // Handlers.
    void RadioGroup1Click(int indice);
    // A click on point (x, y) of a series at the mouse position.
    void Chart1ClickSeries(QPointF punto, QPoint mouse);
    void Valorinumerici1Click();
    // "Esporta pdf diagramma": the chart printed on one page through the
    // platform's print dialog, on a printer or into a PDF file. False when
    // cancelled; a print that fails is reported.
    bool Stampa1Click();
    void Evidenziapunti1Click();
    void PopupMenu1Popup();

    // What the window shows.
    QString TitoloGrafico() const;
    QString TitoloAsse(bool verticale) const;
    QString FormatoAsse(bool verticale) const;
    // Bottom and top of the load axis shown.
    std::pair<double, double> LimitiAsseCarichi() const;
    QString TitoloSerie(int indice) const;
    bool SerieAttiva(int indice) const;
    bool EtichettePunti(int indice) const;
    int NumeroPunti(int indice) const;
    QPointF Punto(int indice, int i) const;
    // The colour point i of series `indice` is drawn in.
    QColor ColorePunto(int indice, int i) const;
    QString PuntoLavoro() const;
    QString Lettura() const;
    bool LetturaVisibile() const;
    bool PannelloVisibile() const;
    int Verticale() const { return verticale; }
    int EvidenziaPunti() const { return evidenziaPunti; }
    QAction* Azione(const char* testo) const;
    // The chart on one page of a PDF file.
    bool EsportaPdf(const std::string& percorso);
    // The chart on one page of a printer or PDF writer, inside margins of 15
    // per cent left and right and 20 per cent top and bottom.
    bool StampaSu(QPagedPaintDevice& pagina);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // Clears the process-wide instance that names this window.
    void Dimentica();
    void Aggiungi(int indice, double x, double y, const TColor* colore = nullptr);
    // Series `indice` shows again the points it holds that the load axis can
    // draw, each in its own colour.
    void Mostra(int indice);
    void AdattaAssi();

    QChart* chart_ = nullptr;
    QChartView* Chart1 = nullptr;
    std::array<QXYSeries*, NumeroSerie> serie_{};
    // Every point given to each series, in the series' order, with the
    // colour of a point added in its own; the series shows those the load
    // axis can draw.
    struct PuntoSerie {
        QPointF p;
        bool colorato = false;
        TColor colore{};
    };
    std::array<std::vector<PuntoSerie>, NumeroSerie> punti_{};
    std::array<TColor, NumeroSerie> coloreSerie_{};
    std::array<bool, NumeroSerie> ordinaY_{};
    std::array<bool, NumeroSerie> senzaLegenda_{};
    QValueAxis* asseX_ = nullptr;
    QValueAxis* asseY_ = nullptr;
    QLogValueAxis* asseLog_ = nullptr;
    bool logaritmica_ = false;
    QLabel* Label1 = nullptr;
    QWidget* Panel1 = nullptr;
    QRadioButton* orizzontale_ = nullptr;
    QRadioButton* verticale_ = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Interroga1 = nullptr;
    QAction* Valorinumerici1 = nullptr;
    QAction* Evidenziapunti1 = nullptr;
    QAction* Stampa1 = nullptr;

    LPointR curvaOrizzontale, curvaVerticale, puntiOrizzontale, puntiVerticale;
    int verticale = 0;
    int evidenziaPunti = 1;
};

// The three process-wide instances; each window clears its own when it closes.
TfrmChart*& frmChartD();
TfrmChart*& frmChartMC();
TfrmChart*& frmChartCC();
