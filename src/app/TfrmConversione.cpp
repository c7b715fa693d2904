/*
 * Builds the non-modal unit-conversion window, with one tab for each PaginaConversione holding a
 * from group, a to group, a number field and a result panel. Each field is bound to a slot of
 * ValoriConversione. A click on either group or a change of the field calls Aggiorna for that tab,
 * which reads the value and both chosen indices and shows Converti's result through
 * TestoRisultato. The angle tab also shows a slope panel. frmConversione points at the window
 * while it exists, and the window deletes itself on close.
 */
#include "app/TfrmConversione.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/GruppoOpzioni.h"
#include "controls/OpenWindows.h"
#include "controls/QzEdit.h"

// Set at the end of the constructor and cleared by the destructor, so it is null whenever no
// window exists.
TfrmConversione* frmConversione = nullptr;

std::array<double, PC_NUMERO>& ValoriConversione() {
    // Built once on first call with every value 1.0; it outlives the window, so a number typed
    // there is shown again the next time one opens.
    static std::array<double, PC_NUMERO> valori = [] {
        std::array<double, PC_NUMERO> v;
        v.fill(1.0);
        return v;
    }();
    return valori;
}

namespace {

// One tab's layout: the from and to label lists, the column count of each group and the index each
// group starts on.
struct Pagina {
    const char* titolo;
    QStringList da, a;
    int colonne;
    int inizioDa, inizioA;
};

std::array<Pagina, PC_NUMERO> Pagine() {
    const QStringList forze = {"grammi           (g)", "chilogrammi   (Kg)", "tonnellate      (t)",
                               "Newton         (N)",   "kNewton       (kN)", "MNewton      (MN)",
                               "libbre             (lb)", "dina               (dyn)", "Kips               (klb)"};
    const QStringList pressioni = {"Kg/cm  ²", "Kg/m  ²",  "t/cm ²",  "t/m ²",  "N/cm  ²",   "N/m  ²",
                                   "kN/cm  ²", "kN/m  ²",  "MN/cm  ²", "MN/m  ²", "Pa",        "kPa",
                                   "MPa",      "atm",      "lb/ft  ²", "lb/in  ²", "Klb/ft  ²", "dyn/m ²"};
    const QStringList pesi = {"g/cm ³",  "g/m ³",  "Kg/cm ³", "Kg/m ³", "t/cm ³",  "t/m ³",  "N/cm ³",
                              "N/m ³",   "kN/cm ³", "kN/m ³", "MN/cm ³", "MN/m ³", "lb/in ³", "lb/ft ³"};
    const QStringList lungDa = {"millimetri   (mm)", "centimetri (cm)", "metri        (m)", "pollici       (in)",
                                "piedi        (ft)"};
    const QStringList lungA = {"millimetri    (mm)", "centimetri (cm)", "metri         (m)", "pollici        (in)",
                               "piedi         (ft)"};
    const QStringList aree = {"millimetri quadri   (mm ²)", "centimetri quadri (cm ²)", "metri quadri        (m ²)",
                              "pollici quadri       (in ²)", "piedi quadri        (ft ²)"};
    const QStringList volumi = {"millimetri cubi   (mm ³)", "centimetri cubi (cm ³)", "metri cubi         (m ³)",
                                "pollici cubi        (in ³)", "piedi cubi         (ft ³)"};
    const QStringList angDa = {"Sessagesimali  (°)", "Centesimali      (gon)", "Radianti           (rad)"};
    const QStringList angA = {"Sessagesimali  (°)", "Centesiamli      (gon)", "Radianti          (rad)"};
    // Entry p is used for tab p and for slot p of ValoriConversione; for example Forze opens
    // converting from index 1, chilogrammi, to index 3, Newton, and Angoli opens converting from
    // sessagesimali to radianti.
    return {{
        {"Forze", forze, forze, 1, 1, 3},
        {"Pressioni", pressioni, pressioni, 2, 1, 5},
        {"Pesi", pesi, pesi, 2, 3, 7},
        {"Lunghezze", lungDa, lungA, 1, 2, 1},
        {"Superfici", aree, aree, 1, 2, 1},
        {"Volumi", volumi, volumi, 1, 2, 1},
        {"Angoli", angDa, angA, 1, 0, 2},
    }};
}

}  // namespace

