#include "analysis/SpoglioSistemi.h"

#include "common/CartellaProgramma.h"
#include "common/FileTesto.h"
#include "common/FormatoNumeri.h"
#include "systems/ElencoSistemi.h"
#include "systems/FileColonne.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace numelio {

namespace fs = std::filesystem;

namespace {

constexpr int64_t ColonneTraPause = 1001;

std::string Basso(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The header's column count (its ninth value); false with the reason when it cannot be read.
bool ColonneDellaTestata(const fs::path& sse, int64_t& colonne, std::string& guasto) {
    auto l = LettoreTesto::Apri(sse);
    if (!l) {
        guasto = "manca il file " + sse.filename().string();
        return false;
    }
    if (l->FineFile()) {
        guasto = "il file " + sse.filename().string() + " e vuoto";
        return false;
    }
    double v = 0;
    for (int i = 1; i <= 9; ++i)
        if (!l->LeggiNumero(v)) {
            guasto = "la testata di " + sse.filename().string() + " ha meno di nove valori";
            return false;
        }
    if (v < 0 || v != std::floor(v)) {
        guasto = "la testata di " + sse.filename().string() + " non da il numero delle colonne";
        return false;
    }
    colonne = static_cast<int64_t>(v);
    return true;
}

// Counts columns until `conta` is reached, the stop comes at a pause, or the reading fails.
template <class Prossima>
void Conta(RigaSistema& r, int64_t conta, uint64_t estratti, ControlloLavoro& lavoro,
           bool& fermato, Prossima prossima) {
    int64_t pausa = 0;
    for (int64_t c = 1; c <= conta; ++c) {
        const uint8_t* sei = prossima();
        if (!sei) return;
        ++r.punti[static_cast<size_t>(PuntiColonna(sei, estratti))];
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
    r.nome = Basso(file);
    const std::string base = file.substr(0, file.size() - 4);
    const fs::path zuv = cartella("zuv");
    if (!ColonneDellaTestata(zuv / FileDelSistema(cartella, base, ".sse"), r.colonne, r.guasto))
        return r;
    auto l = LettoreTesto::Apri(zuv / file);
    if (!l) {
        r.guasto = "il file " + file + " non si apre";
        return r;
    }
    std::string riga;
    uint8_t sei[6];
    Conta(r, r.colonne, estratti, lavoro, fermato, [&]() -> const uint8_t* {
        while (true) {
            const int64_t numero = l->NumeroRiga();
            if (!l->LeggiRiga(riga)) {
                r.guasto = file + " finisce alla riga " + std::to_string(numero) +
                           ", la testata conta " + std::to_string(r.colonne) + " colonne";
                return nullptr;
            }
            if (riga.find_first_not_of(" \t,\r") == std::string::npos) continue;
            if (!LeggiRigaColonna(riga, NumeroMassimo, sei)) {
                r.guasto = "riga " + std::to_string(numero) + " di " + file + ": \"" + riga +
                           "\" non e una colonna";
                return nullptr;
            }
            return sei;
        }
    });
    return r;
}

} // namespace

std::vector<std::string> FileColonneSalvati(const CartellaProgramma& cartella) {
    std::vector<std::string> file;
    std::error_code ec;
    for (auto it = fs::directory_iterator(cartella("zuv"), ec);
         !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string nome = it->path().filename().string();
        if (nome.size() >= 4 && Basso(nome).ends_with("cna")) file.push_back(nome);
    }
    std::sort(file.begin(), file.end(),
              [](const std::string& a, const std::string& b) { return Basso(a) < Basso(b); });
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
        const std::string base = Basso(file[i].substr(0, file[i].size() - 4));
        const bool aperto = !NomeSistema.empty() && base == Basso(NomeSistema);
        if (aperto) {
            RigaSistema r;
            r.nome = Basso(NomeSistema) + ".cna";
            r.corrente = true;
            r.colonne = corrente.totali;
            LettoreColonne lettore(corrente);
            Conta(r, corrente.totali, estratti, lavoro, e.fermato,
                  [&] { return lettore.Prossima(); });
            r.guasto = lettore.Errore();
            if (riga < RigheSistemiMassime) {
                riga += 3;
                e.sistemi.push_back(std::move(r));
            }
        } else {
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
        if (s.corrente) righe.push_back({});
        RigaSistemiTesti r;
        r.tipo = s.guasto.empty() ? TipoRigaSistemi::Sistema : TipoRigaSistemi::Guasto;
        r.testi[0] = "   Vincite   " + s.nome;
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
