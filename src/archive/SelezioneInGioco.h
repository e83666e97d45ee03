#pragma once
// The draws in play: which draws of the working archive every statistic, delay table and
// condition reads. They are the whole archive, a selection of it (a range of draw numbers, the
// n-th draw of the month, the weekday, the month) or a personal archive copied whole, written to
// vosk/archivio2.cna. The search settings are kept in vosk/Ricerca.txt, 37 whole numbers one a
// line. However the search window is left, the draws in play are never left empty.
//
// A draw number is the place of the draw in the working archive, the oldest being 1.

#include "archive/RigaVincente.h"
#include "common/CartellaProgramma.h"
#include "common/Esito.h"
#include "common/Messaggi.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace numelio {

struct StatoProgramma;

inline constexpr const char* FileImpostazioniRicerca = "vosk/Ricerca.txt";
// ModoAvviso's signal from the archive editor: the archive changed under the draws in play.
inline constexpr int32_t SegnaleArchivioCambiato = 12345;

struct ImpostazioniRicerca {
    std::array<int32_t, 13> mesi{};     // 1..12, 0 unticked, any other value ticked
    std::array<int32_t, 15> ordinali{}; // 1..14, the n-th draw of its month
    std::array<int32_t, 8> giorni{};    // 1..7, Monday to Sunday
    int32_t tutti = -1;                 // "Tutti i concorsi in Archivio": -1 chosen
    int32_t selezione = 0;              // "Selezione dei concorsi": -1 chosen
    int64_t inizio = 0;                 // range start (0 selects from the first draw, as 1)
    int64_t fine = 0;                   // range end, inclusive
};

// Every box ticked, every draw, the range 0 to the draws of the archive.
ImpostazioniRicerca ImpostazioniPredefinite(int64_t NumeroEstrazioniArchivio);

// Reads the settings as far as the file goes; what it does not give keeps its default.
ImpostazioniRicerca CaricaRicerca(const CartellaProgramma& cartella,
                                  int64_t NumeroEstrazioniArchivio);
Esito SalvaRicerca(const CartellaProgramma& cartella, const ImpostazioniRicerca& imp);

// 1 Monday to 7 Sunday; 0 when day, month and year make no calendar date.
int GiornoSettimana(int32_t giorno, int32_t mese, int32_t anno);

// The places (from 0) of the draws that the selection keeps.
std::vector<size_t> Selezione(const std::vector<Estrazione>& archivio,
                              const ImpostazioniRicerca& imp);

struct RiepilogoSelezione {
    int64_t conteggio = 0;
    std::string dataInizio; // the first draw of the range, before any filter ("" none)
    std::string dataFine;   // the draw of the range end (the first when the end is 0)
};
RiepilogoSelezione ContaSelezione(const std::vector<Estrazione>& archivio,
                                  const ImpostazioniRicerca& imp);

// The year of draw n and its place within that year (n from 1); ("", 0) for n = 0.
std::pair<std::string, int64_t> OrdinaleNellAnno(const std::vector<Estrazione>& archivio,
                                                 int64_t n);

// The writers of the draws in play; each sets EstrazioniInGioco to the draws it writes.
Esito ScriviSelezione(StatoProgramma& stato, const CartellaProgramma& cartella,
                      const ImpostazioniRicerca& imp);
Esito CopiaTutteLeEstrazioni(StatoProgramma& stato, const CartellaProgramma& cartella);
Esito ApplicaTuttiIConcorsi(StatoProgramma& stato, const CartellaProgramma& cartella,
                            const ImpostazioniRicerca& imp);
// Copies a personal archive into the draws in play and tells the user.
Esito ApriArchivioPersonale(StatoProgramma& stato, const CartellaProgramma& cartella,
                            const std::string& nome, Messaggi& messaggi);

// The closing step of the search window, on every way out: an empty selection, or draws in
// play left from before an archive change, give way to the whole archive; then RitardoAttuale.
void ChiusuraRicerca(StatoProgramma& stato, const CartellaProgramma& cartella);

// The whole of "OK" and of "Aprimi questo Archivio": write, close, then the tables.
Esito ConfermaRicerca(StatoProgramma& stato, const CartellaProgramma& cartella,
                      const ImpostazioniRicerca& imp);
Esito ConfermaArchivioPersonale(StatoProgramma& stato, const CartellaProgramma& cartella,
                                const std::string& nome, Messaggi& messaggi);

} // namespace numelio