TfrmConversione::TfrmConversione(QWidget* owner) : QDialog(owner) {
    setWindowTitle("Conversione unità di misura");
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    // With WA_DeleteOnClose, the close that the Chiudi button calls deletes the window and runs
    // the destructor that clears frmConversione.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto* layout = new QVBoxLayout(this);
    pgConv = new QTabWidget(this);
    pgConv->setUsesScrollButtons(false);
    layout->addWidget(pgConv);

    const auto pagine = Pagine();
    for (int p = 0; p < PC_NUMERO; ++p) {
        const Pagina& def = pagine[static_cast<size_t>(p)];
        auto* page = new QWidget(pgConv);
        auto* grid = new QGridLayout(page);
        auto* da = new GruppoOpzioni("Da", def.da, def.colonne, page);
        auto* a = new GruppoOpzioni("A", def.a, def.colonne, page);
        da->SetItemIndex(def.inizioDa);
        a->SetItemIndex(def.inizioA);
        grid->addWidget(da, 0, 0);
        grid->addWidget(a, 0, 1);

        auto* e = new TQzEdit(page);
        e->SetVuni(UDIM);
        e->Setndec(2);
        e->SetVmin(0);
        // The field's range is 0 to 400 on the angle tab and 0 to 1e20 on the others.
        e->SetVmax(p == PC_ANGOLI ? 400 : 1e20);
        e->SetVar(&ValoriConversione()[static_cast<size_t>(p)]);
        auto* r = new QLabel(page);
        r->setAlignment(Qt::AlignCenter);
        r->setFrameShape(QFrame::Panel);
        r->setFrameShadow(QFrame::Sunken);
        r->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(e, 1, 0);
        grid->addWidget(r, 1, 1);
        if (p == PC_ANGOLI) {
            grid->addWidget(new QLabel("Pendenza    (%)", page), 2, 0, Qt::AlignRight);
            stPend = new QLabel(page);
            stPend->setAlignment(Qt::AlignCenter);
            stPend->setFrameShape(QFrame::Panel);
            stPend->setFrameShadow(QFrame::Sunken);
            stPend->setTextInteractionFlags(Qt::TextSelectableByMouse);
            grid->addWidget(stPend, 2, 1);
        }
        grid->setRowStretch(3, 1);
        pgConv->addTab(page, def.titolo);

        const auto pagina = static_cast<PaginaConversione>(p);
        da_[static_cast<size_t>(p)] = da;
        a_[static_cast<size_t>(p)] = a;
        edit[static_cast<size_t>(p)] = e;
        risultato[static_cast<size_t>(p)] = r;
        // Each callback captures its tab's index, so a change updates only that tab.
        da->OnClick = [this, pagina] { Aggiorna(pagina); };
        a->OnClick = [this, pagina] { Aggiorna(pagina); };
        e->OnChange = [this, pagina](TQzEdit*) { Aggiorna(pagina); };
    }
    // The named members point at the same groups as da_ and a_.
    rgFDa = da_[PC_FORZE], rgFa = a_[PC_FORZE];
    rgPressDa = da_[PC_PRESSIONI], rgPressA = a_[PC_PRESSIONI];
    rgPesiDa = da_[PC_PESI], rgPesiA = a_[PC_PESI];
    rgLda = da_[PC_LUNGHEZZE], rgLa = a_[PC_LUNGHEZZE];
    rgAda = da_[PC_SUPERFICI], rgAa = a_[PC_SUPERFICI];
    rgVda = da_[PC_VOLUMI], rgVa = a_[PC_VOLUMI];
    rgAngDa = da_[PC_ANGOLI], rgAngA = a_[PC_ANGOLI];

    btnEsci = new QPushButton("Chiudi", this);
    connect(btnEsci, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(btnEsci);

    // Fills every result panel once, since no callback has run yet.
    for (int p = 0; p < PC_NUMERO; ++p) Aggiorna(static_cast<PaginaConversione>(p));
    pgConv->setCurrentIndex(PC_FORZE);
    // Never smaller than 355 by 292, but larger when the seven tabs need the room.
    resize(std::max(sizeHint().width(), 355), std::max(sizeHint().height(), 292));
    frmConversione = this;
}

TfrmConversione::~TfrmConversione() {
    // Compared with this, so that destroying a window leaves the pointer alone when it points at
    // another one.
    if (frmConversione == this) frmConversione = nullptr;
}

void TfrmConversione::Aggiorna(PaginaConversione pagina) {
    const auto i = static_cast<size_t>(pagina);
    // Returns while the tab's widgets have not been stored yet.
    if (!risultato[i] || !da_[i] || !a_[i]) return;
    const double v = ValoriConversione()[i];
    const int da = da_[i]->ItemIndex();
    risultato[i]->setText(QString::fromStdString(TestoRisultato(Converti(pagina, da, a_[i]->ItemIndex(), v))));
    // stPend exists only for the angle tab; the slope is computed from the typed value and the
    // from unit, whatever the to unit is.
    if (pagina == PC_ANGOLI && stPend) stPend->setText(QString::fromStdString(TestoPendenza(v, da)));
}
