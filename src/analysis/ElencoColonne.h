#pragma once
// The list of the column viewer: the columns of the current system or of one saved system, at
// most 100,000, as the viewer edits them before the edits are confirmed. The list holds the
// numbers; its text form (RigaElenco) is only drawn, never read back. It keeps, per number,
// how many listed columns hold it; the capogiochi are the numbers every listed column holds.
//
// A system is listed from the column store (the current one) or from its columns file (a saved
// one, whose header gives the count, the forecast and the title). Confirmed edits go back into
// the column store, marking the current system modified, or rewrite the saved system's two
// files, which reach the disk together or not at all; "Salva col nome" writes the list as a new
// column system. Both saved forms have the three header lines alone, titled "Sistema
// Colonnare".

#include "analysis/ColonneSistema.h"
#include "common/ControlloLavoro.h"
#include "common/Esito.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace numelio {

class CartellaProgramma;
struct StatoProgramma;

inline constexpr int64_t MassimoColonneElenco = 100000;
inline constexpr const char* TitoloColonnare = "Sistema Colonnare";

using ColonnaElenco = std::array<uint8_t, 6>;

// A listed column's text: two blanks, then each number's Str followed by four blanks below 10
// and two blanks from 10 on.
std::string RigaElenco(const ColonnaElenco& colonna);

class ElencoColonne {
public:
    int64_t Numero() const { return static_cast<int64_t>(colonne_.size()); }
    bool Vuoto() const { return colonne_.empty(); }
    bool Pieno() const { return Numero() >= MassimoColonneElenco; }
    // Row r, 1 to Numero().
    const ColonnaElenco& Colonna(int64_t r) const { return colonne_[static_cast<size_t>(r - 1)]; }
    std::string Riga(int64_t r) const { return RigaElenco(Colonna(r)); }
    // Per number 1 to 90, the listed columns that hold it.
    const std::array<int32_t, 91>& Presenze() const { return presenze_; }
    // The numbers every listed column holds, ascending (none when the list is empty).
    std::vector<int> Capogiochi() const;

    void Svuota();
    // Adds a column at the end; false, and nothing added, when the list is full.
    bool Inserisci(const ColonnaElenco& colonna);
    void Modifica(int64_t r, const ColonnaElenco& colonna);
    // Removes rows da to a (in either order).
    void Elimina(int64_t da, int64_t a);

    // Rows da to a (1-based, da <= a): six bytes a column, and their presence counts.
    std::vector<uint8_t> Byte(int64_t da, int64_t a) const;
    std::array<int32_t, 91> PresenzeDi(int64_t da, int64_t a) const;

private:
    std::vector<ColonnaElenco> colonne_;
    std::array<int32_t, 91> presenze_{};
};

// "Capogiochi: 7-12-40"; empty without capogiochi.
std::string TestoCapogiochi(const std::vector<int>& capogiochi);

// The numbers of rows da to a held by every one of them, ascending.
std::vector<int> CapogiochiDi(const std::array<int32_t, 91>& presenze, int64_t righe,
                              int32_t NumeroMassimo);

// ---- listing ----

struct ElencoCaricato {
    ElencoColonne elenco;
    std::array<int32_t, 91> pronostico{}; // the listed system's forecast marks
    std::string titolo;                   // a saved system's title
    int64_t dichiarate = 0;               // the count its header gives
    bool troppe = false;                  // more than 100,000: nothing listed
    bool fermato = false;
    std::string errore; // the columns could not be read whole: nothing listed
};

// The current system: its columns as ColonneSistema hands them (the store, then the working
// file), and its forecast. `lette` counts the columns read, for the window.
ElencoCaricato ElencaSistemaCorrente(const ColonneSistema& colonne,
                                     const std::array<int32_t, 91>& NumeriPronostico,
                                     ControlloLavoro& controllo,
                                     std::atomic<int64_t>* lette = nullptr);
// A saved system zuv/<nome>: an empty or missing settings file lists no column.
ElencoCaricato ElencaSistemaSalvato(const CartellaProgramma& cartella, const std::string& nome,
                                    int32_t NumeroMassimo, ControlloLavoro& controllo,
                                    std::atomic<int64_t>* lette = nullptr);

// The forecast marks of a saved system, read from its settings file (all 0 when it is missing
// or empty); nothing is created or written.
std::array<int32_t, 91> PronosticoSalvato(const CartellaProgramma& cartella,
                                          const std::string& nome, int32_t NumeroMassimo);

// ---- confirming ----

// The list becomes the current system's columns: the store's rows 1 to N, every count N
// (ColonneFinali only when it was above 0), the cost, the kept results emptied, the columns
// to be written by the next save, the conditions no longer changed after the development.
// Refused, with nothing changed, when the store cannot hold the list.
Esito ConfermaNelSistema(StatoProgramma& stato, const ElencoColonne& elenco);

// Rewrites the saved system zuv/<nome> with the list: its columns file and a settings file of
// the three header lines (line 1 as the old one holds it, with item 5 at 0 and items 6, 8, 9
// the count; the forecast; "Sistema Colonnare"). The two files are put in place together; on
// a failure both stay as they were.
Esito SalvaSistemaElencato(const CartellaProgramma& cartella, const std::string& nome,
                           const ElencoColonne& elenco, const std::array<int32_t, 91>& pronostico,
                           int32_t NumeroMassimo);
// Writes the list as a new column system zuv/<nome> (line 1 all 0 but items 6, 8 and 9).
Esito SalvaElencoColNome(const CartellaProgramma& cartella, const std::string& nome,
                         const ElencoColonne& elenco, const std::array<int32_t, 91>& pronostico,
                         int32_t NumeroMassimo);

// ---- the range boxes "Dalla:" and "Alla:" ----

// A box's text after an accepted key: its value (the leading digits; none reads 0) held to
// the listed columns, and "0" below 1.
std::string RegolaCasella(const std::string& testo, int64_t colonne);
// The rows "Evidenzia" selects: from "Dalla:" (row 1 for 0) to "Alla:", raised to the first.
struct RigheScelte {
    int64_t prima = 1;
    int64_t ultima = 1;
};
RigheScelte RigheEvidenziate(const std::string& dalla, const std::string& alla);
// The rows a command works on: the selection, ordered; a single row stands for the whole list.
RigheScelte RigheDaUsare(int64_t riga, int64_t rigaFine, int64_t colonne);

} // namespace numelio
