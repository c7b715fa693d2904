// The option commands of the stress views and of the stratigraphy view:
// "Opzioni viste" (views 11-16) runs the stress and bulb options window and
// brings the calculation depth, the profiles or the bulb up to date with
// what changed; "Opzioni visualizzazione" of view 1 runs the stratigraphy
// options. The windows themselves belong to the drawings and are reached
// through the dispatcher's slots.
#include <QToolButton>
#include <algorithm>

#include "compute/StressProfiles.h"
#include "graphics/FrmGrafica.h"
#include "graphics/PittoriGrafica.h"
#include "model/Project.h"
#include "platform/DataChangedEvent.h"

void TfrmGrafica::CollegaTensioni() {
    connect(btOpz2, &QToolButton::clicked, this, &TfrmGrafica::OpzioniVisteClick);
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
