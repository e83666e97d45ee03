/*
 * Runs one operation on the columns of one or two saved systems and writes the outcome as a new
 * system. EseguiOperatore lets VerificaConfronto check headers and files, builds a
 * ContestoConfronto and calls the operator's function from the table. The shown operators read
 * through Leggi or LeggiRiga and report each result through Scrivi, ScriviRiga or Elimina. A
 * failure or a stop unwinds as a FallimentoConfronto, caught in EseguiOperatore, which abandons
 * the new files. The forecast line is built only after the operator returns, since a substitution
 * changes it. ContaSegni stands apart: it only counts numbers.
 */
#include "systems/OperatoriConfronto.h"

#include "common/CartellaProgramma.h"
#include "common/Casuale.h"
#include "common/Combinazioni.h"
#include "common/TestataColonnare.h"
#include "systems/ContestoConfronto.h"
#include "systems/ElencoSistemi.h"
#include "systems/FileColonne.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace numelio {

namespace fs = std::filesystem;

namespace {

// Progress and the stop request are looked at once every 1024 columns, so Passo does nothing at
// all on a shorter scan.
constexpr int64_t PassoControllo = 1024;

// Keys of columns in a hash table (open addressing; a key is never 0, since every number of a
// column is at least 1).
class TabellaChiavi {
public:
    explicit TabellaChiavi(size_t attese) {
        // The capacity is the smallest power of two, from 16 up, that holds twice the expected
        // keys: 100 expected give 256 cells. A power of two lets a mask stand in for the modulo.
        size_t capacita = 16;
        while (capacita < attese * 2)
            capacita <<= 1;
        tabella_.assign(capacita, 0);
        maschera_ = capacita - 1;
    }
    // False when the key was there already.
    bool Inserisci(uint64_t k) {
        // The table stays at most half full, so a probe always meets an empty cell and ends. With
        // 16 cells, the ninth key doubles them to 32 first.
        if (2 * (pieni_ + 1) > tabella_.size()) Cresci();
        size_t i = Posto(k);
        while (tabella_[i] != 0) {
            if (tabella_[i] == k) return false;
            i = (i + 1) & maschera_;
        }
        tabella_[i] = k;
        ++pieni_;
        return true;
    }
    bool Contiene(uint64_t k) const {
        // The first empty cell proves the key absent. This holds because keys are never removed,
        // so no gap can open in a run of probes.
        for (size_t i = Posto(k); tabella_[i] != 0; i = (i + 1) & maschera_)
            if (tabella_[i] == k) return true;
        return false;
    }

private:
    size_t Posto(uint64_t k) const {
        // The mask keeps only the low bits, so the high ones are mixed into them first; otherwise
        // keys that share their low bytes would crowd into the same cells.
        k ^= k >> 33;
        k *= 0xff51afd7ed558ccdULL;
        k ^= k >> 33;
        return static_cast<size_t>(k) & maschera_;
    }
    void Cresci() {
        std::vector<uint64_t> vecchia;
        vecchia.swap(tabella_);
        tabella_.assign(vecchia.size() * 2, 0);
        maschera_ = tabella_.size() - 1;
        // Inserisci counts each key again as it goes back in. The new table ends at most a quarter
        // full, so these insertions cannot start another growth.
        pieni_ = 0;
        for (uint64_t k : vecchia)
            if (k != 0) Inserisci(k);
    }
    std::vector<uint64_t> tabella_;
    size_t maschera_ = 0;
    size_t pieni_ = 0;
};

// Columns by their text. A column in ascending order (as every columns file holds them) is
// one bit among the C(N, 6) columns of the numbers 1 to N, by its colex rank: 1.75 MB at 49
// numbers, which the lookups of a million columns keep in the cache. Any other column goes to
// a hash table of its key.
class InsiemeChiavi {
public:
    // The limit of 63 keeps every index inside binom_ and the bitmap at C(63, 6) bits, about 8.5
    // MB. The side table starts at a 64th of the expected columns, since few should need it, and
    // grows by itself.
    explicit InsiemeChiavi(size_t attese = 0, int32_t N = 49)
        : N_(std::min<int32_t>(N, 63)), altre_(attese / 64 + 16) {
        for (int n = 0; n <= 64; ++n)
            for (int k = 0; k <= 6; ++k)
                binom_[n][k] = Binomiale(n, k);
        // One bit for each rank, rounded up to whole words: 13,983,816 columns at 49 numbers take
        // 218,498 words of 64 bits.
        bit_.assign(static_cast<size_t>((binom_[N_][6] + 63) / 64), 0);
    }
    bool Inserisci(uint64_t k) {
        const int64_t r = Rango(k);
        if (r < 0) return altre_.Inserisci(k);
        // The rank splits into a word and a bit within it: rank 130 is bit 2 of word 2.
        uint64_t& parola = bit_[static_cast<size_t>(r >> 6)];
        const uint64_t b = uint64_t{1} << (r & 63);
        if (parola & b) return false;
        parola |= b;
        return true;
    }
    bool Contiene(uint64_t k) const {
        const int64_t r = Rango(k);
        if (r < 0) return altre_.Contiene(k);
        return (bit_[static_cast<size_t>(r >> 6)] >> (r & 63)) & 1;
    }

private:
    // The colex rank of an ascending column of numbers 1 to N, -1 for any other.
    int64_t Rango(uint64_t k) const {
        // The sum of C(n - 1, i + 1) over the six numbers gives each ascending column its own
        // place without gaps: 1 2 3 4 5 6 has rank 0, 1 2 3 4 5 7 has rank 1, and 44 to 49 has
        // rank 13,983,815, the last at 49 numbers.
        int64_t r = 0;
        int prima = 0;
        for (int i = 0; i < 6; ++i, k >>= 8) {
            const int n = static_cast<int>(k & 0xFF);
            // As prima starts at 0, this one test refuses zeros, repeated numbers and descending
            // ones. The upper limit keeps the rank inside the bitmap.
            if (n <= prima || n > N_) return -1;
            r += binom_[n - 1][i + 1];
            prima = n;
        }
        return r;
    }
    int32_t N_;
    int64_t binom_[65][7] = {};
    std::vector<uint64_t> bit_;
    TabellaChiavi altre_;
};

// A system loaded whole, as the set operators' list: every column its header counts.
struct Lista {
    // The keys keep the file's order and its repeated columns, for writing the list out again; the
    // set beside them only answers whether a column is present.
    std::vector<uint64_t> chiavi;
    InsiemeChiavi insieme;
};

Lista Carica(ContestoConfronto& c, LettoreColonne& l, int64_t n) {
    Lista lista;
    lista.chiavi.reserve(static_cast<size_t>(n));
    lista.insieme = InsiemeChiavi(static_cast<size_t>(n), c.N);
    uint8_t sei[6];
    for (int64_t i = 1; i <= n; ++i) {
        // Read strictly: a file with fewer columns than the header counts fails the run, since a
        // partial list would give wrong answers to every later lookup.
        c.Leggi(l, sei, true);
        const uint64_t k = Chiave(sei);
        lista.chiavi.push_back(k);
        lista.insieme.Inserisci(k);
        c.Passo(i, n);
    }
    return lista;
}

// Scans a system's columns up to its count (a shorter file ends the scan): written when found
// in the list is `seTrovata`, the others counted as left out.
void Scorri(ContestoConfronto& c, LettoreColonne& l, int64_t n, const Lista& lista,
            bool seTrovata) {
    uint8_t sei[6];
    for (int64_t i = 1; i <= n && c.Leggi(l, sei, false); ++i) {
        // Each row is judged by itself, so a column that stands twice in the scanned system is
        // written or left out twice.
        if (lista.insieme.Contiene(Chiave(sei)) == seTrovata)
            c.Scrivi(sei);
        else
            c.Elimina();
        c.Passo(i, n);
    }
}

void ScriviLista(ContestoConfronto& c, const Lista& lista) {
    uint8_t sei[6];
    for (uint64_t k : lista.chiavi) {
        DaChiave(k, sei);
        c.Scrivi(sei);
    }
}

// Writes the first system's columns that the second lacks, then the whole second. With A B and B C
// the outcome is A B C, and B counts once as left out. Repeats within either system stay.
void Or(ContestoConfronto& c) {
    const Lista secondo = Carica(c, c.Secondo(), c.n2);
    Scorri(c, c.Primo(), c.n1, secondo, false);
    ScriviLista(c, secondo);
}

// Keeps the first system's columns that the second also holds, in the first's order: A B and B C
// give B. Only A counts as left out, since C is never scanned.
void And(ContestoConfronto& c) {
    const Lista secondo = Carica(c, c.Secondo(), c.n2);
    Scorri(c, c.Primo(), c.n1, secondo, true);
}

// The same scan as And with the test reversed: A B less B C gives A.
void Sottrazione(ContestoConfronto& c) {
    const Lista secondo = Carica(c, c.Secondo(), c.n2);
    Scorri(c, c.Primo(), c.n1, secondo, false);
}

// Writes what stands in only one of the two systems: A B and B C give A C. The shared B is met in
// both passes and so counts twice as left out.
void Xor(ContestoConfronto& c) {
    const Lista secondo = Carica(c, c.Secondo(), c.n2);
    // The first system is scanned, then held whole for the scan of the second: it must hold
    // every column its header counts.
    Lista primo;
    primo.chiavi.reserve(static_cast<size_t>(c.n1));
    primo.insieme = InsiemeChiavi(static_cast<size_t>(c.n1), c.N);
    uint8_t sei[6];
    for (int64_t i = 1; i <= c.n1; ++i) {
        c.Leggi(c.Primo(), sei, true);
        const uint64_t k = Chiave(sei);
        // Entered whether or not the second system holds it, because the pass over the second asks
        // about every column of the first.
        primo.insieme.Inserisci(k);
        if (secondo.insieme.Contiene(k))
            c.Elimina();
        else
            c.Scrivi(sei);
        c.Passo(i, c.n1);
    }
    for (uint64_t k : secondo.chiavi) {
        DaChiave(k, sei);
        if (primo.insieme.Contiene(k))
            c.Elimina();
        else
            c.Scrivi(sei);
    }
}

// Appends the second system to the first, copying rows as text, so repeated columns stay and the
// count is the sum of both. Each system has its own progress, which starts again from zero for the
// second.
void Somma(ContestoConfronto& c) {
    std::string riga;
    for (int64_t i = 1; i <= c.n1; ++i) {
        c.LeggiRiga(c.Primo(), riga, true);
        c.ScriviRiga(riga);
        c.Passo(i, c.n1);
    }
    for (int64_t i = 1; i <= c.n2; ++i) {
        c.LeggiRiga(c.Secondo(), riga, true);
        c.ScriviRiga(riga);
        c.Passo(i, c.n2);
    }
}

void Mescola(ContestoConfronto& c) {
    if (c.n1 <= 0) c.Fallisci("Il primo sistema non ha colonne da mescolare.");
    std::vector<std::string> righe;
    righe.reserve(static_cast<size_t>(c.n1));
    std::string riga;
    for (int64_t i = 1; i <= c.n1 && c.LeggiRiga(c.Primo(), riga, false); ++i) {
        righe.push_back(riga);
        c.Passo(i, c.n1);
    }
    // Every order of the lines equally likely.
    Casuale caso(c.in.seme);
    // A Fisher-Yates shuffle from the end: the row for place i - 1 is drawn from places 0 to i -
    // 1, and a place once filled is not touched again.
    for (size_t i = righe.size(); i > 1; --i)
        std::swap(righe[i - 1], righe[static_cast<size_t>(caso.Intero(i))]);
    for (const std::string& r : righe)
        c.ScriviRiga(r);
}

void Spezza(ContestoConfronto& c) {
    std::string riga;
    for (int64_t i = 1; i <= c.n1; ++i) {
        c.LeggiRiga(c.Primo(), riga, true);
        // The limits count from 1 and both belong to the range: 3 to 5 copies three rows, and a
        // start beyond the end copies none. The scan still runs to the last column, so a short
        // file fails even when the range lies before its end.
        if (c.in.campi.da <= i && i <= c.in.campi.a) c.ScriviRiga(riga);
        c.Passo(i, c.n1);
    }
}

// The complete pairs of "Sostituzione Segni:" as one mapping, the first pair of a number
// holding; `usati` are the numbers the pairs put in.
struct Sostituzioni {
    // Indexed by the number to replace, holding its replacement, with 0 for a number that stays.
    std::array<int32_t, 91> in{};
    std::array<bool, 91> usati{};
};

Sostituzioni PrendiSostituzioni(const CampiConfronto& campi) {
    Sostituzioni s;
    for (size_t k = 0; k < 5; ++k) {
        const int64_t a = campi.sostituito[k], b = campi.sostituto[k];
        // Pairs with a side left at 0 are skipped, and the limit of 90 keeps both numbers inside
        // the arrays.
        if (a < 1 || b < 1 || a > 90 || b > 90) continue;
        if (s.in[static_cast<size_t>(a)] == 0) s.in[static_cast<size_t>(a)] = static_cast<int32_t>(b);
        s.usati[static_cast<size_t>(b)] = true;
    }
    return s;
}

// Every column is written, changed or not, so the count stays that of the first system. With 5 to
// 10, the column 5 7 12 20 30 40 becomes 7 10 12 20 30 40, while one that holds both 5 and 10 is
// written as it was and counted as a conflict.
void SostituzioneSegni(ContestoConfronto& c) {
    const Sostituzioni mappa = PrendiSostituzioni(c.in.campi);
    std::array<bool, 91> presenti{};
    uint8_t sei[6];
    for (int64_t i = 1; i <= c.n1; ++i) {
        c.Leggi(c.Primo(), sei, true);
        if (c.in.campi.daSegni <= i && i <= c.in.campi.aSegni) {
            bool tocca = false, conflitto = false;
            // A conflict matters only in a column that holds a number to replace. Under a swap, 5
            // to 10 and 10 to 5, any column with either number is a conflict and stays unchanged.
            for (int k = 0; k < 6; ++k) {
                if (mappa.in[sei[k]] != 0) tocca = true;
                if (mappa.usati[sei[k]]) conflitto = true;
            }
            if (tocca) {
                uint8_t nuova[6];
                // Each number is looked up once in the old column, so replacements do not chain:
                // with 5 to 10 and 10 to 15, a 5 gives 10.
                for (int k = 0; k < 6; ++k)
                    nuova[k] = mappa.in[sei[k]] != 0 ? static_cast<uint8_t>(mappa.in[sei[k]]) : sei[k];
                // Sorting restores the ascending order and brings equal numbers side by side for
                // the check that follows. Such a pair arises when 5 and 6 both go to 10 in a
                // column that holds both.
                std::sort(nuova, nuova + 6);
                // A number that would stand twice in the column is a conflict too.
                for (int k = 1; k < 6; ++k)
                    if (nuova[k] == nuova[k - 1]) conflitto = true;
                if (conflitto)
                    ++c.conflitti;
                else
                    std::copy(nuova, nuova + 6, sei);
            }
        }
        // Marked after the replacement and for columns outside the range too, since the forecast
        // must fit all that is written.
        for (int k = 0; k < 6; ++k)
            presenti[sei[k]] = true;
        c.Scrivi(sei);
        c.Passo(i, c.n1);
    }
    // The forecast follows the columns: a replaced number hands its mark to its replacement
    // when a column holds that, and keeps its own only while a column still holds it.
    const std::array<int32_t, 91> prima = c.segniSostituiti;
    std::array<int32_t, 91> segni = prima;
    // Marks are read from the untouched copy, so one cannot travel through two pairs, and the
    // higher mark wins. With 5 to 10, a mark of 2 on 5 and 0 on 10, number 10 gets 2 if some
    // column holds it.
    for (size_t a = 1; a <= 90; ++a) {
        const auto b = static_cast<size_t>(mappa.in[a]);
        if (b != 0 && presenti[b]) segni[b] = std::max(segni[b], prima[a]);
    }
    // Clearing waits until the marks are handed on. A replaced number may survive in columns
    // outside the range or in conflicts, and then keeps its mark.
    for (size_t a = 1; a <= 90; ++a)
        if (mappa.in[a] != 0 && !presenti[a]) segni[a] = 0;
    c.segniSostituiti = segni;
}

// Keeps the first of equal columns and the order of the file: A B A gives A B with one left out.
void EliminaUguali(ContestoConfronto& c) {
    InsiemeChiavi visti(static_cast<size_t>(std::max<int64_t>(c.n1, 0)), c.N);
    uint8_t sei[6];
    for (int64_t i = 1; i <= c.n1 && c.Leggi(c.Primo(), sei, false); ++i) {
        if (visti.Inserisci(Chiave(sei)))
            c.Scrivi(sei);
        else
            c.Elimina();
        c.Passo(i, c.n1);
    }
}

// Fixes T at compile time, so that each coverage entry of the table is a function of the context
// alone.
template <int T>
void CoperturaT(ContestoConfronto& c) {
    Copertura(c, T);
}

std::optional<TestataSalvata> Testata(const CartellaProgramma& cartella, const std::string& nome,
                                      int32_t N) {
    return LeggiTestataSalvata(cartella("zuv") / FileDelSistema(cartella, nome, ".sse"), N);
}

EsitoConfronto Rifiuto(EsitoConfrontoTipo tipo, std::string motivo = {}) {
    EsitoConfronto e;
    e.esito = tipo;
    e.motivo = std::move(motivo);
    return e;
}

} // namespace

