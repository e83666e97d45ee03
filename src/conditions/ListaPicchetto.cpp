/*
 * Edits numbered sets in memory and turns them into the condition tables at a commit. Seleziona
 * copies a row to the board, Segna and the kind choices change the board, and Memorizza writes it
 * back into a row. Numbers and kinds wait in righe_ until Ricostruisci copies them to t_, while
 * ranges and levels stay in t_ under the same row number, so moving a row means moving both.
 * Registra commits the leading complete sets without a message; Convalida checks first and
 * rebuilds after the last check passes. The tables are held by reference and must outlive the
 * list.
 */
#include "conditions/ListaPicchetto.h"

#include "conditions/PesiPicchetto.h"

#include <algorithm>
#include <vector>

namespace numelio {

namespace {

// Rows and numbers are counted from 1 as int; a negative value would wrap to a huge index, so
// callers bring it into range first.
size_t I(int x) {
    return static_cast<size_t>(x);
}

// The message boxes with an OK button.
constexpr int ModoSoloOk = 113;
// A question with "Sì" and "No".
constexpr int ModoDomanda = 102;

} // namespace

bool RigaPicchetto::HaNumeri() const {
    return Conta() > 0;
}

int RigaPicchetto::Conta() const {
    int n = 0;
    for (size_t x = 1; x <= 90; ++x)
        n += numeri[x] != 0 ? 1 : 0;
    return n;
}

std::string TestoNumeri(const std::array<uint8_t, 91>& numeri, int NumeroMassimo) {
    std::string t;
    for (int x = 1; x <= std::clamp(NumeroMassimo, 0, 90); ++x) {
        if (numeri[I(x)] == 0) continue;
        // The leading blank comes with the first number, so a set without numbers gives an empty
        // text.
        if (t.empty()) t = " ";
        t += std::to_string(x) + (x <= 9 ? "    " : "  ");
    }
    return t;
}

int AltezzaRiga(int numeri) {
    return numeri <= 16 ? 1 : numeri <= 32 ? 2 : numeri <= 48 ? 3 : numeri <= 64 ? 4 : numeri <= 80 ? 5 : 6;
}

ColonnePicchetto ColonneDelleTabelle(const TabelleCondizioni& t) {
    ColonnePicchetto c;
    c.attivazione = t.AttivazioneCondiz[143];
    // The stored count is capped at fifty, the last row of the tables; element 0 is unused because
    // sets are counted from 1.
    for (int k = 1; k <= std::min<int>(t.NumFiltriPicchetto, InsiemiPicchetto); ++k) {
        InsiemePicchetto s;
        s.intervalli = t.IntervalliPicchetto[I(k)];
        s.livelli = t.LivelliPicchetto[I(k)];
        s.numeri = t.FiltriPicchetto[I(k)];
        s.tabella = t.TabellaPicchetto[I(k)];
        c.insiemi.push_back(s);
    }
    return c;
}

ListaPicchetto::ListaPicchetto(TabelleCondizioni& t, int NumeroMassimo)
    : t_(t), NumeroMassimo_(std::clamp(NumeroMassimo, 0, 90)) {
    Carica();
}

// Replaces the rows but leaves the board alone, so Seleziona has to follow before a mark is made.
// Rows past the stored count go back to kind -1, and empty tables leave both corrente_ and ultimo_
// at 0.
void ListaPicchetto::Carica() {
    righe_ = {};
    const int n = std::min<int>(t_.NumFiltriPicchetto, InsiemiPicchetto);
    for (int k = 1; k <= n; ++k) {
        RigaPicchetto& r = righe_[I(k)];
        for (int x = 1; x <= NumeroMassimo_; ++x)
            r.numeri[I(x)] = t_.FiltriPicchetto[I(k)][I(x)] == 1 ? 1 : 0;
        r.tabella = std::min<int>(t_.TabellaPicchetto[I(k)], 10);
    }
    corrente_ = n;
    ultimo_ = n;
}

int ListaPicchetto::RigaIniziale() const {
    return ultimo_ <= 20 ? 1 : ultimo_;
}

void ListaPicchetto::Seleziona(int r) {
    // In an empty list corrente_ is 0, which the clamp turns into row 1.
    corrente_ = std::clamp(r, 1, InsiemiPicchetto);
    const RigaPicchetto& riga = righe_[I(corrente_)];
    quadrante_ = riga.numeri;
    // Kind -1 is kept on the board as it is; it matches neither test below, and the next mark
    // replaces it with the kind shown.
    tipoQuadrante_ = riga.tabella;
    if (riga.tabella == 0) sommaScelta_ = true;
    if (riga.tabella >= 1) {
        sommaScelta_ = false;
        tabellaScelta_ = riga.tabella;
    }
}

int ListaPicchetto::Segnati() const {
    int n = 0;
    for (int x = 1; x <= NumeroMassimo_; ++x)
        n += quadrante_[I(x)] != 0 ? 1 : 0;
    return n;
}

void ListaPicchetto::ScegliSomma() {
    sommaScelta_ = true;
    // The kind has to be set before Memorizza, which copies it into the row along with the board.
    tipoQuadrante_ = 0;
    Memorizza();
}

void ListaPicchetto::ScegliTabella(int tabella) {
    sommaScelta_ = false;
    tabellaScelta_ = std::clamp(tabella, 1, 10);
    tipoQuadrante_ = tabellaScelta_;
    Memorizza();
}

bool ListaPicchetto::Segna(int numero, Comando comando) {
    if (numero < 1 || numero > NumeroMassimo_) return false;
    uint8_t& m = quadrante_[I(numero)];
    m = comando == Comando::Inverti ? (m != 0 ? 0 : 1) : comando == Comando::Segna ? 1 : 0;
    // Unmarking the last number skips this, so the kind stays as it was.
    if (Segnati() > 0) tipoQuadrante_ = TabellaMostrata();
    Memorizza();
    // Memorizza may have moved corrente_ to another row, so the test reads the row just written.
    if (righe_[I(corrente_)].HaNumeri()) return false;
    // The set lost its last number: it goes at once, without a question.
    Elimina(corrente_, corrente_, true);
    return true;
}

// Keeps the sets contiguous. With ultimo_ 3 and row 10 selected, the board goes to row 4 if row 3
// has numbers, otherwise into row 3 itself; corrente_ follows, and ultimo_ grows when a new row is
// used.
void ListaPicchetto::Memorizza() {
    // An empty list starts at row 1: with row 5 selected, ultimo_ becomes 1, row 1 has no numbers,
    // and the board lands there.
    if (ultimo_ == 0) ultimo_ = 1;
    if (ultimo_ < corrente_ && ultimo_ < InsiemiPicchetto)
        corrente_ = righe_[I(ultimo_)].HaNumeri() ? ultimo_ + 1 : ultimo_;
    RigaPicchetto& r = righe_[I(corrente_)];
    r.numeri = quadrante_;
    r.tabella = tipoQuadrante_;
    ultimo_ = std::max(ultimo_, corrente_);
}

bool ListaPicchetto::ChiediEliminazione(int primo, int ultimo, Messaggi& messaggi,
                                        int32_t& ModoAvviso) const {
    const int a = std::min(primo, ultimo), b = std::max(primo, ultimo);
    const std::string riga = a == b ? "Eliminare la colonne N°= " + std::to_string(a)
                                    : "Eliminare le colonne dalla= " + std::to_string(a) +
                                          " Alla= " + std::to_string(b);
    ModoAvviso = messaggi.Avviso(100, "Elimina Colonne:", {"", riga, "", ""});
    // Answer 2 is "No"; another answer lets the deletion go on.
    return ModoAvviso != 2;
}

// Closes the gap in the rows and in the tables kept by row number. Deleting rows 3 to 5 of eight
// filled sets moves row 6 to 3, lowers ultimo_ to 5 and selects row 3.
void ListaPicchetto::Elimina(int primo, int ultimo, bool svuotato) {
    int a = std::clamp(std::min(primo, ultimo), 1, InsiemiPicchetto);
    const int b = std::clamp(std::max(primo, ultimo), 1, InsiemiPicchetto);
    // The list keeps at least one row: with every row chosen the first stays.
    const int via = std::min(b - a + 1, InsiemiPicchetto - 1);
    // The end of the choice is what goes: for rows 1 to 50, 49 are removed, starting at row 2.
    const int daTogliere = b - via + 1;
    int insiemi = 0;
    // Rows without numbers do not count towards ultimo_. The set just emptied on the board has
    // already been written blank, so svuotato adds it by hand.
    for (int r = b; r >= daTogliere; --r)
        insiemi += righe_[I(r)].HaNumeri() || (svuotato && r == corrente_) ? 1 : 0;
    // The survivors are collected first, so that clearing righe_ loses none of them and the freed
    // rows at the end return to kind -1.
    std::vector<RigaPicchetto> resto;
    for (int r = 1; r <= InsiemiPicchetto; ++r)
        if (r < daTogliere || r > b) resto.push_back(righe_[I(r)]);
    righe_ = {};
    for (size_t i = 0; i < resto.size(); ++i)
        righe_[i + 1] = resto[i];
    ultimo_ = std::max(0, ultimo_ - insiemi);
    // The ranges, levels and tables of the sets below move up with them; a row that receives
    // nothing keeps its own, but the last row deleted alone loses its ranges.
    for (int i = a; i <= InsiemiPicchetto; ++i) {
        // Row i takes the data of the row that many places past the deleted block: with a 3 and b
        // 5, row 3 reads row 6 and row 4 reads row 7. Going upwards, a source is read before it is
        // overwritten.
        const int s = b + (i - a + 1);
        if (s > InsiemiPicchetto) break;
        t_.IntervalliPicchetto[I(i)] = t_.IntervalliPicchetto[I(s)];
        t_.TabellaPicchetto[I(i)] = t_.TabellaPicchetto[I(s)];
        t_.LivelliPicchetto[I(i)] = t_.LivelliPicchetto[I(s)];
    }
    if (a == InsiemiPicchetto && b == InsiemiPicchetto)
        t_.IntervalliPicchetto[I(InsiemiPicchetto)] = {};
    Seleziona(a);
}

void ListaPicchetto::RinumeraTabelle(const std::array<uint8_t, 11>& nuovi) {
    // Kinds -1 and 0 pass unchanged, and so does a table whose new number is 0. With nuovi[4]
    // equal to 3, kind 4 becomes 3.
    auto nuova = [&](int t) { return t >= 1 && t <= 10 && nuovi[I(t)] >= 1 ? nuovi[I(t)] : t; };
    for (RigaPicchetto& r : righe_)
        r.tabella = nuova(r.tabella);
    tipoQuadrante_ = nuova(tipoQuadrante_);
    tabellaScelta_ = nuova(tabellaScelta_);
}

bool ListaPicchetto::HaIntervalli(int r) const {
    for (int riga = 1; riga <= 5; ++riga)
        for (int p = 1; p <= 4; ++p)
            if (t_.IntervalliPicchetto[I(r)][I(riga)][I(p)] > 0) return true;
    return false;
}

void ListaPicchetto::AzzeraIntervalli(int r) {
    t_.IntervalliPicchetto[I(r)] = {};
    t_.LivelliPicchetto[I(r)] = {};
}

// Clears the numbers and kinds of all rows before writing sets 1 to n, so no old set survives past
// the new count. Kind -1 is stored as 0, the plain sum; ranges and levels are not touched.
void ListaPicchetto::Ricostruisci(int n) {
    t_.TabellaPicchetto.fill(0);
    t_.FiltriPicchetto = {};
    for (int k = 1; k <= n; ++k) {
        const RigaPicchetto& r = righe_[I(k)];
        t_.TabellaPicchetto[I(k)] = static_cast<uint8_t>(r.tabella > 0 ? r.tabella : 0);
        for (int x = 1; x <= NumeroMassimo_; ++x)
            t_.FiltriPicchetto[I(k)][I(x)] = r.numeri[I(x)] != 0 ? 1 : 0;
    }
    t_.NumFiltriPicchetto = static_cast<uint8_t>(n);
}

int ListaPicchetto::DaRegistrare() const {
    int n = 0;
    // Counting stops at the first row lacking numbers or ranges: if rows 1, 2 and 4 are complete
    // and row 3 has no range, the result is 2.
    while (n < InsiemiPicchetto && righe_[I(n + 1)].HaNumeri() && HaIntervalli(n + 1))
        ++n;
    return n;
}

void ListaPicchetto::Registra() {
    const int n = DaRegistrare();
    for (int r = 1; r <= InsiemiPicchetto; ++r)
        if (!righe_[I(r)].HaNumeri()) {
            // The next new set may land on this row, and would take over ranges and levels left
            // there.
            AzzeraIntervalli(r);
            break;
        }
    Ricostruisci(n);
}

// Looks at the sets already in the tables, so a commit comes first. Planes 1 and 2 are the allowed
// Min and Max, 3 and 4 those of the recovery. A Max of 0 is passed over: Min 500 with Max 300 is
// reported, Min 500 with Max 0 is not.
std::optional<int> ListaPicchetto::ControllaIntervalli(Messaggi& messaggi) {
    for (int k = 1; k <= t_.NumFiltriPicchetto; ++k)
        for (int r = 1; r <= 5; ++r) {
            const auto& v = t_.IntervalliPicchetto[I(k)][I(r)];
            if ((v[2] > 0 && v[2] < v[1]) || (v[4] > 0 && v[4] < v[3])) {
                Seleziona(k);
                messaggi.Avviso(ModoSoloOk, "Errore:",
                                {"Errore di intervalli..", "Errore di inserimento somma ammessa",
                                 "il valore Minimo e superiore a quello Massimo", ""});
                return k;
            }
        }
    return std::nullopt;
}

ListaPicchetto::EsitoConvalida ListaPicchetto::Convalida(Messaggi& messaggi) {
    EsitoConvalida e;
    int vuota = 0;
    for (int i = 1; i <= InsiemiPicchetto; ++i) {
        // The first row without numbers ends the list; its leftover ranges are cleared, and the
        // rows after it are searched for a gap further down.
        if (!righe_[I(i)].HaNumeri()) {
            AzzeraIntervalli(i);
            vuota = i;
            break;
        }
        auto& v = t_.IntervalliPicchetto[I(i)];
        for (int r = 1; r <= 5; ++r) {
            const auto& x = v[I(r)];
            // Stricter than ControllaIntervalli: a Min above 0 with Max 0 fails here too. A pair
            // of zeros is an unused range and passes.
            if ((x[2] < x[1] && (x[1] > 0 || x[2] > 0)) || (x[4] < x[3] && (x[3] > 0 || x[4] > 0))) {
                Seleziona(i);
                messaggi.Avviso(ModoSoloOk, "Il valore Max. e Minore del valore Min:",
                                {"Nella colonna N°" + std::to_string(r),
                                 "Il valore Min. e superiore a quello Max.",
                                 "Il valore Max deve essere superiore o uguale a quello Min.", ""});
                return e;
            }
        }
        for (int r = 1; r <= 5; ++r) {
            const auto& x = v[I(r)];
            if (x[3] < 1 && x[4] < 1) {
                // A level without a recovery range has no use, so it is dropped even if a later
                // check fails.
                t_.LivelliPicchetto[I(i)][I(r)] = 0;
                continue;
            }
            if (t_.LivelliPicchetto[I(i)][I(r)] != 0) continue;
            Seleziona(i);
            const int risposta = messaggi.Avviso(
                ModoDomanda, "inserito Recupero Senza Livello:",
                {"Si e inserito un recupero (Casella Rossa), ma si e",
                 "dimenticato di inserire un livello, se non si inserisce un",
                 "livello la condizione verra processata come se fosse stata",
                 " inserita normalmente (di Colore blu). Inserire il Livello?"});
            // Any other answer goes on with level 0. It is not remembered, so the next validation
            // asks again.
            if (risposta == 1) {
                e.rangeDelLivello = r;
                return e;
            }
        }
        bool inUso = false;
        for (int r = 1; r <= 5; ++r)
            inUso = inUso || v[I(r)][2] > 0 || v[I(r)][4] > 0;
        if (!inUso) {
            Seleziona(i);
            const std::string n = std::to_string(i);
            messaggi.Avviso(ModoSoloOk, "Punti mancanti:",
                            {"Nella colonna N°" + n,
                             "Non e inserito alcun valore. O e inserito solo il valore Min.",
                             "Bisogna inserire la somma ammessa da voler",
                             "conseguire nella colonna filtro N°" + n});
            return e;
        }
    }
    if (vuota > 0)
        for (int j = vuota + 1; j <= InsiemiPicchetto; ++j)
            if (righe_[I(j)].HaNumeri()) {
                Seleziona(vuota);
                messaggi.Avviso(ModoSoloOk, "tra una colonna filtro e l'altra:",
                                {"Nella colonna N°" + std::to_string(j),
                                 "Non e inserito nessuna colonna filtro.",
                                 "Non si devono lasciare spazi vuoti" + std::to_string(vuota), ""});
                return e;
            }
    // With row 4 the first empty one, three sets are written; vuota 0 means that all fifty rows
    // are filled.
    Ricostruisci(vuota > 0 ? vuota - 1 : InsiemiPicchetto);
    e.valida = true;
    return e;
}

bool ListaPicchetto::ApriColonne(const ColonnePicchetto& c) {
    // Tested before Registra changes anything, with the same count Registra will use: 48 sets
    // present and 3 in the file make 51 and are refused.
    if (DaRegistrare() + static_cast<int>(c.insiemi.size()) > InsiemiPicchetto) return false;
    Registra();
    const int a = t_.NumFiltriPicchetto;
    t_.AttivazioneCondiz[143] = c.attivazione;
    int k = a;
    for (const InsiemePicchetto& s : c.insiemi) {
        ++k;
        t_.IntervalliPicchetto[I(k)] = s.intervalli;
        t_.LivelliPicchetto[I(k)] = s.livelli;
        t_.FiltriPicchetto[I(k)] = {};
        // Members are stored as exactly 1, the one value Carica reads as a mark.
        for (int x = 1; x <= NumeroMassimo_; ++x)
            t_.FiltriPicchetto[I(k)][I(x)] = s.numeri[I(x)] != 0 ? 1 : 0;
        t_.TabellaPicchetto[I(k)] = s.tabella;
    }
    t_.NumFiltriPicchetto = static_cast<uint8_t>(k);
    if (k > 0) {
        // The list is read back from the tables, so rows the silent commit did not take leave it
        // here.
        Carica();
        Seleziona(corrente_);
    }
    return true;
}

std::pair<int64_t, int64_t> ListaPicchetto::SommaAmmessa() const {
    const int tabella = TabellaMostrata();
    int64_t min = 0, max = 0;
    // Marks 1 to 10 give 1+2+3+4+5+6 = 21 and 5+6+7+8+9+10 = 45. With fewer than six marks both
    // sums take them all: 3, 12 and 45 give 60 twice.
    if (tabella == 0) {
        int presi = 0;
        for (int x = 1; x <= NumeroMassimo_ && presi < 6; ++x)
            if (quadrante_[I(x)] != 0) min += x, ++presi;
        presi = 0;
        for (int x = NumeroMassimo_; x >= 1 && presi < 6; --x)
            if (quadrante_[I(x)] != 0) max += x, ++presi;
        return {min, max};
    }
    std::vector<int64_t> pesi;
    // Unmarked numbers stay in as zeros. With 45 of 49 marked and positive weights, Min is made of
    // four zeros and the two lowest weights.
    for (int x = 1; x <= NumeroMassimo_; ++x)
        pesi.push_back(quadrante_[I(x)] != 0 ? t_.PesiNumeri[I(tabella)][I(x)] : 0);
    std::sort(pesi.begin(), pesi.end());
    const size_t n = pesi.size(), sei = std::min<size_t>(6, n);
    for (size_t i = 0; i < sei; ++i) {
        min += pesi[i];
        max += pesi[n - 1 - i];
    }
    return {min, max};
}

std::string ListaPicchetto::TestoSommaAmmessa() const {
    const auto [min, max] = SommaAmmessa();
    // Table weights are in hundredths and go through TestoPeso; plain sums are whole numbers.
    const bool centesimi = TabellaMostrata() != 0;
    auto testo = [&](int64_t v) { return centesimi ? TestoPeso(v) : std::to_string(v); };
    return " Somma Ammessa:    Min = " + testo(min) + "    Max = " + testo(max);
}

} // namespace numelio
