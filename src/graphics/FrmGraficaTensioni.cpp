// The option commands of the stress views and of the stratigraphy view:
// "Opzioni viste" (views 11-16) runs the stress and bulb options window and
// brings the calculation depth, the profiles or the bulb up to date with
// what changed; "Opzioni visualizzazione" of view 1 runs the stratigraphy
// options. The windows themselves belong to the drawings and are reached
// through the dispatcher's slots. Also the image of "Sezione", which tells
// the direction of the section shown.
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <algorithm>

#include "compute/StressProfiles.h"
#include "graphics/FrmGrafica.h"
#include "graphics/PittoriGrafica.h"
#include "model/Project.h"
#include "platform/DataChangedEvent.h"

namespace {

// The images of "Sezione": 7 a section line along x marked X, 8 one along y
// marked Y.
constexpr int ImmagineSezioneX = 7;
constexpr int ImmagineSezioneY = 8;

QIcon IconaSezione(int immagine) {
    const bool x = immagine == ImmagineSezioneX;
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(128, 0, 0), 1.5, Qt::DashLine));
    if (x) p.drawLine(QPointF(1, 12.5), QPointF(15, 12.5));
    else p.drawLine(QPointF(12.5, 1), QPointF(12.5, 15));
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 0, 11, 11), Qt::AlignCenter, x ? "X" : "Y");
    return QIcon(pm);
}

void ImpostaIconaSezione(QToolButton* b, int immagine) {
    if (b->property("immagine").toInt() == immagine) return;
    b->setIcon(IconaSezione(immagine));
    b->setProperty("immagine", immagine);
}

}  // namespace

void TfrmGrafica::CollegaTensioni() {
    connect(btOpz2, &QToolButton::clicked, this, &TfrmGrafica::OpzioniVisteClick);
    // The image beside the text; the X-X section until a view says otherwise.
    sbTensSezX->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    sbTensSezX->setIconSize(QSize(16, 16));
    ImpostaIconaSezione(sbTensSezX, ImmagineSezioneX);
}

void TfrmGrafica::AggiornaIconaSezione() {
    const int v = M.Vista();
    if (v < 9 || v > 16) return;
    ImpostaIconaSezione(sbTensSezX, v % 2 == 1 ? ImmagineSezioneX : ImmagineSezioneY);
}

void TfrmGrafica::OpzioniVisteClick() {
    const int v = M.Vista();
    if (v < 11 || v > 16 || !Pittori().opzioniTensioni) return;
    Progetto& p = M.P;
    // The bulb settings travel with the options: Annulla puts them back too.
    const OPZTENSIONI copia = p.opzTensioni;
    const OPZBULBO copiaBulbo = p.opzBulbo;
    if (Pittori().opzioniTensioni(M, this) != 1) {
        p.opzTensioni = copia;
        p.opzBulbo = copiaBulbo;
        return;
    }
    const OPZTENSIONI& o = p.opzTensioni;
    if (!o.IsEqual(copia) || !(p.opzBulbo == copiaBulbo)) SendDataChanged(MsgBit(MSG_DATACNG));

    // What each change reaches: the calculation depth (its rule, and under
    // "Percentuale" the step it searches with), the plan area, the step of
    // the profiles, the bulb grid.
    const bool percentuale = o.modoEstensioneZ == 1;
    const bool profondita = o.modoEstensioneZ != copia.modoEstensioneZ || o.percentuale != copia.percentuale ||
                            o.estensioneZ != copia.estensioneZ || (percentuale && o.passo != copia.passo);
    const bool pianta = o.estensioneX != copia.estensioneX || o.estensioneY != copia.estensioneY;
    const bool passo = o.passo != copia.passo;
    const bool griglia = p.opzBulbo.ncliv != copiaBulbo.ncliv || p.opzBulbo.nxb != copiaBulbo.nxb ||
                         p.opzBulbo.nyb != copiaBulbo.nyb;
    StatoVisteTensioni& st = StatoTensioniCorrente();
    if (profondita) LimitiTensione(p, st);
    M.ComputeViewExtents();
    if (StatoVista().FaseSezione == 1) {
        // The point of the profiles keeps within the new depth range.
        cPoint3D& t = StatoVista().PuntoSezione3D;
        const cPointR z = st.LimitiVistaTensioni[2];
        if (v <= 12) t.z = z.x;
        else if (v <= 14 && z.y >= z.x) t.z = std::clamp(t.z, z.x, z.y);
        if (v <= 14 && (profondita || pianta || passo) && Pittori().calcolaTensioni) {
            Pittori().calcolaTensioni(M);
            if (Pittori().puntiTensione) Pittori().puntiTensione(M, 2);
        }
        if (v >= 15 && (profondita || pianta || griglia) && Pittori().calcolaBulbo) Pittori().calcolaBulbo(M);
        M.ComputeViewExtents();
    }
    update();
}

void TfrmGrafica::OpzioniStratigrafiaClick() {
    if (M.Vista() != 1 || !Pittori().opzioniStratigrafia) return;
    Pittori().opzioniStratigrafia(M, this);
    update();
}