using P = PronosticoNuovo;
using C = CampiOperatore;
// The position in this table is the operator's number in the input, so reordering the rows changes
// what a stored number means. The names count as well: OperatoreDi looks them up, and
// VerificaConfronto applies the capacity limit to those that begin with "Copertura".
const std::array<DescrizioneOperatore, NumeroOperatori> OperatoriConfronto{{
    {"Confronta Colonne", true, C::Punti, P::DelPrimo, ConfrontaPunti},
    {"OR", true, C::Nessuno, P::Uniti, Or},
    {"XOR", true, C::Nessuno, P::Uniti, Xor},
    {"AND", true, C::Nessuno, P::Uniti, And},
    {"Sottrazione", true, C::Nessuno, P::DelPrimo, Sottrazione},
    {"Copertura N.1", true, C::Nessuno, P::Uniti, CoperturaT<5>},
    {"Copertura N.2", true, C::Nessuno, P::Uniti, CoperturaT<4>},
    {"Copertura N.3", true, C::Nessuno, P::Uniti, CoperturaT<3>},
    {"Copertura N.4", true, C::Nessuno, P::Uniti, CoperturaT<2>},
    {"Mescola Colonne", false, C::Nessuno, P::DelPrimo, Mescola},
    {"Somma Colonne", true, C::Nessuno, P::Uniti, Somma},
    {"Spezza Colonne", false, C::Spezza, P::DelPrimo, Spezza},
    {"Sostituzione di Segni", false, C::Sostituzione, P::Sostituito, SostituzioneSegni},
    {"Elimina colonne uguali", false, C::Nessuno, P::DelPrimo, EliminaUguali},
}};

