#pragma once
// The last 5,000 draws of the archive (vosk/archivio.cna), through which the draw check steps
// its drawn column: "<<" the oldest of them, ">>" the newest, "<---" and "-->" one draw back
// and on (at either end the draw stays). A step marks the draw's six numbers drawn and its
// bonus number as the bonus, entry 0 of the marks holding the bonus number (0 for a draw
// without one, "00").
//
// The draws come through the program's checked reader of the archive, so a damaged line is
// skipped (and reported once by that reader). With no archive there is nothing to step through:
// the window says so and changes nothing.

#include "analysis/MarcheColonna.h"
#include "archive/RigaVincente.h"
#include "common/Messaggi.h"

#include <cstdint>
#include <string>
#include <vector>

namespace numelio {

class CartellaProgramma;

inline constexpr int64_t UltimeEstrazioniSpoglio = 5000;

struct ArchivioRecente {
    std::vector<Estrazione> estrazioni; // oldest first, at most UltimeEstrazioniSpoglio
    bool aperto = false;                // the file could be read
    int64_t posizione = 0;              // the draw shown, 1 to estrazioni.size(); 0 when none

    int64_t Ultima() const { return static_cast<int64_t>(estrazioni.size()); }
    const Estrazione* Corrente() const;
};

ArchivioRecente CaricaArchivioRecente(const CartellaProgramma& cartella);
// The last draws of a list, as the loader keeps them.
ArchivioRecente ArchivioDalleEstrazioni(const std::vector<Estrazione>& tutte);

enum class MossaArchivio { Indietro = 0, Avanti = 1, Inizio = 2, Fine = 3 };
// Moves the position; false when there is no draw to move to (an empty archive).
bool MuoviArchivio(ArchivioRecente& archivio, MossaArchivio mossa);

// Marks the draw in the drawn column: every mark cleared, the six numbers drawn (1), the bonus
// number the bonus (2) and entry 0 the bonus number (0 without one).
void SegnaEstrazione(const Estrazione& e, int32_t NumeroMassimo, MarcheNumeri& NumeriEstratti);

// The notice of a missing or unreadable archive (of all the draws or of the draws in play).
inline constexpr const char* TitoloArchivioMancante = "Archivio colonne vincenti mancante:";
inline RigheAvviso RigheArchivioMancante() {
    return {"L'archivio delle colonne vincenti non", "esiste o e stato manomesso reinstallare il",
            "programma, o scaricare da", "internet l'archivio delle colonne vincenti."};
}

// "Archivio" and the position (" 12"); "Del " and the draw's date.
std::string TitoloArchivio(const ArchivioRecente& archivio);
std::string DataArchivio(const ArchivioRecente& archivio);

} // namespace numelio
