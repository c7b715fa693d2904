#pragma once
// The report dialogs: the report format ("Formato relazione", the twenty
// report styles), the pile report ("Genera relazione di calcolo" in the pile
// mode) and the report of shallow foundations and of the embankment, with
// their small option dialogs (pile results, combinations, foundations,
// settlement tables, design charts) and the stress output options.
//
// Every dialog edits its records in place and puts back what it found when
// it ends with "Annulla" or the close box. "Genera" writes the report into
// the "_relazione" folder of the project, tells the user where, and opens it
// with the desktop's program for RTF documents.
#include <QFrame>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DialogBase.h"
#include "model/ReportOptions.h"
#include "report/OpzFormato.h"
#include "core/Sinks.h"
#include "report/RelazioneProgetto.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QzGrid;
class TQzCheck;
class TQzEdit;
class TRadioG;
struct Progetto;

// ---- report format -----------------------------------------------------------

// A colour box: a framed panel that opens the colour dialog when clicked.
class CasellaColore : public QFrame {
    Q_OBJECT
public:
    explicit CasellaColore(QWidget* parent = nullptr);
    void SetColore(COLORREF c);
    COLORREF Colore() const { return colore_; }
    std::function<void()> OnClick;
    void Click() {
        if (OnClick) OnClick();
    }

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    COLORREF colore_ = 0;
};

class TfrmFRel : public TDialogoModale {
    Q_OBJECT
public:
    // The styles edited, in this order, by the nine "Font ..." buttons.
    static constexpr std::array<int, 9> StiliFont{0, 1, 2, 15, 14, 16, 17, 18, 19};

    TfrmFRel(QWidget* owner, cOpzFormato& stili = OpzFormato);

    // "Font ..." of the style (the index of StiliFont gives the button).
    void ChooseFont(int stile);
    // A colour box of the backgrounds of styles 16, 17, 18 and 19.
    void ChooseColour(int stile);
    void RefreshSamples();
    // "Tahoma - Grassetto - 10".
    static QString FontDescription(const LogFont& font);

    std::array<QPushButton*, 9> btFont{};
    std::array<QLabel*, 9> campione{};           // sample labels, in the order of StiliFont
    std::array<TRadioG*, 4> allineamento{};     // styles 0, 1, 2, 14
    std::array<CasellaColore*, 4> colore{};     // backgrounds of styles 16, 17, 18, 19
    TRadioG* formatoColonne = nullptr;
    QTabWidget* pagine = nullptr;

protected:
    void done(int r) override;

private:
    cOpzFormato& stili_;
    cOpzFormato trovato_;  // what the dialog found, for "Annulla"
};

// ---- small option dialogs ----------------------------------------------------

// "Risultati pali": the twelve result output options (working copy).
class TfrmRelOpzPali : public TDialogoModale {
    Q_OBJECT
public:
    TfrmRelOpzPali(QWidget* owner, int32_t* opzioni);
    std::array<TRadioG*, 3> sezioni{};
    std::array<TQzEdit*, 3> ogni{};
    std::array<TQzCheck*, 6> tipi{};
};

// The list of calculation combinations or of foundations to print:
// "Tutte" prints all, "Seleziona" the ticked lines.
class TfrmRelElenco : public TDialogoModale {
    Q_OBJECT
public:
    // target: the switches written on "Accetta" (resized to `righe`).
    TfrmRelElenco(QWidget* owner, const QString& caption, const QString& gruppo, const QString& riga, int righe,
                  std::optional<std::vector<int32_t>>* target);
    QListWidget* lista = nullptr;
    TRadioG* scelta = nullptr;
    void RadioGroup2Click();

protected:
    void done(int r) override;

private:
    int32_t modo_ = 0;
    int righe_;
    std::optional<std::vector<int32_t>>* target_;
};

// "Combinazioni": the combinations list of the report of the foundation mode.
class TfrmRelOpzComb : public TfrmRelElenco {
    Q_OBJECT
public:
    TfrmRelOpzComb(QWidget* owner, Progetto& p);
};

// "Fondazioni": the foundations of the shallow report.
class TfrmRelEleFond : public TfrmRelElenco {
    Q_OBJECT
public:
    TfrmRelEleFond(QWidget* owner, Progetto& p);
};

// "Opzioni cedimenti": the four settlement parts (working copy).
class TfrmRelOpzCed : public TDialogoModale {
    Q_OBJECT
public:
    TfrmRelOpzCed(QWidget* owner, int32_t* parti, int nFondazioni);
    std::array<TQzCheck*, 4> parte{};
};

// "Abachi": the six design charts (working copy).
class TfrmRelOpzAbachi : public TDialogoModale {
    Q_OBJECT
public:
    TfrmRelOpzAbachi(QWidget* owner, int32_t* abachi, bool portanza, bool cedimenti);
    std::array<TQzCheck*, 6> abaco{};
};

// ---- stress output options -----------------------------------------------------

class TfrmRelOpzTensioni : public TDialogoModale {
    Q_OBJECT
public:
    TfrmRelOpzTensioni(QWidget* owner, Progetto& p);

    static constexpr int Famiglie = cRelFond::NumTabelle;

    // The five families: X-X, Y-Y, vertical, plane X-Z, plane Y-Z.
    std::array<TQzCheck*, Famiglie> famiglia{};
    std::array<QzGrid*, Famiglie> griglia{};
    std::array<QPushButton*, Famiglie> btAggiungi{}, btElimina{};
    QTabWidget* pagine = nullptr;
    // The smallest depth Z of a line along X or Y.
    double Zmin() const { return zmin_; }