// The name must match exactly. An unknown one gives NumeroOperatori, which VerificaConfronto
// refuses.
size_t OperatoreDi(std::string_view nome) {
    for (size_t i = 0; i < OperatoriConfronto.size(); ++i)
        if (OperatoriConfronto[i].nome == nome) return i;
    return NumeroOperatori;
}

// ---- the run ----

ContestoConfronto::ContestoConfronto(const IngressoConfronto& ingresso,
                                     const CartellaProgramma& cartella, ControlloLavoro& controllo_,
                                     ContatoriColonne* contatori, int64_t colonnePrimo,
                                     int64_t colonneSecondo)
    : in(ingresso), controllo(controllo_), n1(colonnePrimo), n2(colonneSecondo),
      N(std::min<int32_t>(ingresso.NumeroMassimo, 63)), contatori_(contatori),
      primo_(std::make_unique<LettoreColonne>(
          cartella("zuv") / FileDelSistema(cartella, ingresso.primo, ".cna"), N)),
      secondo_(std::make_unique<LettoreColonne>(
          cartella("zuv") / FileDelSistema(cartella, ingresso.secondo, ".cna"), N)),
      nuovo_(cartella, ingresso.nuovo) {}

// A reader fault always ends the run, while the plain end of the file does so only when the caller
// asked for the exact count; otherwise it returns false and the scan stops quietly.
bool ContestoConfronto::Leggi(LettoreColonne& l, uint8_t sei[6], bool esatto) {
    if (l.Prossima(sei)) return true;
    if (l.Guasto()) Fallisci(l.Motivo());
    if (esatto) Fallisci("Un file delle colonne ha meno colonne di quante ne indichi il sistema.");
    return false;
}

