/*
 * Turns numbers into text and reads them back, with small builders stacked on each other. The
 * floating-point texts come from one general-form routine, and the Str forms only put the sign
 * blank in front. FormatoItaliano and FormatoZeri start from FormatoPunto, which rounds before it
 * prints, then split its text at the point, group or pad the integer part and join with a comma.
 * Nothing here keeps state between calls.
 */
#include "common/FormatoNumeri.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/Arrotondamenti.h"

namespace numelio {

namespace {

// The run-time's general form with `cifre` significant digits.
std::string TestoGenerale(double x, int cifre) {
    // Also catches negative zero, which %G would print as "-0".
    if (x == 0.0) return "0";
    // A NaN compares false both ways and so ends at the last text.
    if (!std::isfinite(x)) return x > 0 ? "1.#INF" : (x < 0 ? "-1.#INF" : "-1.#IND");
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*G", cifre, x);
    std::string s = buffer;
    std::string mantissa = s;
    std::string esponente;
    const auto e = s.find('E');
    if (e != std::string::npos) {
        mantissa = s.substr(0, e);
        esponente = s.substr(e);
    }
    // Zeros are dropped only when there is a point; without this test "100" would shrink to "1".
    if (mantissa.find('.') != std::string::npos) {
        while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
        if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
    }
    // No "0" before the point: "0.5" -> ".5", "-0.5" -> "-.5".
    if (mantissa.rfind("0.", 0) == 0) mantissa.erase(0, 1);
    else if (mantissa.rfind("-0.", 0) == 0) mantissa.erase(1, 1);
    // Leading zeros go only down to two digits: "E+007" becomes "E+07", while "E+100" stays.
    if (!esponente.empty()) {
        // %G writes at least two exponent digits already ("E+07", "E-05").
        std::string segno = esponente.substr(1, 1);
        std::string cifreEsp = esponente.substr(2);
        while (cifreEsp.size() > 2 && cifreEsp.front() == '0') cifreEsp.erase(0, 1);
        esponente = "E" + segno + cifreEsp;
    }
    return mantissa + esponente;
}

std::string ConBlanco(std::string testo) {
    if (testo.empty() || testo.front() != '-') testo.insert(0, " ");
    return testo;
}

} // namespace

std::string TestoIntero(int64_t n) { return std::to_string(n); }
std::string TestoSingolo(float x) { return TestoGenerale(static_cast<double>(x), 7); }
std::string TestoDoppio(double x) { return TestoGenerale(x, 15); }

std::string Str(int64_t n) { return ConBlanco(TestoIntero(n)); }
std::string StrSingolo(float x) { return ConBlanco(TestoSingolo(x)); }
std::string StrDoppio(double x) { return ConBlanco(TestoDoppio(x)); }
std::string StrValuta(Currency c) { return ConBlanco(c.TestoNumero()); }

std::string RaggruppaMigliaia(const std::string& cifre) {
    std::string segno;
    std::string corpo = cifre;
    if (!corpo.empty() && corpo.front() == '-') {
        segno = "-";
        corpo.erase(0, 1);
    }
    std::string risultato;
    const int n = static_cast<int>(corpo.size());
    for (int i = 0; i < n; ++i) {
        // For "1234567" the points go in before i = 1 and i = 4, where 6 and 3 digits remain; i >
        // 0 keeps "123456" from starting with a point.
        if (i > 0 && (n - i) % 3 == 0) risultato += '.';
        risultato += corpo[i];
    }
    return segno + risultato;
}

std::string FormatoPunto(double x, int decimali) {
    const double r = ArrotondaVia(x, decimali);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimali, r);
    std::string s = buffer;
    // "-0.00" loses its sign, while "-0.25" holds a digit other than zero and keeps it.
    if (s == "-0" || s.rfind("-0.", 0) == 0) {
        bool tuttiZero = true;
        for (char c : s)
            if (c >= '1' && c <= '9') tuttiZero = false;
        if (tuttiZero) s.erase(0, 1);
    }
    return s;
}

