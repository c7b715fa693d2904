#pragma once
// TfrmMain: the main window. It owns the menu bar, the toolbar with the
// design-code panel and the foundation-mode buttons, the area of the child
// windows with its painted background and the status line; it handles the
// data-changed message, enables its commands by foundation mode and analysis
// flag, and runs the project commands (new, open, save, save as, recent
// files, reading options, general data) and the change of foundation mode.
// Every other command runs through the command table (controls/Commands.h);
// an item whose command is not registered stays disabled.
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QString>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QProgressBar;
class QToolButton;
class QtProgressSink;
class QtMessageSink;
struct Progetto;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(Progetto& progetto, QWidget* parent = nullptr);
    ~TfrmMain() override;

    Progetto& progetto;

    // ---- the window ----
    QWidget* ToolBarMenu = nullptr;
    QLabel* PanelNorm = nullptr;
    QMdiArea* Area = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* Panel2 = nullptr;
    QWidget* Panel3 = nullptr;
    QLabel* LabelM = nullptr;
    QProgressBar* Meter = nullptr;
    QToolButton *btNuovo = nullptr, *btApri = nullptr, *btSalva = nullptr, *btSalvaCome = nullptr,
                *btUnitaMisura = nullptr, *btNorm = nullptr, *btGeomSup = nullptr, *btGeomPalo = nullptr,
                *btMateriali = nullptr, *btTerreni = nullptr, *btStrati = nullptr, *btFalda = nullptr,
                *btCondizioni = nullptr, *btCombinazioni = nullptr, *btOpzAna = nullptr, *btAna = nullptr,
                *btAzzeraAna = nullptr, *btGenRel = nullptr, *btHelp = nullptr, *btGrafica = nullptr,
                *btFndSup = nullptr, *btFndPro = nullptr, *btRileva = nullptr;

    // The menu item of a caption ("Nuovo", "Terreni", ...), null when none.
    QAction* Voce(const QString& caption) const;
    // The menus in order ("&File" ... "&Help").
    const std::vector<QMenu*>& Menu() const { return menu_; }
    // The toolbar buttons in order, with the command each runs.
    struct Bottone {
        QToolButton* bottone;
        QString comando;
    };
    const std::vector<Bottone>& Bottoni() const { return bottoni_; }

    // Runs the command of a menu item or button: the main window's own, or the
    // registered one. Then the enabling pass.
    void Esegui(const QString& caption);

    // ---- settings, title ----
    void ImpostaTitolo();
    // Caption: the title, " - [", the project path, "]"; on screen the path
    // is shortened in its middle when the window is too narrow for it.
    void AggiornaTitolo();
    // The design-code label of PanelNorm (a code outside 0..4 leaves it).
    void AggiornaNormativa();
    // The toolbar gradient: that of GRADIENTE when its flag is set, else the
    // designed one (or the toolbar defaults once the colour dialog ran).
    void ApplicaGradienteToolbar();
    bool PrimoDisegnoFatto() const { return primoDisegno_; }

    // ---- the data-changed message and the enabling pass ----
    void GestisciMessaggio(int bits);
    void Abilita();

    // ---- project commands ----
    // The save question on a modified project: false when the command is to
    // stop (Annulla, or a save that did not happen).
    bool ChiediSalvataggio(const std::string& caption);
    void Nuovo();
    void NuovoLavoro(bool ask);
    void Apri();
    bool ApriLavoro(const std::string& path);
    bool Salva();
    bool SalvaConNome() { return SalvaLavoroCome(true, true); }
    bool SalvaLavoroCome(bool copia, bool ask);
    void FileRecenti();
    void OpzioniLettura();
    void DatiGenerali();

    // ---- foundation mode ----
    void SceltaModo(int modo);
    void Tipologia();
    void CambiaTipologia(int modoPrecedente);

    // Shift + left click: the colours of the window.
    void Colori();
    // Paints the window (its background, toolbar and status line) into an image.
    QImage Immagine();

signals:
    // The window has closed: the program ends.
    void Chiusa();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void CreaMenu();
    void CreaToolbar();
    void CreaStato();
    QAction* AggiungiVoce(QMenu* menu, const QString& caption);
    QToolButton* AggiungiBottone(const QString& nome, const QString& hint, const QString& comando);
    void Separatore();
    void PrimoDisegno();
    void Chiudi();
    bool Proprio(const QString& caption) const;

    QMap<QString, QAction*> voci_;
    std::vector<QMenu*> menu_;
    std::vector<Bottone> bottoni_;
    bool primoDisegno_ = false;
    bool titoloConPercorso_ = false;  // the caption carries the project path
    std::string percorsoDialoghi_;     // the project whose folder the file dialogs were given
    bool gradienteToolbarModificato_ = false;
    bool chiusuraSenzaDomanda_ = false;
    bool chiuso_ = false;
    QtProgressSink* progress_ = nullptr;
    QPointer<QObject> ricevitorePrecedente_;  // gone if it closed first
};
