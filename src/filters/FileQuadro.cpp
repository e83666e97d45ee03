/*
 * Turns the rows of a board into text and back. Writing covers the rows ahead of the first empty
 * one in two passes, numbers and then presences. Reading first settles from the line count alone
 * how many filter columns there are, then hands the lines to LeggiDueMeta, with LeggiPresenze to
 * parse the presences.
 */
#include "filters/FileQuadro.h"

#include "common/FileTesto.h"
#include "filters/MatriceFiltro.h"

#include <algorithm>

namespace numelio {

namespace {

constexpr size_t MassimoRigheQuadro = 2 * static_cast<size_t>(MassimoFiltriQuadro);

bool LeggiPresenze(std::string_view riga, RigaFiltro& r, std::string& cosa) {
    while (!riga.empty() && (riga.front() == ' ' || riga.front() == '\t'))
        riga.remove_prefix(1);
    while (!riga.empty() && (riga.back() == ' ' || riga.back() == '\t'))
        riga.remove_suffix(1);
    for (char c : riga) {
        if (c < '0' || c > '6') {
            cosa = std::string("la presenza \"") + c + "\" e fuori da 0 a 6";
            return false;
        }
        uint8_t& p = r.punti[static_cast<size_t>(c - '0')];
        // The code doubles as the mark for a digit already seen, which needs r.punti to be all 0
        // on entry: "33" fails on its second 3.
        if (p == 1) {
            cosa = std::string("la presenza ") + c + " e ripetuta";
            return false;
        }
        p = 1;
    }
    return true;
}

} // namespace

std::string TestoFileQuadro(const ElencoFiltri& elenco, int32_t N) {
    const int32_t righe = std::min(elenco.PrimaSenzaNumeri() - 1, MassimoFiltriQuadro);
    ScrittoreTesto w;
    for (int32_t r = 1; r <= righe; ++r)
        w.Riga(TestoNumeri(elenco[r].numeri, N).substr(1));
    for (int32_t r = 1; r <= righe; ++r)
        w.Riga(TestoCodici(elenco[r].punti, 1));
    return w.Prendi();
}

Esito SalvaFileQuadro(const std::filesystem::path& file, const ElencoFiltri& elenco, int32_t N) {
    // An empty row 1 means there is no text to write, even when later rows hold numbers, since
    // writing stops at the first row without them.
    if (elenco[1].SenzaNumeri()) return Esito::Errore("Non ci sono colonne filtro da salvare.");
    std::error_code e;
    std::filesystem::create_directories(file.parent_path(), e);
    return ScriviFileAtomico(file, TestoFileQuadro(elenco, N));
}

LetturaFiltri LeggiTestoQuadro(std::string_view testo, int32_t N) {
    const auto righe = RigheDelTesto(testo);
    if (righe.empty()) return LetturaFiltri::Errore("Il file e vuoto.");
    // Half the lines, an exact half to the even number.
    const size_t meta = righe.size() / 2;
    const size_t filtri = righe.size() % 2 == 0 || meta % 2 == 0 ? meta : meta + 1;
    if (righe.size() > MassimoRigheQuadro)
        return LetturaFiltri::Errore(RigaErrata(static_cast<int64_t>(MassimoRigheQuadro) + 1,
                                                "un quadro ha al massimo 2000 righe"));
    if (filtri == 0) return LetturaFiltri::Errore(RigaErrata(2, "manca la riga delle presenze"));
    if (2 * filtri > righe.size())
        return LetturaFiltri::Errore(RigaErrata(static_cast<int64_t>(righe.size()) + 1,
                                                "il file finisce prima delle presenze"));
    LetturaFiltri l = LeggiDueMeta(righe, filtri, N, LeggiPresenze);
    if (l) l.conteggio = static_cast<int64_t>(filtri);
    return l;
}

LetturaFiltri LeggiFileQuadro(const std::filesystem::path& file, int32_t N) {
    return LeggiFileFiltriCon(file, N, LeggiTestoQuadro);
}

} // namespace numelio