std::string FormatoItaliano(double x, int decimali, bool raggruppa, bool zeroPrimaVirgola) {
    std::string s = FormatoPunto(x, decimali);
    std::string intera = s;
    std::string frazione;
    const auto punto = s.find('.');
    if (punto != std::string::npos) {
        intera = s.substr(0, punto);
        frazione = s.substr(punto + 1);
    }
    if (raggruppa) intera = RaggruppaMigliaia(intera);
    // For -0.33 the integer part is "-0", which leaves "-" and gives "-,33".
    if (!zeroPrimaVirgola) {
        if (intera == "0") intera.clear();
        else if (intera == "-0") intera = "-";
    }
    return frazione.empty() ? intera : intera + "," + frazione;
}

std::string FormatoZeri(double x, int interi, int decimali) {
    std::string s = FormatoPunto(x, decimali);
    std::string segno;
    // The sign is set aside so that the zeros go in behind it: (-5.25, 2, 3) gives "-05,250".
    if (!s.empty() && s.front() == '-') {
        segno = "-";
        s.erase(0, 1);
    }
    const auto punto = s.find('.');
    std::string intera = punto == std::string::npos ? s : s.substr(0, punto);
    const std::string frazione = punto == std::string::npos ? std::string() : s.substr(punto + 1);
    if (static_cast<int>(intera.size()) < interi)
        intera.insert(0, static_cast<size_t>(interi) - intera.size(), '0');
    return segno + intera + (frazione.empty() ? std::string() : "," + frazione);
}

double Val(const std::string& testo) {
    size_t i = 0;
    while (i < testo.size() && (testo[i] == ' ' || testo[i] == '\t')) ++i;
    std::string numero;
    if (i < testo.size() && (testo[i] == '-' || testo[i] == '+')) numero += testo[i++];
    bool cifre = false;
    while (i < testo.size() && std::isdigit(static_cast<unsigned char>(testo[i]))) {
        numero += testo[i++];
        cifre = true;
    }
    if (i < testo.size() && testo[i] == '.') {
        numero += testo[i++];
        while (i < testo.size() && std::isdigit(static_cast<unsigned char>(testo[i]))) {
            numero += testo[i++];
            cifre = true;
        }
    }
    // "abc", "-" and "." hold no digit and end here.
    if (!cifre) return 0.0;
    if (i < testo.size() && (testo[i] == 'E' || testo[i] == 'e' || testo[i] == 'D' ||
                             testo[i] == 'd')) {
        // The exponent is read ahead with j and joined only if it has digits, so "5E+" gives 5. A
        // "D" becomes "e", which strtod understands: "1.5D3" gives 1500.
        size_t j = i + 1;
        std::string esponente = "e";
        if (j < testo.size() && (testo[j] == '-' || testo[j] == '+')) esponente += testo[j++];
        bool cifreEsp = false;
        while (j < testo.size() && std::isdigit(static_cast<unsigned char>(testo[j]))) {
            esponente += testo[j++];
            cifreEsp = true;
        }
        if (cifreEsp) numero += esponente;
    }
    return std::strtod(numero.c_str(), nullptr);
}

std::string TestoFattoreRiduzione(float f) {
    std::string t = TestoSingolo(f);
    // Padding comes first because substr throws when it starts past the end, as it would on the
    // bare "2". The cuts below skip the point by position: 142.857 is held here as "142.85" and
    // becomes "142,85". They count on one to three digits before the point.
    t.resize(6, ' ');
    std::string r;
    if (f < 10)
        r = t.substr(0, 1) + "," + t.substr(2, 2);
    else if (f < 100)
        r = t.substr(0, 2) + "," + t.substr(3, 2);
    else if (f < 1000)
        r = t.substr(0, 3) + "," + t.substr(4, 2);
    else
        r = t;
    r.resize(6, ' ');
    return r;
}

} // namespace numelio
