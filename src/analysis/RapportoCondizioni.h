#pragma once
// The condition report of a drawn column: how the six numbers marked drawn fare on every
// condition in force, in slot order, then on the filter columns, the AND/OR boards, the
// recovery levels, the mixed levels, the links and the point boards, with the tallies the
// condition rows feed (recoveries per level, failures per link, points per point board).
//
// The report judges the drawn column as a development would judge it as one of its columns: it
// takes the development's own input and plan (FotografiaSviluppo, PreparaPiano), so the same
// conditions are in force, the same links and point boards count and the same levels are
// judged; every value is read off the column once (conditions/ColonnaMisurata.h), judged in its
// kind's cells, recorded by the engine's own step (RegistraEsito) and judged by the engine's
// own verdict steps (engine/ProveColonna.h). So no deciding row fails exactly when a
// development would keep the column (a drawn column need not hold the fixed numbers, which the
// report does not judge).
//
// The report writes no table and stops nowhere: a value beyond its table (a sum of delays above
// 280 or 300) is not allowed and the report goes on; there is no limit on its rows.
// Row 0 is the forecast row: "Pronostico" and the drawn numbers marked, light red unless six;
// with six marked, the drawn numbers that are in the forecast, light red below six. With other
// than six numbers marked the report is that row alone.

#include "analysis/MarcheColonna.h"
#include "analysis/RigheRapporto.h"
#include "common/Nomi.h"
#include "engine/EsameColonne.h"
#include "engine/Motore.h"

#include <memory>
#include <string>
#include <vector>

namespace numelio {

struct StatoProgramma;

struct IngressoRapporto {
    IngressoSviluppo sviluppo;
    std::unique_ptr<PianoSviluppo> piano;
    NomiDeiLivelli NomiLivello;
};
// From the state as it is now (a few milliseconds: the report is rebuilt at every change).
IngressoRapporto PreparaRapporto(const StatoProgramma& stato);
// From a development's input.
IngressoRapporto PreparaRapporto(IngressoSviluppo sviluppo, const NomiDeiLivelli& NomiLivello);

struct RapportoColonna {
    std::vector<RigaRapporto> righe; // row 0 first
    ContiColonna conti;              // RecuperiLivello, ErroriLinkColonna, PuntiQuadroColonna
    int estratti = 0;                // numbers marked drawn
    bool completo = false;           // six numbers: every section was written
    // No deciding row failed.
    bool Accettata() const;
};

RapportoColonna AnalizzaCondizioniColonna(const IngressoRapporto& ingresso,
                                          const MarcheNumeri& NumeriEstratti);

// The errors-only view: row 0, then every failed row in order with its value on light red,
// its caption and code kept and column 2 empty, then one empty row. A report that stopped at
// row 0 stays as it is.
std::vector<RigaRapporto> VistaSoloErrori(const RapportoColonna& rapporto);

// The debug printout: one line per row, in row order: the caption cut or filled to 36
// characters, "   \   ", the value cut or filled to 8. "Stampa Debug" prints every row whose
// caption is not blank, "Stampa Debug Errori" every row whose value cell is light red.
std::vector<std::string> LineeStampaDebug(const std::vector<RigaRapporto>& righe, bool soloErrori);
// The lines on A4 paper in Courier New 9: this many a page, 4 mm apart from 15 mm down.
inline constexpr int LineePerPaginaDebug = 66;
std::vector<std::vector<std::string>> PagineStampaDebug(const std::vector<std::string>& linee);

} // namespace numelio
