/*
 * Merges two saved systems into a new one and reduces the result when the mode asks for it.
 * UnisciSistemi checks both headers, opens both columns files, then passes the columns to the new
 * system by one of three routes: plain copy, dropping of exact doubles, or the greedy reduction of
 * RiduciUnione. That reduction collects candidates in a buffer, and Riduzione empties it by
 * keeping the column with the most close neighbours and discarding those neighbours. A failure
 * abandons the new system; otherwise its forecast is combined and it is confirmed.
 */
#include "systems/UnioneSistemi.h"

#include "common/CartellaProgramma.h"
#include "common/TestataColonnare.h"
#include "systems/ElencoSistemi.h"
#include "systems/FileColonne.h"
#include "systems/NuovoSistemaColonnare.h"
#include "systems/SistemaSalvato.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <unordered_set>
#include <vector>

namespace numelio {

namespace fs = std::filesystem;

namespace {

constexpr int64_t LimiteAttesa = 2000;  // the buffer overflows past this many candidates
constexpr int64_t MetaAttesa = 1000;    // an overflow flush stops at this many
// How many kept columns are remembered for comparison with later ones; older ones are forgotten.
constexpr int64_t RigheAnello = 2000;

// Sets bit n for number n, so the order of the numbers does not matter: 1 2 3 4 5 6 gives 126
// (bits 1 to 6). Numbers must stay below 64.
uint64_t Maschera(const uint8_t sei[6]) {
    uint64_t m = 0;
    for (int k = 0; k < 6; ++k)
        m |= uint64_t{1} << sei[k];
    return m;
}

// A column waiting for a decision. The weight is the number of waiting columns close to it, itself
// included, and means something only during a flush.
struct Candidata {
    uint64_t maschera;
    int32_t peso;
    uint8_t sei[6];
};

// The greedy reduction. It holds references to the writer callback and the work control, so both
// must outlive it. Columns enter through Attendi and leave only through Svuota, either kept or
// dropped as close to a kept one.
class Riduzione {
public:
    // The larger g is, the fewer common numbers make two columns close: 2 asks for five, 3 for
    // four.
    Riduzione(int g, const TieniColonna& tieni, ControlloLavoro& c, ContatoriColonne* contatori)
        : comuni_(7 - g), tieni_(tieni), c_(c), contatori_(contatori) {
        attesa_.reserve(LimiteAttesa + 1);
        anello_.reserve(RigheAnello);
    }

    // The bits set in both masks are the shared numbers. With a threshold of 5, 1 2 3 4 5 6 and 1
    // 2 3 4 5 7 are close. A column is close to itself, which the weights and the removal in
    // Svuota rely on.
    bool Vicine(uint64_t a, uint64_t b) const { return std::popcount(a & b) >= comuni_; }

    bool VicinaInAttesa(uint64_t m) const {
        for (const Candidata& r : attesa_)
            if (Vicine(r.maschera, m)) return true;
        return false;
    }

    // Whether a column is close to a kept column still in the ring; the last row found is
    // looked at first.
    bool VicinaNellAnello(uint64_t m) {
        // The size check covers an empty ring and the value left by a miss, which is the ring's
        // size at that time.
        if (ultimoColpo_ < anello_.size() && Vicine(anello_[ultimoColpo_], m)) return true;
        for (size_t p = 0; p < anello_.size(); ++p)
            if (Vicine(anello_[p], m)) {
                ultimoColpo_ = p;
                return true;
            }
        ultimoColpo_ = anello_.size();
        return false;
    }

    void Attendi(const uint8_t sei[6], uint64_t m) {
        Candidata k{m, 0, {}};
        std::copy(sei, sei + 6, k.sei);
        attesa_.push_back(k);
    }

    size_t InAttesa() const { return attesa_.size(); }