    void QzCheck1Click();
    void AddStressRow(int k);
    void DeleteStressRow(int k);
    void RefreshStressGrid(int k);
    void Abilita();

protected:
    void done(int r) override;

private:
    void SetupGrid(int k);
    Progetto& p_;
    cRelFond trovato_;
    double zmin_ = 0;
};

// ---- the report dialogs ----------------------------------------------------------

// What the two report dialogs share: the language, the folder, the file name,
// "Genera", "Annulla" putting back what was found.
class TfrmGenRel : public TDialogoModale {
    Q_OBJECT
public:
    TQzEdit* edNomeFile = nullptr;
    QPlainTextEdit* memoCartella = nullptr;
    TRadioG* lingua = nullptr;  // 0 "Italiano", 1 "Inglese"
    QPushButton* btGenera = nullptr;

    void btGenClick();
    // The outcome of the last "Genera" (none before).
    std::optional<RisultatoRelazione> esito;
    std::string percorso;  // the report path of the last "Genera"

protected:
    TfrmGenRel(QWidget* owner, Progetto& p, std::string cartella, int helpContext);
    // The rows shared by both dialogs: language, folder and name; then the buttons.
    void Finale(QLayout* layout, FixedText<255>& nome);
    TQzCheck* Casella(QWidget* parent, QLayout* layout, const QString& caption, int32_t* var, bool enabled);
    // The saved options: equal when nothing the user changed would reach the file.
    virtual std::vector<uint8_t> Immagine() const = 0;
    virtual void Ripristina() = 0;
    virtual void Chiusura() = 0;
    void done(int r) override;

    Progetto& p_;
    std::string cartella_;
    int32_t lingua_ = 0;
    std::vector<uint8_t> trovato_;
};

class TfrmGenRelPalo : public TfrmGenRel {
    Q_OBJECT
public:
    TfrmGenRelPalo(QWidget* owner, Progetto& p, const std::string& cartellaProgetto);

    // The 21 chapter boxes by their field of cRelPalo.
    TQzCheck* Check(cRelPalo::Flag f) const { return checks_[f]; }
    QPushButton* btOpzioniRisultati = nullptr;
    QPushButton* btElencoCombinazioni = nullptr;
    void Button1Click();  // "Opzioni risultati pali"
    void Button4Click();  // "Elenco combinazioni"

protected:
    std::vector<uint8_t> Immagine() const override;
    void Ripristina() override;
    void Chiusura() override;

private:
    std::array<TQzCheck*, cRelPalo::NumFlag> checks_{};
    cRelPalo copia_;
};

class TfrmGenRelSup : public TfrmGenRel {
    Q_OBJECT
public:
    TfrmGenRelSup(QWidget* owner, Progetto& p, const std::string& cartellaProgetto);

    // The chapter boxes by their field of cRelFond (null for fields without one).
    TQzCheck* Check(cRelFond::Flag f) const { return checks_[f]; }
    QPushButton* btElencoFondazioni = nullptr;
    QPushButton* btElencoCombinazioni = nullptr;
    QPushButton* btOpzioniCedimenti = nullptr;
    QPushButton* btOpzioniTensioni = nullptr;
    QPushButton* btOpzioniAbachi = nullptr;
    void Button1Click();  // "Elenco fondazioni"
    void Button4Click();  // "Elenco combinazioni"
    void Button5Click();  // "Opzioni tensioni"
    void Button6Click();  // "Opzioni abachi"
    void Button7Click();  // "Opzioni cedimenti"
    void AbilitaOpzioni();

protected:
    std::vector<uint8_t> Immagine() const override;
    void Ripristina() override;
    void Chiusura() override;

private:
    std::array<TQzCheck*, cRelFond::NumFlag> checks_{};
    cRelFond copia_;
    bool analisi_ = false;
};

// The stop window of a report, installed as the stop sink while the report
// is written. The chapters that compute while they are written show their
// own stop window ("Calcolo tensioni") and close it: inside a report that
// only changes the caption of the report's window, and neither closes it nor
// clears a stop the user asked for. A stop left over from an earlier
// computation is cleared when the report starts.
class StopRelazione : public StopSink {
public:
    explicit StopRelazione(const std::string& caption);
    ~StopRelazione() override;
    StopRelazione(const StopRelazione&) = delete;
    StopRelazione& operator=(const StopRelazione&) = delete;

    void Show(const std::string& caption) override;
    void SetCaption(const std::string& caption) override;
    int Poll() override;
    void Close() override;
    void Azzera() override;

private:
    std::string caption_;
    StopSink* previous_ = nullptr;
    StopSink* esterno_ = nullptr;
    std::unique_ptr<StopSink> qt_ = NuovoStopFinestra();
    static std::unique_ptr<StopSink> NuovoStopFinestra();
};

// Writes the report of the project's mode into `cartellaProgetto`/_relazione
// under the stop window, tells the user the outcome and opens a written
// report; `percorso` receives the path.
RisultatoRelazione GeneraRelazioneUtente(Progetto& p, const std::string& cartellaProgetto, bool english,
                                         std::string* percorso = nullptr);

// The commands: "Genera relazione" (the pile reinforcement check first in
// the pile mode, then the dialog of the mode) and "Formato relazione".
void ComandoGeneraRelazione(QWidget* owner, Progetto& p, const std::string& cartellaProgetto);
void ComandoFormatoRelazione(QWidget* owner, cOpzFormato& stili = OpzFormato);
