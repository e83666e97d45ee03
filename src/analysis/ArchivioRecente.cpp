/*
 * Keeps the tail of the draw archive in memory with a position to browse it. Loading trims the
 * draws to the last UltimeEstrazioniSpoglio and sets the position on the last one; moves then keep
 * it within the draws held. Positions count from 1, and Corrente turns one into a draw for the
 * date text. Marking a draw's numbers needs none of this state.
 */
#include "analysis/ArchivioRecente.h"

#include "archive/FileArchivio.h"
#include "common/FormatoNumeri.h"

#include <algorithm>

namespace numelio {

// The pointer leads into estrazioni, so it must not outlive a change to that vector.
const Estrazione* ArchivioRecente::Corrente() const {
    if (posizione < 1 || posizione > Ultima()) return nullptr;
    return &estrazioni[static_cast<size_t>(posizione - 1)];
}

ArchivioRecente ArchivioDalleEstrazioni(const std::vector<Estrazione>& tutte) {
    ArchivioRecente a;
    a.aperto = true;
    // The sizes are unsigned: subtracting without the comparison would wrap around on a short
    // archive.
    const size_t da = tutte.size() > static_cast<size_t>(UltimeEstrazioniSpoglio)
                          ? tutte.size() - static_cast<size_t>(UltimeEstrazioniSpoglio)
                          : 0;
    a.estrazioni.assign(tutte.begin() + static_cast<std::ptrdiff_t>(da), tutte.end());
    a.posizione = a.Ultima();
    return a;
}

ArchivioRecente CaricaArchivioRecente(const CartellaProgramma& cartella) {
    const auto letto = EstrazioniDi(cartella, FileArchivioVincenti);
    if (!letto->aperto) return {};
    return ArchivioDalleEstrazioni(letto->estrazioni);
}

// False only when there are no draws; a move stopped at either end still gives true.
bool MuoviArchivio(ArchivioRecente& a, MossaArchivio mossa) {
    if (a.estrazioni.empty()) return false;
    switch (mossa) {
    case MossaArchivio::Indietro:
        a.posizione = std::max<int64_t>(a.posizione - 1, 1);
        break;
    case MossaArchivio::Avanti:
        a.posizione = std::min(a.posizione + 1, a.Ultima());
        break;
    case MossaArchivio::Inizio:
        a.posizione = 1;
        break;
    case MossaArchivio::Fine:
        a.posizione = a.Ultima();
        break;
    }
    return true;
}

void SegnaEstrazione(const Estrazione& e, int32_t NumeroMassimo, MarcheNumeri& marche) {
    marche.fill(0);
    const int massimo = std::clamp(NumeroMassimo, 0, 90);
    for (int32_t n : e.numeri)
        if (n >= 1 && n <= massimo) marche[static_cast<size_t>(n)] = 1;
    // With a maximum of 49, bonus 12 sets marche[12] to 2 and marche[0] to 12. If 12 is also among
    // the draw's numbers, its mark stays 1 and marche[0] stays 0.
    if (e.bonus >= 1 && e.bonus <= massimo && marche[static_cast<size_t>(e.bonus)] == 0) {
        marche[static_cast<size_t>(e.bonus)] = 2;
        marche[0] = e.bonus;
    }
}

std::string TitoloArchivio(const ArchivioRecente& a) {
    return "Archivio" + Str(a.posizione);
}

std::string DataArchivio(const ArchivioRecente& a) {
    const Estrazione* e = a.Corrente();
    return "Del " + (e ? std::string(e->Data()) : std::string());
}

} // namespace numelio
