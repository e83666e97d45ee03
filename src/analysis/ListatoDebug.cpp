/*
 * Computes the debug values of one column and lays them out as text. CalcolaColonnaDebug gathers
 * the measures and delay sums in a ColonnaDebug, ValoriDebug runs the readers of RigheDebug over
 * it, and the resulting texts go into the file lines or the printed sheet. Names and values are
 * joined by index alone, so the order of RigheDebug sets the order of both outputs, and the sheet
 * cuts its three blocks from that same order.
 */
#include "analysis/ListatoDebug.h"

#include "common/FileTesto.h"
#include "common/FormatoNumeri.h"

namespace numelio {

namespace {

using V = std::optional<int64_t>;
// This accessor and the next four keep the table's readers short; they return references into the
// ColonnaDebug, which must outlive their use.
const MisureParita& P(const ColonnaDebug& c) {
    return c.misure.Parita;
}
const MisureConsecutivi& K(const ColonnaDebug& c) {
    return c.misure.Consecutivi;
}
const MisureCifre& Cf(const ColonnaDebug& c) {
    return c.misure.Cifre;
}
const MisureSomme& S(const ColonnaDebug& c) {
    return c.misure.Somme;
}
const MisureDistanze& D(const ColonnaDebug& c) {
    return c.misure.Distanze;
}
Colonna Numeri(const ColonnaDebug& c) {
    return Colonna(c.numeri);
}

// The row's parameter is a template argument because RigaDebug holds a plain function pointer,
// which cannot carry a captured value; Cifra<3> is thus a function of its own that reads
// ContaCifre[3].
template <int d> V Cifra(const ColonnaDebug& c) {
    return Cf(c).ContaCifre[d];
}
// p counts from 1 as the row names do, so Casella<1> reads numeri[0]; a p of 0 would fall outside
// the array.
template <int p> V Casella(const ColonnaDebug& c) {
    return c.numeri[p - 1];
}
template <int k> V Resto(const ColonnaDebug& c) {
    return RestoSomma(S(c).Somma, k);
}
// q numbers the pairs in the order of the rows: 1 to 5 join the first number to the second through
// sixth, 6 to 9 the second to the later ones, 10 to 12 the third, 13 and 14 the fourth, and 15 is
// the fifth with the sixth.
template <int q> V Coppia(const ColonnaDebug& c) {
    return DistanzaTraNumeri(Numeri(c), q);
}
template <int l> V Sequenza(const ColonnaDebug& c) {
    return K(c).SequenzeColonna[l];
}

} // namespace

ColonnaDebug CalcolaColonnaDebug(const std::array<uint8_t, 6>& numeri,
                                 const std::optional<std::array<int32_t, 91>>& RitardiDebug,
                                 const std::array<int32_t, 91>& RitardoAmbata) {
    ColonnaDebug c;
    // The numbers are stored first because the measures and both sums below read them from c.
    c.numeri = numeri;
    c.misure = CalcolaMisure(Colonna(c.numeri));
    // Without RitardiDebug the sum keeps no value, which is different from a sum of 0.
    if (RitardiDebug) c.SommaRitardi = SommaSuiNumeri(Colonna(c.numeri), *RitardiDebug);
    c.RitardoSommaAmbata = SommaSuiNumeri(Colonna(c.numeri), RitardoAmbata);
    return c;
}

// clang-format off
const std::array<RigaDebug, RigheListato> RigheDebug{{
    {"Segni Pari", [](const ColonnaDebug& c) -> V { return P(c).ContaPari; }},
    {"Pari Consecutivi", [](const ColonnaDebug& c) -> V { return P(c).PariConsecutivi; }},
    {"Segni Dispari", [](const ColonnaDebug& c) -> V { return 6 - P(c).ContaPari; }},
    {"Dispari Consecutivi", [](const ColonnaDebug& c) -> V { return P(c).DispariConsecutivi; }},
    {"Consecutivi 4", [](const ColonnaDebug& c) -> V { return K(c).Consecutivi4; }},
    {"Consecutivi 3", [](const ColonnaDebug& c) -> V { return K(c).Consecutivi3; }},
    {"Consecutivi 2", [](const ColonnaDebug& c) -> V { return K(c).Consecutivi2; }},
    {"Consecutivi 2  P.n ", [](const ColonnaDebug& c) -> V { return K(c).Consecutivi2Pn; }},
    {"Simmetrie Totali", [](const ColonnaDebug& c) -> V { return P(c).SimmetriaTotale; }},
    {"Simmetrie Diretta", [](const ColonnaDebug& c) -> V { return P(c).SimmetriaDiretta; }},
    {"Simmetrie Inversa", [](const ColonnaDebug& c) -> V { return P(c).SimmetriaInversa; }},
    {"Gemelli", [](const ColonnaDebug& c) -> V { return D(c).DistanzeDiverse; }},
    {"Ponte", [](const ColonnaDebug& c) -> V { return c.misure.Ponti.Ponti; }},
    {"Ponte Passo n", [](const ColonnaDebug& c) -> V { return c.misure.Ponti.PontiPassoN; }},
    {"Interruzioni", [](const ColonnaDebug& c) -> V { return P(c).Interruzioni; }},
    {"Interruzioni Pari", [](const ColonnaDebug& c) -> V { return P(c).InterruzioniPari; }},
    {"Interruz. Dispari", [](const ColonnaDebug& c) -> V { return P(c).InterruzioniDispari; }},
    {"Interr. Consecutivi", [](const ColonnaDebug& c) -> V { return P(c).InterruzioniConsecutive; }},
    {"Distanze Pari", [](const ColonnaDebug& c) -> V { return P(c).DistanzePari; }},
    {"Distanze Dispari", [](const ColonnaDebug& c) -> V { return P(c).DistanzeDispari; }},
    {"Gruppi Pari", [](const ColonnaDebug& c) -> V { return P(c).GruppiPari; }},
    {"Gruppi Dispari", [](const ColonnaDebug& c) -> V { return P(c).GruppiDispari; }},
    {"Vortice diretto", [](const ColonnaDebug& c) -> V { return P(c).VorticeDiretto; }},
    {"Vortice Bracci diretto", [](const ColonnaDebug& c) -> V { return P(c).BracciDiretto; }},
    {"Vortice inverso", [](const ColonnaDebug& c) -> V { return P(c).VorticeInverso; }},
    {"Vortice Bracci inverso", [](const ColonnaDebug& c) -> V { return P(c).BracciInverso; }},
    {"Sequenze 1", Sequenza<1>},
    {"Sequenze 2", Sequenza<2>},
    {"Sequenze 3", Sequenza<3>},
    {"Sequenze 4", Sequenza<4>},
    {"Somma Unita+Decine Differenti",
     [](const ColonnaDebug& c) -> V { return Cf(c).UnitaDifferenti + Cf(c).DecineDifferenti; }},
    {"Unità Differenti", [](const ColonnaDebug& c) -> V { return Cf(c).UnitaDifferenti; }},
    {"Decine Differenti", [](const ColonnaDebug& c) -> V { return Cf(c).DecineDifferenti; }},
    {"Somma Decina+Unità",
     [](const ColonnaDebug& c) -> V { return Cf(c).SommaDecine + Cf(c).SommaUnita; }},
    {"Somma Decina", [](const ColonnaDebug& c) -> V { return Cf(c).SommaDecine; }},
    {"Somma Unità", [](const ColonnaDebug& c) -> V { return Cf(c).SommaUnita; }},
    {"Numero di Cifre", [](const ColonnaDebug& c) -> V { return Cf(c).NumeroCifre; }},
    {"Presenza Cifra N° 0", Cifra<0>},
    {"Presenza Cifra N° 1", Cifra<1>},
    {"Presenza Cifra N° 2", Cifra<2>},
    {"Presenza Cifra N° 3", Cifra<3>},
    {"Presenza Cifra N° 4", Cifra<4>},
    {"Presenza Cifra N° 5", Cifra<5>},
    {"Presenza Cifra N° 6", Cifra<6>},
    {"Presenza Cifra N° 7", Cifra<7>},
    {"Presenza Cifra N° 8", Cifra<8>},
    {"Presenza Cifra N° 9", Cifra<9>},
    {"Somma Totale", [](const ColonnaDebug& c) -> V { return S(c).Somma; }},
    {"Somma Pari", [](const ColonnaDebug& c) -> V { return S(c).SommaPari; }},
    {"Somma Dispari", [](const ColonnaDebug& c) -> V { return S(c).SommaDispari; }},
    {"Somma Ritardi", [](const ColonnaDebug& c) -> V { return c.SommaRitardi; }},
    {"Baricentro Totale", [](const ColonnaDebug& c) -> V { return S(c).BaricentroTotale; }},
    {"Baricentro Pari", [](const ColonnaDebug& c) -> V { return S(c).BaricentroPari; }},
    {"Baricentro Dispari", [](const ColonnaDebug& c) -> V { return S(c).BaricentroDispari; }},
    {"Distanza Estrema", [](const ColonnaDebug& c) -> V { return D(c).DistanzaEstrema; }},
    {"Distanza Minima", [](const ColonnaDebug& c) -> V { return D(c).DistanzaMinima; }},
    {"Distanza Massima", [](const ColonnaDebug& c) -> V { return D(c).DistanzaMassima; }},
    // The measure of the condition "Distanza Media", which this listing is checked against.
    {"Distanza Media", [](const ColonnaDebug& c) -> V { return D(c).DistanzaMedia; }},
    {" 1° Casella", Casella<1>},
    {" 2° Casella", Casella<2>},
    {" 3° Casella", Casella<3>},
    {" 4° Casella", Casella<4>},
    {" 5° Casella", Casella<5>},
    {" 6° Casella", Casella<6>},
    {"Resto Diviso 2", Resto<2>},
    {"Resto Diviso 3", Resto<3>},
    {"Resto Diviso 4", Resto<4>},
    {"Resto Diviso 5", Resto<5>},
    {"Resto Diviso 6", Resto<6>},
    {"Resto Diviso 7", Resto<7>},
    {"Resto Diviso 8", Resto<8>},
    {"Resto Diviso 9", Resto<9>},
    {"Diff tra somme Min", [](const ColonnaDebug& c) -> V { return c.misure.Differenze.DiffSommeMin; }},
    {"Diff tra somme Max", [](const ColonnaDebug& c) -> V { return c.misure.Differenze.DiffSommeMax; }},
    {"Distanza tra Numeri 1 2", Coppia<1>},
    {"Distanza tra Numeri 1 3", Coppia<2>},
    {"Distanza tra Numeri 1 4", Coppia<3>},
    {"Distanza tra Numeri 1 5", Coppia<4>},
    {"Distanza tra Numeri 1 6", Coppia<5>},
    {"Distanza tra Numeri 2 3", Coppia<6>},
    {"Distanza tra Numeri 2 4", Coppia<7>},
    {"Distanza tra Numeri 2 5", Coppia<8>},
    {"Distanza tra Numeri 2 6", Coppia<9>},
    {"Distanza tra Numeri 3 4", Coppia<10>},
    {"Distanza tra Numeri 3 5", Coppia<11>},
    {"Distanza tra Numeri 3 6", Coppia<12>},
    {"Distanza tra Numeri 4 5", Coppia<13>},
    {"Distanza tra Numeri 4 6", Coppia<14>},
    {"Distanza tra Numeri 5 6", Coppia<15>},
    {"Ritardo somma Ambata", [](const ColonnaDebug& c) -> V { return c.RitardoSommaAmbata; }},
}};
// clang-format on

std::array<std::string, RigheListato> ValoriDebug(const ColonnaDebug& colonna) {
    std::array<std::string, RigheListato> v;
    // The condition asks whether the reader gave a value, not whether it is nonzero: a measure of
    // 0 becomes "0", a missing one leaves the text empty.
    for (size_t i = 0; i < RigheDebug.size(); ++i)
        if (const V x = RigheDebug[i].valore(colonna)) v[i] = std::to_string(*x);
    return v;
}

std::string Campo(std::string_view testo, size_t larghezza) {
    std::string s;
    size_t caratteri = 0;
    for (size_t i = 0; i < testo.size(); ++i) {
        const auto b = static_cast<unsigned char>(testo[i]);
        // A UTF-8 continuation byte has 10 as its top two bits; other bytes start a character.
        // "Unità" therefore counts 5 characters in 6 bytes.
        if ((b & 0xC0) != 0x80) {
            // The width is checked only where a character starts, so the last one kept still gets
            // its continuation bytes and is not split.
            if (caratteri == larghezza) break;
            ++caratteri;
        }
        s += testo[i];
    }
    // caratteri never passes larghezza, so the unsigned subtraction cannot wrap. "Somma
    // Decina+Unità" counts 18 characters and gets 17 blanks in a field of 35.
    s.append(larghezza - caratteri, ' ');
    return s;
}

std::vector<std::string> LineeListatoDebug(const std::array<std::string, RigheListato>& valori) {
    std::vector<std::string> linee;
    // valori must follow the order of RigheDebug, since the index is the one link between a name
    // and its value. The longest name has 29 characters, so none is cut here.
    for (size_t i = 0; i < RigheDebug.size(); ++i)
        linee.push_back(Campo(RigheDebug[i].nome, 35) + Campo(valori[i], 8));
    return linee;
}

Esito SalvaListatoDebug(const std::filesystem::path& file,
                        const std::array<std::string, RigheListato>& valori) {
    ScrittoreTesto s;
    // The fields are filled while the text is still UTF-8. In Windows-1252 the ° of "N°" is the
    // single byte B0, which Campo would take for a continuation byte and leave uncounted.
    for (const std::string& l : LineeListatoDebug(valori))
        s.Riga(l);
    return ScriviFileAtomico(file, s.Byte());
}

std::string LineaNumeriDebug(const std::array<uint8_t, 6>& numeri) {
    // Each number brings its own closing dash, so the line needs just this one in front.
    std::string l = "-";
    for (uint8_t n : numeri)
        l += Str(n) + " -";
    return l;
}

std::vector<std::string> LineeFoglioDebug(const std::array<std::string, RigheListato>& valori,
                                          const std::array<uint8_t, 6>& numeri) {
    // The heading takes five lines, which with the 25 below makes a sheet of 30.
    std::vector<std::string> linee{"", std::string(35, ' ') + "DEBUG", "",
                                   std::string(24, ' ') + LineaNumeriDebug(numeri), ""};
    for (size_t i = 0; i < 25; ++i) {
        std::string l;
        for (size_t blocco = 0; blocco < 3; ++blocco) {
            // Line i shows the indexes i, i + 25 and i + 50: the first line holds 0, 25 and 50,
            // the last 24, 49 and 74. Indexes 75 to 89 do not reach the sheet.
            const size_t r = i + 25 * blocco;
            // The name field is narrower than in the text file: "Somma Unita+Decine Differenti" is
            // cut to "Somma Unita+Decine Differ".
            l += Campo(RigheDebug[r].nome, 25) + Campo(valori[r], 6);
        }
        linee.push_back(l);
    }
    return linee;
}

} // namespace numelio