bool ContestoConfronto::LeggiRiga(LettoreColonne& l, std::string& riga, bool esatto) {
    uint8_t sei[6];
    // The row is parsed although only its text is wanted, so a bad row fails here as it does in
    // Leggi.
    if (!Leggi(l, sei, esatto)) return false;
    riga.assign(l.Riga());
    return true;
}

void ContestoConfronto::Scrivi(const uint8_t sei[6]) {
    if (Esito e = nuovo_.Colonna(sei); !e) Fallisci(e.messaggio);
    // Relaxed order is enough, because the count is only for display and no other data depends on
    // it.
    if (contatori_) contatori_->scritte.store(nuovo_.Colonne(), std::memory_order_relaxed);
}

void ContestoConfronto::ScriviRiga(std::string_view riga) {
    if (Esito e = nuovo_.Riga(riga); !e) Fallisci(e.messaggio);
    if (contatori_) contatori_->scritte.store(nuovo_.Colonne(), std::memory_order_relaxed);
}

void ContestoConfronto::Elimina(int64_t quante) {
    eliminate += quante;
    if (contatori_) contatori_->eliminate.store(eliminate, std::memory_order_relaxed);
}

// Reports the share done, 0.5 at column 2048 of 4096, then turns a stop request into an exception,
// so operators need no stop checks of their own.
void ContestoConfronto::Passo(int64_t i, int64_t n) {
    if (i % PassoControllo != 0) return;
    controllo.Avanzamento(n > 0 ? static_cast<double>(i) / static_cast<double>(n) : 1);
    if (controllo.Fermato()) throw FallimentoConfronto{EsitoConfrontoTipo::Fermato, {}};
}

