#pragma once
// The six country archives and the choice among them. The chosen one is named by three shared
// texts (IdArchivio, the server folder of the update; FileArchivioPaese, its master copy in
// archivii/; EstrazioniBase, the lines of that copy as shipped) and recorded in
// vosk/tuttigliarchivi.txt as its index, file name and baseline count, one a line.
//
// A change of country copies the master copy over the working archive and the draws in play,
// rebuilds the archive as a system and records the new choice, all as one set (CambioArchivio.h):
// when the copy fails the old choice stays recorded and the failure is reported. The list file
// is outside input: its index names the archive, a name outside the six is never taken.

#include "archive/CambioArchivio.h"
#include "common/CartellaProgramma.h"
#include "common/Esito.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace numelio {

struct StatoProgramma;

struct ArchivioPaese {
    int16_t indice;
    const char* gioco;     // the game's name, shown in the choice window
    const char* etichetta; // the option's text
    const char* id;        // IdArchivio
    const char* file;      // FileArchivioPaese
    int32_t base;          // EstrazioniBase
    bool bonusRichiesto;
    const char* nomeGioco;   // the game's own name, on the forecast window's badge
    const char* parolaBonus; // the name of its bonus number in the archive windows
};

extern const std::array<ArchivioPaese, 6> ArchiviPaese;

// The archive of index 1 to 6, nullptr for any other index.
const ArchivioPaese* ArchivioDaIndice(int indice);

// The archive of a master copy's file name ("germania.cna"), the German one for any other.
const ArchivioPaese& ArchivioDelFile(const std::string& FileArchivioPaese);

// Whether the editor demands a bonus number for the chosen archive.
bool BonusRichiesto(const std::string& FileArchivioPaese);

// Reads the list file into the index (always 1 to 6 afterwards) and the shared texts; German
// when missing, empty, 0 or naming no known archive. An index outside 1..6 takes the archive
// whose file the second line names; a baseline that is not a count takes the table's.
void CaricaSceltaArchivio(StatoProgramma& stato, const CartellaProgramma& cartella,
                          int16_t& IndiceArchivio);

Esito SalvaSceltaArchivio(const StatoProgramma& stato, const CartellaProgramma& cartella,
                          int16_t IndiceArchivio);

// Copies the master copy of FileArchivioPaese over the working archive and the draws in play
// and rebuilds the archive as a system, as one set with the files in `altri`.
Esito CaricaArchivioPaese(const StatoProgramma& stato, const CartellaProgramma& cartella,
                          const std::vector<AltroFileArchivio>& altri = {});

// Sets the shared texts for the index (1 to 6), copies the master copy and rebuilds the
// archive as a system.
Esito CambiaArc(StatoProgramma& stato, const CartellaProgramma& cartella, int QualeArch);

// The window's closing: applies a change of choice and records it once the copy succeeded.
// Without a working archive (the first start) the chosen master copy is loaded all the same.
Esito ApplicaSceltaArchivio(StatoProgramma& stato, const CartellaProgramma& cartella,
                            int16_t& IndiceArchivio, int16_t IndiceScelto);

} // namespace numelio