    // Returns false when the flush stopped (a stop request or a column not written).
    bool Svuota(bool parziale) {
        const size_t n = attesa_.size();
        for (size_t i = 0; i < n; ++i)
            attesa_[i].peso = 1;
        for (size_t i = 0; i < n; ++i) {
            const uint64_t mi = attesa_[i].maschera;
            int32_t peso = 0;
            // Each pair is compared once and credited to both columns.
            for (size_t j = i + 1; j < n; ++j)
                if (Vicine(mi, attesa_[j].maschera)) {
                    ++peso;
                    ++attesa_[j].peso;
                }
            attesa_[i].peso += peso;
            if (c_.Fermato()) return false;
        }
        while (!attesa_.empty()) {
            size_t m = 0;
            // The strict comparison leaves a tie to the column nearest the front of the buffer.
            for (size_t i = 1; i < attesa_.size(); ++i)
                if (attesa_[i].peso > attesa_[m].peso) m = i;
            const uint64_t scelta = attesa_[m].maschera;
            int32_t vicine = 0;
            for (const Candidata& r : attesa_)
                if (Vicine(r.maschera, scelta)) ++vicine;
            // Removals can only lower a count, so a stored weight is an upper bound. If the fresh
            // count is lower, it is stored and the choice is made again: a column weighted 5 with
            // two neighbours left drops to 3 and may lose its place. When the two agree, no other
            // column can have more neighbours.
            if (vicine < attesa_[m].peso) {
                attesa_[m].peso = vicine;
                continue;
            }
            uint8_t tenuta[6];
            std::copy(attesa_[m].sei, attesa_[m].sei + 6, tenuta);
            ++scritte_;
            // The ring grows to RigheAnello rows, then each new row overwrites the oldest,
            // starting again from 0 after the last.
            if (anello_.size() < static_cast<size_t>(RigheAnello)) {
                anello_.push_back(scelta);
            } else {
                if (posizione_ == static_cast<size_t>(RigheAnello)) posizione_ = 0;
                anello_[posizione_++] = scelta;
            }
            if (!tieni_(tenuta)) {
                guasto_ = true;
                return false;
            }
            // The last candidate fills the gap, so k does not advance: the one moved in must be
            // tested too. The chosen column goes out here as well, which guarantees that the
            // buffer shrinks.
            for (size_t k = 0; k < attesa_.size();) {
                if (Vicine(attesa_[k].maschera, scelta)) {
                    attesa_[k] = attesa_.back();
                    attesa_.pop_back();
                } else {
                    ++k;
                }
            }
            if (contatori_) contatori_->scritte = scritte_;
            if (c_.Fermato()) return false;
            if (parziale && attesa_.size() <= static_cast<size_t>(MetaAttesa)) return true;
        }
        return true;
    }