// Never returns, and callers rely on that: they go on after it without a return of their own.
void ContestoConfronto::Fallisci(const std::string& motivo) const {
    throw FallimentoConfronto{EsitoConfrontoTipo::NonElaborato, motivo};
}

EsitoConfronto VerificaConfronto(const IngressoConfronto& in) {
    if (in.operatore >= NumeroOperatori) return Rifiuto(EsitoConfrontoTipo::NonElaborato);
    const DescrizioneOperatore& op = OperatoriConfronto[in.operatore];
    const CartellaProgramma cartella(in.radice);
    EsitoConfronto e;
    // An operator on one system never looks at the second name. A negative count in a header is
    // taken as 0, so the loops over it do not run.
    for (int i = 0; i < (op.dueSistemi ? 2 : 1); ++i) {
        const std::string& nome = i == 0 ? in.primo : in.secondo;
        const auto t = Testata(cartella, nome, in.NumeroMassimo);
        if (!t)
            return Rifiuto(EsitoConfrontoTipo::NonElaborato,
                           "Il sistema " + nome + " non si puo aprire.");
        if (t->vuota) return Rifiuto(EsitoConfrontoTipo::SistemaVuoto);
        if (t->valori.size() < 9)
            return Rifiuto(EsitoConfrontoTipo::NonElaborato,
                           "L'intestazione del sistema " + nome + " e incompleta.");
        (i == 0 ? e.colonnePrimo : e.colonneSecondo) = std::max<int64_t>(0, t->Colonne());
        std::error_code ec;
        if (!fs::is_regular_file(cartella("zuv") / FileDelSistema(cartella, nome, ".cna"), ec))
            return Rifiuto(EsitoConfrontoTipo::NonElaborato,
                           "Il file delle colonne del sistema " + nome + " non esiste.");
    }
    // Unlike Rifiuto, this keeps the column counts already read, so the caller can show them
    // beside the refusal.
    auto rifiuto = [&](EsitoConfrontoTipo tipo) {
        EsitoConfronto r = e;
        r.esito = tipo;
        return r;
    };
    // A system with exactly CapacitaColonne columns still passes. The limit concerns the first
    // system for the coverages and the second for the comparison by points.
    if (op.nome.starts_with("Copertura") && e.colonnePrimo > in.CapacitaColonne)
        return rifiuto(EsitoConfrontoTipo::PrimoTroppoGrande);
    if (op.campi == CampiOperatore::Punti && e.colonneSecondo > in.CapacitaColonne)
        return rifiuto(EsitoConfrontoTipo::SecondoTroppoGrande);
    if (op.campi == CampiOperatore::Sostituzione)
        for (size_t k = 0; k < 5; ++k) {
            const int64_t a = in.campi.sostituito[k], b = in.campi.sostituto[k];
            // A pair with both sides 0 is unused and passes; 5 with 0, a negative number or one
            // above NumeroMassimo is refused.
            if ((a == 0) != (b == 0) || a < 0 || b < 0 || a > in.NumeroMassimo ||
                b > in.NumeroMassimo)
                return rifiuto(EsitoConfrontoTipo::SegnoMancante);
        }
    return e;
}

