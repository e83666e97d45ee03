/*
 * Turns a system's name into rows of positions, or into an outcome that says why there are none.
 * ApriRidProgramma completes the name, looks the code up in two passes, checks it against the
 * forecast's fixed numbers and the game's size, and has RigheDelBersaglio fetch the raw rows. It
 * then writes the expanded rows to a separate vector, which replaces the raw one only at the end.
 * The outcome in RidottoTrovato steers the flow: the work goes on only while it is Servito, and a
 * failure leaves no rows behind.
 */
#include "reduced/ApriRidProgramma.h"

#include "reduced/FonteTabelle.h"
#include "reduced/GeneraOrtogonaleG12.h"
#include "reduced/TabellaFile.h"

namespace numelio {

int LarghezzaTabellaUnica(ModuloRidotti m) {
    switch (m) {
    case ModuloRidotti::MSeiSei2:
    case ModuloRidotti::MSeiSei:
        return 6;
    case ModuloRidotti::MCinqueCinque:
        return 5;
    case ModuloRidotti::MQuattroQuattro:
        return 4;
    case ModuloRidotti::MTreTre:
        return 3;
    case ModuloRidotti::MDueDue:
        return 2;
    }
    // Only a value outside the enumeration gets here; width 0 makes Righe() return 0 instead of
    // dividing by it.
    return 0;
}

RigheAvviso RigheRidottoNonCompatibile() {
    return {"", "Ridotto non compatibile al", "pronostico inserito!", ""};
}

RigheAvviso RigheRidottoManomesso(const std::string& NomeRidotto) {
    return {"Ridotto manomesso, o valore cambiato con un numero non valido,",
            "Comunicare alla ZUV-Pavilorn il nome del ridotto,",
            "Ho provare a reinstallare il programma.", "Nome ridotto = " + NomeRidotto};
}

// R6N13F0G26 has 10 characters and becomes R6N13F0G26V01. A name of 11 or 12 characters stays as
// it is and matches no entry, since the codes of the table have 13.
std::string CodiceDaCercare(std::string_view nome) {
    std::string codice(nome.substr(0, 13));
    if (codice.size() <= 10) codice += "V01";
    return codice;
}

namespace {

// The rows of the target, as the table gives them.
void RigheDelBersaglio(const VoceCodice& voce, const AmbienteRidotti& a, RidottoTrovato& r) {
    switch (voce.bersaglio) {
    case Bersaglio::TabellaUnica:
        r.larghezza = LarghezzaTabellaUnica(voce.modulo);
        for (int p = 1; p <= r.larghezza; ++p)
            r.posizioni.push_back(static_cast<uint8_t>(p));
        return;
    case Bersaglio::Tabella: {
        // This must be the source CercaCodice was asked with: a gap entry is chosen only because
        // that source holds its table.
        const FonteTabelle& fonte = a.tabelle ? *a.tabelle : TabelleDelProgramma();
        const VistaTabella* t = fonte.Cerca(voce.tabella);
        if (!t || t->righe < 1 || t->k < 1) {
            r.esito = EsitoRicerca::NonDisponibile;
            return;
        }
        r.larghezza = t->k;
        r.posizioni.assign(t->posizioni, t->posizioni + static_cast<size_t>(t->righe) * t->k);
        return;
    }
    case Bersaglio::File: {
        FileTabella f = LeggiTabellaFile(a.cartellaRidotti, r.codice);
        if (f.esito == EsitoFileTabella::Mancante) {
            r.esito = EsitoRicerca::NonDisponibile;
            return;
        }
        if (f.esito == EsitoFileTabella::Guasto) {
            r.esito = EsitoRicerca::Manomesso;
            r.guasto = std::move(f.guasto);
            return;
        }
        r.larghezza = f.k;
        r.posizioni = std::move(f.posizioni);
        return;
    }
    case Bersaglio::GeneraG12:
        // Generated rows are read as holding only their own positions: O6N20F2G12V01 has width 6 -
        // 2 = 4, and ApriRidProgramma adds the two fixed ones.
        r.larghezza = 6 - CifraF(r.codice);
        r.posizioni = GeneraOrtogonaleG12(NumeriNN(r.codice), CifraF(r.codice));
        return;
    }
}

} // namespace

RidottoTrovato ApriRidProgramma(std::string_view NomeRidotto, int NumeriFissiRidotto,
                                const AmbienteRidotti& a) {
    RidottoTrovato r;
    if (NomeRidotto.empty()) return r;
    r.codice = CodiceDaCercare(NomeRidotto);
    const FonteTabelle* fonte = a.tabelle ? a.tabelle : &TabelleDelProgramma();
    const VoceCodice* voce = CercaCodice(r.codice, false, fonte);
    if (!voce) {
        // The code is not empty here, so it has a first letter. O6N07F2G33V01 is unknown to the
        // first pass and found in this one as R6N07F2G33V01.
        r.codice[0] = 'R';
        voce = CercaCodice(r.codice, true, fonte);
    }
    if (!voce) return r;
    r.voce = voce;
    r.esito = EsitoRicerca::Servito;

    const bool nullo = CodiceNullo(r.codice);
    const int f = nullo ? 0 : CifraF(r.codice);
    const int d = nullo ? 6 : CifraD(r.codice);
    // The fixed numbers are the code's: a forecast with others does not fit it, nor one with
    // fewer numbers than the code's positions.
    if (!nullo &&
        (f != NumeriFissiRidotto || f >= 6 || d <= f || NumeriNN(r.codice) + f > a.NumeroMassimo)) {
        // With NumeroMassimo 49, R6N48F2G46V01 needs 48 + 2 = 50 numbers and is refused, while nn
        // 47 fits. O3N05F3G22V01 fails for any forecast, as d = 3 leaves no position beside the 3
        // fixed ones.
        r.esito = EsitoRicerca::NonCompatibile;
        if (a.messaggi)
            a.messaggi->Avviso(113, TitoloRidottoNonCompatibile, RigheRidottoNonCompatibile());
        return r;
    }

    RigheDelBersaglio(*voce, a, r);
    if (r.esito != EsitoRicerca::Servito) {
        r.posizioni.clear();
        r.larghezza = 0;
        return r;
    }
    // A null code serves its row 1 2 3 4 5 6 as it stands, whatever the forecast's fixed numbers.
    if (nullo) return r;

    // Each row: the fixed positions 1..f, then its first d - f positions raised by f. A shorter
    // row, or a position the game cannot hold, is a damaged table: nothing is served.
    const int proprie = d - f;
    const int64_t righe = r.Righe();
    std::vector<uint8_t> espanse;
    espanse.reserve(static_cast<size_t>(righe * d));
    for (int64_t i = 0; i < righe; ++i) {
        const uint8_t* riga = r.Riga(i);
        if (r.larghezza < proprie) {
            r.esito = EsitoRicerca::Manomesso;
            r.guasto = "righe di " + std::to_string(r.larghezza) + " posizioni, servono " +
                       std::to_string(proprie);
            break;
        }
        for (int p = 1; p <= f; ++p)
            espanse.push_back(static_cast<uint8_t>(p));
        // For R6N10F2G46V01, d = 6 and f = 2, so a table row 1 3 5 9 becomes 1 2 3 5 7 11.
        for (int k = 0; k < proprie; ++k) {
            const int p = riga[k] + f;
            if (riga[k] < 1 || p > a.NumeroMassimo) {
                r.esito = EsitoRicerca::Manomesso;
                r.guasto = "riga " + std::to_string(i + 1) + ": posizione " + std::to_string(p) +
                           " fuori dai numeri del gioco";
                break;
            }
            espanse.push_back(static_cast<uint8_t>(p));
        }
        // The break inside the loop over k leaves only that loop; this one stops at the first
        // damaged row.
        if (r.esito != EsitoRicerca::Servito) break;
    }
    if (r.esito != EsitoRicerca::Servito) {
        r.posizioni.clear();
        r.larghezza = 0;
        return r;
    }
    r.posizioni = std::move(espanse);
    r.larghezza = d;
    return r;
}

} // namespace numelio
