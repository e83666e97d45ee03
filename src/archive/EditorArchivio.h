#pragma once
// The archive editor's data: the last 5,000 draws of the working archive, to which the player
// appends draws at the end or removes the last ones; nothing inside the archive changes here.
// A save writes the whole new archive (the older draws, then the shown ones), the country's
// master copy and the archive as a system as one set (CambioArchivio.h). A save that fails
// reports why and changes nothing.
//
// "Somma ritardi" of each shown draw comes from a delay table run over the shown draws in file
// order; a draw added by hand continues the same table.

#include "archive/RigaVincente.h"
#include "common/CartellaProgramma.h"
#include "common/Esito.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace numelio {

inline constexpr int64_t RigheEditor = 5000;

struct ArchivioEditor {
    std::vector<Estrazione> righe;     // the shown draws, oldest first
    std::vector<int32_t> sommaRitardi; // "Somma ritardi" of each shown draw
    int64_t escluse = 0;               // draws of the archive before the shown ones
    int64_t caricate = 0;              // draws of the archive when it was loaded
    std::string UltimaRigaEsclusa;     // the last of them ("" when none)
    int64_t scartate = 0;              // bad lines of the file, left out
    bool ArchivioModificato = false;

    // Recomputes sommaRitardi over the shown draws.
    void RicalcolaRitardi();
};

ArchivioEditor CaricaArchivioEditor(const CartellaProgramma& cartella);

// The fields as typed (an empty field is 0). The checks, in order: day 1-31, month 1-12, year
// 1,000 or more, a day the month has (no 31-02; 29-02 only in a leap year), six numbers 1-49,
// the bonus 1-49 where the game demands one, the six numbers strictly rising, a bonus that is
// not one of the six. nullopt when one fails.
struct CampiEstrazione {
    std::string giorno, mese, anno;
    std::array<std::string, 6> numeri;
    std::string bonus;
};
std::optional<Estrazione> ControllaNuovaEstrazione(const CampiEstrazione& campi,
                                                   const std::string& FileArchivioPaese);

// The date of a shown draw with the same six numbers and bonus (the key of a draw), when the
// archive already holds it: the window then asks before adding it again.
std::optional<std::string> EstrazioneGiaPresente(const ArchivioEditor& a, const Estrazione& e);

void AggiungiEstrazione(ArchivioEditor& a, Estrazione e);
// Removes the last draw; false when there is none.
bool EliminaUltimaEstrazione(ArchivioEditor& a);

// The new archive, its master copy and the archive as a system in place, as one set.
Esito SalvaArchivio(const CartellaProgramma& cartella, const ArchivioEditor& a,
                    const std::string& FileArchivioPaese);

} // namespace numelio