EsitoConfronto EseguiOperatore(const IngressoConfronto& in, ControlloLavoro& controllo,
                               ContatoriColonne* contatori) {
    // The checks run again here even if the caller has made them, since the counts they return set
    // the length of the scans.
    EsitoConfronto e = VerificaConfronto(in);
    if (!e) return e;
    const DescrizioneOperatore& op = OperatoriConfronto[in.operatore];
    const CartellaProgramma cartella(in.radice);
    ContestoConfronto c(in, cartella, controllo, contatori, e.colonnePrimo,
                        op.dueSistemi ? e.colonneSecondo : 0);
    // The context builds a reader for the second system in any case, so whether it opened matters
    // only to operators that use it.
    if (!c.Primo().Aperto() || (op.dueSistemi && !c.Secondo().Aperto()))
        return Rifiuto(EsitoConfrontoTipo::NonElaborato,
                       "Il file delle colonne di un sistema non si puo aprire.");
    if (Esito a = c.Nuovo().Apri(); !a) return Rifiuto(EsitoConfrontoTipo::NonElaborato, a.messaggio);

    const auto primo = Testata(cartella, in.primo, in.NumeroMassimo);
    const auto secondo = op.dueSistemi ? Testata(cartella, in.secondo, in.NumeroMassimo)
                                       : std::optional<TestataSalvata>();
    // Set before the operator runs, because SostituzioneSegni starts from these marks and leaves
    // the changed ones in their place.
    if (primo) c.segniSostituiti = primo->segni;
    try {
        op.esegui(c);
    } catch (const FallimentoConfronto& f) {
        // Drops the rows written so far. The result is a copy of the checked one, so the column
        // counts of the sources remain in it.
        c.Nuovo().Abbandona();
        EsitoConfronto r = e;
        r.esito = f.tipo;
        r.motivo = f.motivo;
        return r;
    }

    std::array<int32_t, 91> segni{};
    std::string riga2;
    switch (op.pronostico) {
    case PronosticoNuovo::DelPrimo:
        // The first system's line is copied as it stood; without one, a line of all zeros takes
        // its place.
        riga2 = primo && primo->conPronostico ? primo->rigaPronostico
                                              : RigaSegni(segni, in.NumeroMassimo);
        break;
    case PronosticoNuovo::Sostituito:
        riga2 = RigaSegni(c.segniSostituiti, in.NumeroMassimo);
        break;
    case PronosticoNuovo::Uniti: {
        // Only numbers that both forecasts cover are joined, and those beyond the shorter one stay
        // 0.
        const int32_t lunghi =
            primo && secondo ? std::min(primo->segniLetti, secondo->segniLetti) : 0;
        for (int32_t n = 1; n <= lunghi; ++n) {
            const int32_t a = primo->segni[static_cast<size_t>(n)];
            const int32_t b = secondo->segni[static_cast<size_t>(n)];
            // The stronger mark wins: 2 in either gives 2, else 1 in either gives 1, else 0.
            segni[static_cast<size_t>(n)] = (a == 2 || b == 2) ? 2 : (a == 1 || b == 1) ? 1 : 0;
        }
        riga2 = RigaSegni(segni, in.NumeroMassimo);
        break;
    }
    }
    e.scritte = c.Nuovo().Colonne();
    e.eliminate = c.eliminate;
    e.conflitti = c.conflitti;
    if (Esito f = c.Nuovo().Conferma(riga2, "Sistema Colonnare"); !f)
        return Rifiuto(EsitoConfrontoTipo::NonElaborato, f.messaggio);
    // Passo reports only at multiples of 1024, so the end is reported here, once both files are in
    // place.
    controllo.Avanzamento(1);
    return e;
}

// Counts how many columns hold each number, over at most the columns the header counts. The counts
// are cleared first, so a system that cannot be read leaves zeros.
bool ContaSegni(const fs::path& radice, const std::string& nome, int32_t N,
                std::array<int64_t, 91>& conteggi, ControlloLavoro& controllo) {
    conteggi.fill(0);
    const CartellaProgramma cartella(radice);
    const auto t = Testata(cartella, nome, N);
    if (!t || t->vuota) return false;
    LettoreColonne l(cartella("zuv") / FileDelSistema(cartella, nome, ".cna"), N);
    if (!l.Aperto()) return false;
    const int64_t n = t->Colonne();
    uint8_t sei[6];
    for (int64_t a = 1; a <= n && l.Prossima(sei); ++a) {
        for (int k = 0; k < 6; ++k)
            ++conteggi[sei[k]];
        if (a % PassoControllo == 0) controllo.Avanzamento(static_cast<double>(a) / n);
    }
    // A file shorter than its header still succeeds. After a reader fault the result is false, and
    // conteggi holds only the columns before it.
    return !l.Guasto();
}

} // namespace numelio