    int64_t Scritte() const { return scritte_; }
    bool Guasto() const { return guasto_; }

private:
    int comuni_;
    const TieniColonna& tieni_;
    ControlloLavoro& c_;
    ContatoriColonne* contatori_;
    std::vector<Candidata> attesa_;
    std::vector<uint64_t> anello_;
    size_t posizione_ = 0;
    size_t ultimoColpo_ = 0;
    int64_t scritte_ = 0;
    bool guasto_ = false;
};

} // namespace

// Takes all n1 columns of the first source before any of the second. A column of the second close
// to a waiting candidate is dropped at once, while those of the first all reach the ring test and,
// if they pass, the buffer. The sources must deliver the promised counts: running dry earlier is a
// failure.
EsitoRiduzione RiduciUnione(int64_t n1, int64_t n2, ModoUnione modo, const ProssimaColonna& primo,
                            const ProssimaColonna& secondo, const TieniColonna& tieni,
                            ControlloLavoro& c, ContatoriColonne* contatori) {
    Riduzione r(static_cast<int>(modo), tieni, c, contatori);
    EsitoRiduzione e;
    int64_t letti1 = 0, letti2 = 0;
    const double tutte = std::max<double>(1, static_cast<double>(n1 + n2));
    uint8_t sei[6];
    while (true) {
        uint64_t m = 0;
        if (letti1 < n1) {
            if (!primo(sei)) {
                e.guasto = true;
                break;
            }
            ++letti1;
            m = Maschera(sei);
        } else {
            bool presa = false;
            while (letti2 < n2) {
                if (!secondo(sei)) {
                    e.guasto = true;
                    break;
                }
                ++letti2;
                m = Maschera(sei);
                if (!r.VicinaInAttesa(m)) {
                    presa = true;
                    break;
                }
            }
            // Both sources are used up, or the second failed; the code after the loop tells the
            // two apart by e.guasto.
            if (!presa) break;
        }
        c.Avanzamento(static_cast<double>(letti1 + letti2) / tutte);
        // Close to a column already written, so its guarantee is covered and it need not wait.
        if (r.Scritte() > 0 && r.VicinaNellAnello(m)) {
            if (contatori)
                contatori->eliminate = letti1 + letti2 - static_cast<int64_t>(r.InAttesa());
            continue;
        }
        r.Attendi(sei, m);
        // Only a failed write leaves the loop here; a flush cut short by a stop request goes on to
        // the check below, which marks the result as stopped.
        if (r.InAttesa() > static_cast<size_t>(LimiteAttesa) && !r.Svuota(true) && r.Guasto())
            break;
        if (c.Fermato()) {
            e.fermato = true;
            break;
        }
    }
    // What still waits is flushed to the end. A false return without a failed write can only mean
    // a stop request.
    if (!e.guasto && !e.fermato && !r.Guasto() && r.InAttesa() > 0 && !r.Svuota(false) &&
        !r.Guasto())
        e.fermato = true;
    e.scritte = r.Scritte();
    e.guasto = e.guasto || r.Guasto();
    if (contatori) {
        contatori->scritte = e.scritte;
        contatori->eliminate = letti1 + letti2 - e.scritte;
    }
    return e;
}

// Gives 0 also when the settings file cannot be opened. The 90 only bounds the forecast marks read
// and has no effect on the total.
int64_t ColonneDelSistema(const CartellaProgramma& cartella, const std::string& nome) {
    const auto t = LeggiTestataSalvata(cartella("zuv") / FileDelSistema(cartella, nome, ".sse"), 90);
    return t ? t->Colonne() : 0;
}

RisultatoUnione UnisciSistemi(const IngressoUnione& in, ControlloLavoro& c,
                          ContatoriColonne* contatori) {
    const CartellaProgramma cartella(in.radice);
    // The masks have 64 bits, with bit 0 unused, so 63 is the highest number they can hold.
    const int32_t N = std::min<int32_t>(in.NumeroMassimo, 63);
    RisultatoUnione e;
    // Every failure leaves through here, with both result counts back at 0; the totals read from
    // the headers stay in the result.
    auto guasto = [&](std::string motivo) {
        e.esito = EsitoUnioneSistemi::Guasto;
        e.motivo = std::move(motivo);
        e.scritte = e.eliminate = 0;
        return e;
    };

    std::optional<TestataSalvata> testate[2];
    const std::string* nomi[2] = {&in.primo, &in.secondo};
    for (int i = 0; i < 2; ++i) {
        const fs::path sse = cartella("zuv") / FileDelSistema(cartella, *nomi[i], ".sse");
        testate[i] = LeggiTestataSalvata(sse, N);
        if (!testate[i]) return guasto("Il file " + sse.filename().string() + " non si puo aprire.");
        if (testate[i]->vuota) {
            e.esito = EsitoUnioneSistemi::SistemaVuoto;
            return e;
        }
        // The column total is the ninth value; with fewer, Colonne() would give 0 and the merge
        // would pass over the columns without a word.
        if (testate[i]->valori.size() < 9)
            return guasto("L'intestazione di " + sse.filename().string() + " e incompleta.");
        (i == 0 ? e.colonnePrimo : e.colonneSecondo) = testate[i]->Colonne();
        // Only the first system has this limit, tested before the second header is read.
        if (i == 0 && e.colonnePrimo > MassimoPrimoSistema) {
            e.esito = EsitoUnioneSistemi::PrimoTroppoGrande;
            return e;
        }
    }
    const int64_t n1 = std::max<int64_t>(0, e.colonnePrimo);
    const int64_t n2 = std::max<int64_t>(0, e.colonneSecondo);

    LettoreColonne primo(cartella("zuv") / FileDelSistema(cartella, in.primo, ".cna"), N);
    LettoreColonne secondo(cartella("zuv") / FileDelSistema(cartella, in.secondo, ".cna"), N);
    // A columns file that cannot be opened matters only if its system declares columns.
    if ((n1 > 0 && !primo.Aperto()) || (n2 > 0 && !secondo.Aperto()))
        return guasto("Il file delle colonne di un sistema non si puo aprire.");
    // Opened after all the checks on the sources, so a refusal above leaves no new system begun.
    NuovoSistemaColonnare nuovo(cartella, in.nuovo);
    if (Esito a = nuovo.Apri(); !a) return guasto(a.messaggio);

    Esito scrittura;
    std::string perche;
    // Tells a damaged line, whose reason the reader holds, from a file that ends before the
    // declared total.
    auto breve = [&](LettoreColonne& l, const std::string& nome) {
        perche = l.Guasto() ? l.Motivo()
                            : "Il file delle colonne di " + nome +
                                  " ha meno colonne di quante ne indichi il sistema.";
    };
    // Copies n lines of a source as they stand.
    auto copia = [&](LettoreColonne& l, int64_t n, const std::string& nome) {
        uint8_t sei[6];
        for (int64_t i = 0; i < n; ++i) {
            if (!l.Prossima(sei)) {
                breve(l, nome);
                return false;
            }
            if (scrittura = nuovo.Riga(l.Riga()); !scrittura) return false;
            if (contatori) contatori->scritte = nuovo.Colonne();
        }
        return true;
    };

    bool buono = true;
    if (in.modo == ModoUnione::Tutte) {
        // The second system is read only if the first was copied whole.
        buono = copia(primo, n1, in.primo) && copia(secondo, n2, in.secondo);
        c.Avanzamento(1);
    } else if (in.modo == ModoUnione::Garanzia6) {
        // The first system's columns by their numbers, whatever their order.
        std::unordered_set<uint64_t> primi;
        primi.reserve(static_cast<size_t>(n1) * 2 + 1);
        uint8_t sei[6];
        for (int64_t i = 0; buono && i < n1; ++i) {
            if (!primo.Prossima(sei)) {
                breve(primo, in.primo);
                buono = false;
            } else if (scrittura = nuovo.Riga(primo.Riga()); !scrittura) {
                buono = false;
            } else {
                primi.insert(Maschera(sei));
            }
        }
        // Only the first system's masks are in the set, so a column repeated inside the second
        // system is written each time.
        for (int64_t i = 0; buono && i < n2; ++i) {
            if (!secondo.Prossima(sei)) {
                breve(secondo, in.secondo);
                buono = false;
            } else if (primi.count(Maschera(sei))) {
                ++e.eliminate;
                if (contatori) contatori->eliminate = e.eliminate;
            } else if (scrittura = nuovo.Colonna(sei); !scrittura) {
                buono = false;
            }
            if (contatori) contatori->scritte = nuovo.Colonne();
            // Progress is reported at columns 0, 4096, 8192 and so on, not at each one.
            if ((i & 4095) == 0) c.Avanzamento(static_cast<double>(i) / static_cast<double>(n2));
        }
    } else {
        // RiduciUnione reports only that something failed, so each callback stores its reason, in
        // perche or scrittura, before returning false.
        const EsitoRiduzione r = RiduciUnione(
            n1, n2, in.modo,
            [&](uint8_t* sei) {
                if (primo.Prossima(sei)) return true;
                breve(primo, in.primo);
                return false;
            },
            [&](uint8_t* sei) {
                if (secondo.Prossima(sei)) return true;
                breve(secondo, in.secondo);
                return false;
            },
            [&](const uint8_t* sei) { return static_cast<bool>(scrittura = nuovo.Colonna(sei)); },
            c, contatori);
        buono = !r.guasto;
        // A stop is not a failure: buono stays true, and the columns kept so far are confirmed
        // below as the new system.
        e.fermato = r.fermato;
        e.eliminate = n1 + n2 - nuovo.Colonne();
    }
    if (!buono) {
        nuovo.Abbandona();
        // A write error takes precedence; otherwise the reason left by breve is given.
        return guasto(!scrittura ? scrittura.messaggio : perche);
    }

    // The forecast: a number fixed in either system is fixed, else played in either is played.
    // Past the shorter forecast line every mark is 0.
    std::array<int32_t, 91> segni{};
    // With 45 marks in one line and 60 in the other, numbers from 46 on stay 0 even if the longer
    // line plays them.
    const int32_t lunghi = std::min(testate[0]->segniLetti, testate[1]->segniLetti);
    for (int32_t n = 1; n <= lunghi; ++n) {
        const int32_t a = testate[0]->segni[static_cast<size_t>(n)];
        const int32_t b = testate[1]->segni[static_cast<size_t>(n)];
        segni[static_cast<size_t>(n)] = (a == 2 || b == 2) ? 2 : (a == 1 || b == 1) ? 1 : 0;
    }
    e.scritte = nuovo.Colonne();
    if (Esito f = nuovo.Conferma(RigaSegni(segni, in.NumeroMassimo), "Sistema Unito"); !f)
        return guasto(f.messaggio);
    if (contatori) {
        contatori->scritte = e.scritte;
        contatori->eliminate = e.eliminate;
    }
    return e;
}

} // namespace numelio
