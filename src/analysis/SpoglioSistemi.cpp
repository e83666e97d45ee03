/*
 * Counts the points of the saved systems in zuv, one RigaSistema each, and lays the rows out as
 * list texts. SpogliaTuttiSistemi walks the file names; a saved system goes through ContaSalvato,
 * which takes the number of columns from the header and the columns from the file, while the open
 * one is read from memory. Both use Conta, the shared loop, through a callable that returns null
 * when no column can be had. A fault stays in its own row and does not end the walk.
 */
#include "analysis/SpoglioSistemi.h"

#include "common/CartellaProgramma.h"
#include "common/FormatoNumeri.h"
#include "systems/ElencoSistemi.h"
#include "systems/SistemaSalvato.h"

#include <algorithm>
#include <filesystem>

namespace numelio {

namespace fs = std::filesystem;

namespace {

constexpr int64_t ColonneTraPause = 1001;

// The header's column count (its ninth value); false with the reason when it cannot be read.
bool ColonneDellaTestata(const fs::path& sse, int32_t NumeroMassimo, int64_t& colonne,
                         std::string& guasto) {
    // Success is judged by guasto being empty at the end, so it must come in empty, as it does
    // from the new row in ContaSalvato.
    const std::string nome = sse.filename().string();
    const auto t = LeggiTestataSalvata(sse, NumeroMassimo);
    if (!t)
        guasto = "manca il file " + nome;
    else if (t->vuota)
        guasto = "il file " + nome + " e vuoto";
    else if (t->valori.size() < 9 || t->Colonne() < 0)
        guasto = "la testata di " + nome + " non da il numero delle colonne";
    else
        colonne = t->Colonne();
    return guasto.empty();
}

// Counts columns until `conta` is reached, the stop comes at a pause, or the reading fails.
template <class Prossima>
void Conta(RigaSistema& r, int64_t conta, uint64_t estratti, ControlloLavoro& lavoro,
           bool& fermato, Prossima prossima) {
    int64_t pausa = 0;
    for (int64_t c = 1; c <= conta; ++c) {
        const uint8_t* sei = prossima();
        // A null column ends the count without a word: the caller's callable has set guasto, or
        // the caller asks the reader afterwards. The counts taken so far stay in r.
        if (!sei) return;
        ++r.punti[static_cast<size_t>(PuntiColonna(sei, estratti))];
        // A system of fewer than 1,001 columns runs through without a poll here; the poll in the
        // walk follows it.
        if (++pausa >= ColonneTraPause) {
            pausa = 0;
            if (lavoro.Fermato()) {
                fermato = true;
                return;
            }
        }
    }
}

RigaSistema ContaSalvato(const CartellaProgramma& cartella, const std::string& file,
                         int32_t NumeroMassimo, uint64_t estratti, ControlloLavoro& lavoro,
                         bool& fermato) {
    RigaSistema r;
    r.nome = Minuscolo(file);
    // The last four characters are cut off. FileColonneSalvati admits no shorter name, so the
    // subtraction cannot wrap below zero.
    const std::string base = file.substr(0, file.size() - 4);
    const fs::path zuv = cartella("zuv");
    if (!ColonneDellaTestata(zuv / FileDelSistema(cartella, base, ".sse"), NumeroMassimo,
                             r.colonne, r.guasto))
        return r;
    LettoreColonne l(zuv / file, NumeroMassimo);
    if (!l.Aperto()) {
        r.guasto = "il file " + file + " non si apre";
        return r;
    }
    uint8_t sei[6];
    int64_t lette = 0;
    Conta(r, r.colonne, estratti, lavoro, fermato, [&]() -> const uint8_t* {
        if (l.Prossima(sei)) {
            ++lette;
            return sei;
        }
        // Running out of columns before the header's count is a fault too: with 50 in the header
        // and 48 in the file, the 49th request ends the count and the text names both numbers.
        // Columns beyond the header's count are not asked for.
        r.guasto = l.Guasto() ? l.Motivo()
                              : file + " ha " + std::to_string(lette) +
                                    " colonne, la testata ne conta " + std::to_string(r.colonne);
        return nullptr;
    });
    return r;
}

} // namespace

std::vector<std::string> FileColonneSalvati(const CartellaProgramma& cartella) {
    std::vector<std::string> file;
    for (const std::string& f : FileDellaCartella(cartella("zuv")))
        if (f.size() >= 4 && Minuscolo(f).ends_with("cna")) file.push_back(f);
    return file;
}

EsitoTuttiSistemi SpogliaTuttiSistemi(const CartellaProgramma& cartella,
                                      const std::string& NomeSistema,
                                      const ColonneSistema& corrente,
                                      const MarcheNumeri& NumeriEstratti, ControlloLavoro& lavoro) {
    EsitoTuttiSistemi e;
    const uint64_t estratti = MascheraEstratti(NumeriEstratti);
    const std::vector<std::string> file = FileColonneSalvati(cartella);
    int64_t riga = 0; // the last row of the list in use
    for (size_t i = 0; i < file.size(); ++i) {
        const std::string base = Minuscolo(file[i].substr(0, file[i].size() - 4));
        const bool aperto = !NomeSistema.empty() && base == Minuscolo(NomeSistema);
        if (aperto) {
            RigaSistema r;
            r.nome = Minuscolo(NomeSistema) + ".cna";
            r.corrente = true;
            r.colonne = corrente.totali;
            LettoreColonneSistema lettore(corrente);
            Conta(r, corrente.totali, estratti, lavoro, e.fermato,
                  [&] { return lettore.Prossima(); });
            r.guasto = lettore.Errore();
            if (riga < RigheSistemiMassime) {
                riga += 3;
                e.sistemi.push_back(std::move(r));
            }
        } else {
            // Each saved system adds 2 to riga, so without the open one the 5,001st starts at
            // 10,000 and still gets in; the next finds 10,002 and ends the walk.
            if (riga >= RigheSistemiMassime) {
                e.troppi = true;
                break;
            }
            e.sistemi.push_back(
                ContaSalvato(cartella, file[i], corrente.NumeroMassimo, estratti, lavoro, e.fermato));
            riga += 2;
        }
        lavoro.Avanzamento(static_cast<double>(i + 1) / static_cast<double>(file.size()));
        if (e.fermato || lavoro.Fermato()) {
            e.fermato = true;
            break;
        }
    }
    return e;
}

std::vector<RigaSistemiTesti> RigheTuttiSistemi(const EsitoTuttiSistemi& esito) {
    std::vector<RigaSistemiTesti> righe;
    for (const RigaSistema& s : esito.sistemi) {
        // This empty row is the third one that SpogliaTuttiSistemi reserves when it adds 3 to riga
        // for the open system.
        if (s.corrente) righe.push_back({});
        RigaSistemiTesti r;
        r.tipo = s.guasto.empty() ? TipoRigaSistemi::Sistema : TipoRigaSistemi::Guasto;
        r.testi[0] = "   Vincite   " + s.nome;
        // Counts reached before a fault are not shown: the reason takes cell 1 and the other count
        // cells stay blank.
        if (s.guasto.empty()) {
            for (size_t k = 1; k <= 6; ++k)
                r.testi[k] = Str(s.punti[k]);
            r.testi[7] = Str(s.colonne);
        } else {
            r.testi[1] = std::string(TestoGuasto) + " " + s.guasto;
        }
        righe.push_back(r);
        righe.push_back({TipoRigaSistemi::Separatore, {}});
    }
    if (esito.troppi) {
        // Written into the painted row below the last system.
        RigaSistemiTesti t{TipoRigaSistemi::Troppi, {}};
        t.testi[1] = "Troppi";
        t.testi[2] = "sistemi...";
        if (!righe.empty())
            righe.back() = t;
        else
            righe.push_back(t);
    }
    return righe;
}

} // namespace numelio
