#include "report/GeneraRelazione.h"

#include <algorithm>

#include "core/Sinks.h"
#include "model/Project.h"
#include "model/StatusFile.h"
#include "report/RelazionePalo.h"
#include "report/RelazioneSup.h"

namespace {

// The program's short name in the page header of the report.
constexpr const char* NomeProgramma = "ZORQ";

}  // namespace

std::string PercorsoRelazione(const std::string& cartellaProgetto, std::string_view nomeFile,
                              std::string_view predefinito) {
    // The name part: after the last folder separator of either kind, up to
    // its last dot.
    std::string_view nome = nomeFile;
    size_t sep = nome.find_last_of("/\\:");
    if (sep != std::string_view::npos) nome.remove_prefix(sep + 1);
    size_t punto = nome.find_last_of('.');
    if (punto != std::string_view::npos) nome = nome.substr(0, punto);
    // A name that is blank, only dots or holds control characters is no
    // usable file name: the default takes its place.
    const bool vuoto = nome.find_first_not_of(" .") == std::string_view::npos;
    const bool controllo = std::any_of(nome.begin(), nome.end(), [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
    if (vuoto || controllo) nome = predefinito;
    std::string cartella = cartellaProgetto;
    while (cartella.size() > 1 && (cartella.back() == '/' || cartella.back() == '\\')) cartella.pop_back();
    return cartella + "/_relazione/" + std::string(nome) + ".rtf";
}

RisultatoRelazione GeneraRelazione(Progetto& p, const std::string& cartellaProgetto, bool english,
                                   std::string* percorso) {
    if (cartellaProgetto.empty()) {
        // A project never saved has no folder of its own to hold the report.
        MessageBoxApp("Salvare il lavoro prima di generare la relazione.", MB_OK | MB_ICONWARNING);
        return {};
    }
    const bool palo = p.datiProgetto.modoFondazione == MODO_PALO;
    const std::string path = palo ? PercorsoRelazione(cartellaProgetto, p.relPalo.nomeFile().Str(), "relpalo")
                                  : PercorsoRelazione(cartellaProgetto, p.relFond.nomeFile().Str(), "relfondazione");
    if (percorso) *percorso = path;
    bool ok = false;
    if (palo) {
        RelazionePaloZORQ rel(ok, path, NomeProgramma, english, p);
        return ok ? rel.Write() : RisultatoRelazione{};
    }
    RelazioneZORQ rel(ok, path, NomeProgramma, english, p);
    return ok ? rel.Write() : RisultatoRelazione{};
}

RisultatoRelazione GeneraRelazione(Progetto& p, const StatusFile& sf, bool english, std::string* percorso) {
    return GeneraRelazione(p, sf.Cartella(), english, percorso);
}
