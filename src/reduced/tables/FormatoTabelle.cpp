/*
 * Converts tables between their text form and TabellaRidotta, and writes single rows in fixed
 * two-character fields. LeggiTabelle is a two-state reader: outside a table it expects a header,
 * inside it gathers rows until "fine", then appends the finished table to the output.
 * ScriviTabella writes the same grammar, so a field added to one must be added to the other. The
 * reader checks form and counts; whether the rows keep the declared guarantee is not examined
 * here.
 */
#include "reduced/tables/FormatoTabelle.h"

#include <charconv>
#include <sstream>

namespace numelio {

// The positions 4, 9 give "4 9 " or, with corto, "4 9"; 4, 15 give "4 15" either way, since a
// two-digit field has no blank to drop. A field holds two digits at most, so positions must stay
// below 100.
std::string TestoRiga(const int* posizioni, int k, bool corto) {
    std::string s;
    for (int i = 0; i < k; ++i) {
        const int p = posizioni[i];
        if (p < 10) {
            s += static_cast<char>('0' + p);
            if (!(corto && i == k - 1)) s += ' ';
        } else {
            s += static_cast<char>('0' + p / 10);
            s += static_cast<char>('0' + p % 10);
        }
    }
    return s;
}

// The values go out as they are and Parole splits at blanks, so a text field holding a blank would
// not read back. The number after righe= is the real row count, which LeggiTabelle compares at
// "fine".
std::string ScriviTabella(const TabellaRidotta& t) {
    std::ostringstream o;
    o << "tabella codice=" << t.codice << " modulo=" << t.modulo << " nn=" << t.nn << " k=" << t.k
      << " righe=" << t.righe.size() << " richieste=" << t.richieste << " ordine=" << t.ordine
      << " garanzia=" << t.garanzia << " irridondante=" << (t.irridondante ? 1 : 0)
      << " testo=" << (t.corto ? "corto" : "pieno") << " origine=" << t.origine;
    // From here on fields are left out at their default, which the reader restores by starting
    // from a fresh TabellaRidotta.
    if (t.volte != 1) o << " volte=" << t.volte;
    if (t.esatte) o << " esatte=1";
    if (!t.vincoli.empty()) o << " vincoli=" << t.vincoli;
    if (!t.profilo.empty()) o << " profilo=" << t.profilo;
    if (!t.gruppi.empty()) o << " gruppi=" << t.gruppi;
    if (!t.scambiate.empty()) o << " scambiate=" << t.scambiate;
    if (t.doppie) o << " doppie=1";
    o << " codici=";
    for (size_t i = 0; i < t.codici.size(); ++i)
        o << (i ? "," : "") << t.codici[i];
    o << '\n';
    for (const auto& r : t.righe) {
        for (size_t i = 0; i < r.size(); ++i)
            o << (i ? " " : "") << r[i];
        o << '\n';
    }
    o << "fine\n";
    return o.str();
}

namespace {

// The whole text must be the number: "12x", an empty text and a value too large for int all fail.
// A minus sign is accepted, so callers test the range themselves.
bool Intero(std::string_view s, int& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

// The words are views into riga and are never empty, which lets the caller look at parole[0][0].
// Counting '\r' as a blank makes CR LF files read like LF ones.
std::vector<std::string_view> Parole(std::string_view riga) {
    std::vector<std::string_view> parole;
    size_t i = 0;
    while (i < riga.size()) {
        while (i < riga.size() && (riga[i] == ' ' || riga[i] == '\t' || riga[i] == '\r'))
            ++i;
        size_t j = i;
        while (j < riga.size() && riga[j] != ' ' && riga[j] != '\t' && riga[j] != '\r')
            ++j;
        if (j > i) parole.push_back(riga.substr(i, j - i));
        i = j;
    }
    return parole;
}

} // namespace

// On a fault the tables completed before it remain in uscita; nothing of the faulty one is added.
bool LeggiTabelle(std::string_view testo, std::vector<TabellaRidotta>& uscita,
                  std::string& errore) {
    int numero = 0;
    bool dentro = false;
    TabellaRidotta t;
    int dichiarate = 0;
    auto sbaglio = [&](const std::string& cosa) {
        errore = "riga " + std::to_string(numero) + ": " + cosa;
        return false;
    };
    size_t inizio = 0;
    while (inizio < testo.size()) {
        size_t fine = testo.find('\n', inizio);
        // The last line may lack its line end; inizio then passes the size and the loop stops.
        if (fine == std::string_view::npos) fine = testo.size();
        const std::string_view riga = testo.substr(inizio, fine - inizio);
        inizio = fine + 1;
        ++numero;
        const auto parole = Parole(riga);
        if (parole.empty() || parole[0][0] == '#') continue;
        if (!dentro) {
            if (parole[0] != "tabella") return sbaglio("atteso \"tabella\"");
            t = TabellaRidotta{};
            // No valid header has -1, so a missing righe= is caught by the test after the fields.
            dichiarate = -1;
            for (size_t i = 1; i < parole.size(); ++i) {
                // Only the first '=' separates, so vincoli=3con3:4= gives the value "3con3:4="
                // with its closing sign.
                const auto uguale = parole[i].find('=');
                if (uguale == std::string_view::npos) return sbaglio("campo senza '='");
                const auto chiave = parole[i].substr(0, uguale);
                const auto valore = parole[i].substr(uguale + 1);
                bool ok = true;
                if (chiave == "codice")
                    t.codice = valore;
                else if (chiave == "modulo")
                    t.modulo = valore;
                else if (chiave == "nn")
                    ok = Intero(valore, t.nn);
                else if (chiave == "k")
                    ok = Intero(valore, t.k);
                else if (chiave == "righe")
                    ok = Intero(valore, dichiarate);
                else if (chiave == "richieste")
                    ok = Intero(valore, t.richieste);
                else if (chiave == "ordine")
                    t.ordine = valore;
                else if (chiave == "garanzia")
                    t.garanzia = valore;
                else if (chiave == "irridondante")
                    t.irridondante = valore == "1";
                else if (chiave == "testo")
                    t.corto = valore == "corto";
                else if (chiave == "origine")
                    t.origine = valore;
                else if (chiave == "volte")
                    ok = Intero(valore, t.volte) && t.volte >= 1;
                else if (chiave == "esatte")
                    t.esatte = valore == "1";
                else if (chiave == "vincoli")
                    t.vincoli = valore;
                else if (chiave == "profilo")
                    t.profilo = valore;
                else if (chiave == "gruppi")
                    t.gruppi = valore;
                else if (chiave == "scambiate")
                    t.scambiate = valore;
                else if (chiave == "doppie")
                    t.doppie = valore == "1";
                else if (chiave == "codici") {
                    // Empty pieces between commas are skipped, so "A,,B" gives two codes.
                    size_t a = 0;
                    while (a <= valore.size()) {
                        size_t b = valore.find(',', a);
                        if (b == std::string_view::npos) b = valore.size();
                        if (b > a) t.codici.emplace_back(valore.substr(a, b - a));
                        a = b + 1;
                    }
                } else
                    return sbaglio("campo sconosciuto " + std::string(chiave));
                if (!ok) return sbaglio("valore non valido in " + std::string(chiave));
            }
            // These fields are required; the others may be absent and keep their defaults. The
            // limits match the rest of the code: six positions fill the row buffers, and 99 is the
            // largest two-character field.
            if (t.codice.empty() || t.k < 1 || t.k > 6 || t.nn < 1 || t.nn > 99 || dichiarate < 0)
                return sbaglio("intestazione incompleta");
            dentro = true;
            continue;
        }
        if (parole[0] == "fine") {
            if (static_cast<int>(t.righe.size()) != dichiarate)
                return sbaglio("la tabella " + t.codice + " ha " + std::to_string(t.righe.size()) +
                               " righe, dichiarate " + std::to_string(dichiarate));
            // t is left moved-from here; the next header assigns a fresh one before any use.
            uscita.push_back(std::move(t));
            dentro = false;
            continue;
        }
        std::vector<int> r;
        // Positions are held to 1 to 99 only. The comparison with nn and the ascending order are
        // left to VerificaTabella.
        for (auto p : parole) {
            int v = 0;
            if (!Intero(p, v) || v < 1 || v > 99) return sbaglio("posizione non valida");
            r.push_back(v);
        }
        if (static_cast<int>(r.size()) != t.k) return sbaglio("la riga non ha k posizioni");
        t.righe.push_back(std::move(r));
    }
    if (dentro) return sbaglio("manca \"fine\"");
    return true;
}

} // namespace numelio
