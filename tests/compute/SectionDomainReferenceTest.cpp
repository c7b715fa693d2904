// The work of the section benchmarks compared with its recorded results
// (tests/data/section_domain_reference.txt) to one part in 1e9: the N-M
// domains of the 60 cm pile with 12 bars at 16 and 94 steps per pass (39 and
// 199 points), the first-yield domain, and the ultimate-state points of the
// moment-curvature path at four axial forces. The recorded values are those
// of the plain integration; every faster form must keep them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReferenceSeries.h"
#include "compute/AnalisiSezione.h"

// The pile the section benchmarks share.
#include "../../bench/PaloBench.h"

namespace {

const std::string kFile = ZORQ_TEST_DATA "/section_domain_reference.txt";

riferimenti::Serie Contorno(const std::string& nome, const std::vector<cPointR>& c) {
    riferimenti::Serie s{nome, {}};
    for (const cPointR& p : c) {
        s.valori.push_back(p.x);
        s.valori.push_back(p.y);
    }
    return s;
}

std::vector<riferimenti::Serie> Calcola() {
    std::vector<riferimenti::Serie> serie;
    AnalisiSezione s = SezionePalo60Bench();
    serie.push_back(Contorno("dominio.16", s.ContornoDominio(16)));
    serie.push_back(Contorno("dominio.94", s.ContornoDominio(94)));
    serie.push_back(Contorno("dominio.aggiuntivo", s.ContornoDominio(16, 1.5e5, true)));
    s.varianteSnervamento = 1;
    serie.push_back(Contorno("dominio.snervamento", s.ContornoDominio(16)));
    s.varianteSnervamento = 0;
    for (double N : {-1e5, 0.0, 5e4, 3e5}) {
        riferimenti::Serie mc{"curvatura." + std::to_string(static_cast<int>(N)), {}};
        for (const PUNTO_STATO_LIMITE& p : s.CurvaStatiLimite(cPoint3D(0, 0, N), cPoint3D(1, 0, 0), false))
            mc.valori.insert(mc.valori.end(), {p.forze.x, p.forze.y, p.forze.z, p.deformazione.x, p.deformazione.y,
                                               p.deformazione.z, p.asse1.x, p.asse1.y, p.asse2.x, p.asse2.y,
                                               p.distanzaMassima, p.deformazioneMassima, p.deformazioneFerri,
                                               static_cast<double>(p.codice)});
        serie.push_back(std::move(mc));
    }
    return serie;
}

}  // namespace

TEST(SectionDomainReference, DomainsAndMomentCurvaturePointsMatchTheRecordToOnePartInABillion) {
    const std::vector<riferimenti::Serie> serie = Calcola();
    if (riferimenti::ScriviRichiesto()) {
        riferimenti::Scrivi(kFile, serie);
        GTEST_SKIP() << "reference written to " << kFile;
    }
    riferimenti::Confronta(serie, riferimenti::Leggi(kFile), 1e-9, kFile);
}
