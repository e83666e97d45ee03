#include "conditions/MenuCondizioni.h"

#include "common/StatoProgramma.h"

#include <map>
#include <utility>

namespace numelio {

namespace {

using Coppia = std::pair<const char*, const char*>; // in force, not in force

// The captions of the sub-condition entries with a fixed text, by slot.
const std::map<int, Coppia>& CaptionFisse() {
    static const std::map<int, Coppia> t = {
        {1, {"Pari                     attivata", "Pari                     disattivata"}},
        {2, {"Pari consecutivi  attivata", "pari consecutivi  disattivata"}},
        {3, {"Dispari                     attivata", "Dispari                     disattivata"}},
        {4, {"Dispari consecutivi  attivata", "Dispari consecutivi  disattivata"}},
        {13, {"Ponte                attivata", "Ponte                disattivata"}},
        {14, {"Ponte Passo n  attivata", "Ponte Passo n  disattivata"}},
        {19, {"Distanze pari       attivata", "Distanze pari       disattivata"}},
        {20, {"distanze dispari  attivata", "Distanze dispari  disattivata"}},
        {21, {"Gruppi pari       attivata", "Gruppi pari       disattivata"}},
        {22, {"Gruppi dispari  attivata", "Gruppi dispari  disattivata"}},
        {34, {"Vortice diretto attivata", "Vortice diretto disattivata"}},
        {35, {"Bracci diretto attivata", "Bracci diretto disattivata"}},
        {36, {"Vortice inverso attivata", "Vortice inverso disattivata"}},
        {37, {"Bracci inverso attivata", "Bracci inverso disattivata"}},
        {5, {"Consecutivi 4         attivato", "Consecutivi 4         disattivata"}},
        {6, {"Consecutivi 3         attivato", "Consecutivi 3         disattivata"}},
        {7, {"Consecutivi 2         attivato", "Consecutivi 2         disattivata"}},
        {8, {"Consecutivi 2   P.n attivato", "Consecutivi 2   P.n disattivata"}},
        {15,
         {"Interruzioni                    attivato",
          "Interruzioni                    disattivato"}},
        {16,
         {"Interruzioni pari              attivato", "Interruzioni pari              disattivato"}},
        {17, {"Interruzioni dispari         attivato", "Interruzioni dispari         disattivato"}},
        {18, {"Interr. consecutivi P.n   attivato", "Interr. consecutivi P.n  disattivato"}},
        {38, {"Sequenze 1 attivato", "Sequenze 1 disattivata"}},
        {39, {"Sequenze 2 attivato", "Sequenze 2 disattivata"}},
        {40, {"Sequenze 3 attivato", "Sequenze 3 disattivata"}},
        {41, {"Sequenze 4 attivato", "Sequenze 4 disattivata"}},
        {48, {"Consecutivita 4 Attivata", "consecutivita 4 disattivata"}},
        {49, {"Consecutivita 3 Attivata", "consecutivita 3 disattivata"}},
        {50, {"Consecutivita 2 Attivata", "consecutivita 2 disattivata"}},
        {9, {"Simmetrie totali      attivato", "Simmetrie totali      disattivata"}},
        {10, {"Simmetrie dirette    attivato", "Simmetrie dirette    disattivata"}},
        {11, {"Simmetrie inverse  attivato", "Simmetrie inverse  disattivata"}},
        // Slot 63 is the total of the consecutive numbers, 64 their longest run.
        {63, {"Consecutivi Totali attivata", "Consecutivi Totali disattivata"}},
        {64, {"Consecutivi Max attivata", "Consecutivi Max disattivata"}},
        {125, {"Baricentro totale attivata", "Baricentro totale disattivata"}},
        {126, {"Baricentro pari attivata", "Baricentro pari disattivata"}},
        {127, {"Baricentro dispari attivata", "Baricentro dispari disattivata"}},
        {115, {"Distanza estrema attivata", "Distanza estrema disattivata"}},
        {116, {"Distanza minima attivata", "Distanza minima disattivata"}},
        {117, {"Distanza massima attivata", "Distanza massima disattivata"}},
        {118, {"Distanza media", "Distanza media"}},
        {111, {"Somma totale attivata", "Somma totale disattivata"}},
        {112, {"Somma pari attivata", "Somma pari disattivata"}},
        {113, {"Somma dispari attivata", "Somma dispari disattivata"}},
        {114, {"Somma ritardi", "Somma ritardi"}},
        {128, {"Somma Decine attivata", "Somma Decine disattivata"}},
        {129, {"Somma Unita attivata", "Somma Unita disattivata"}},
        {130, {"Somma Tot Dec.+Uni. attivato", "Somma Tot Dec.+Uni. disattivato"}},
        {45, {"Decine differenti attivata", "Decine differenti disattivata"}},
        {62, {"Unità Differenti attivata", "Unità Differenti disattivata"}},
        {79, {"Somma Decine Unità attivata", "Somma Decine Unità disattivata"}},
        {108, {"Somma Minima attivata", "Somma Minima disattivata"}},
        {109, {"Somma Massima attivata", "Somma Massima disattivata"}},
    };
    return t;
}

struct DefinizioneMenu {
    const char* nome;
    int primo, ultimo; // sub-condition entries
    int spostamento;   // slot = spostamento + index (for the shared menus, the cell's base)
    std::optional<int> on, off;
    const char* captionOn;
    const char* captionOff;
};

const DefinizioneMenu BaCentroo{"BaCentroo",        1, 3, 124, 4, 5, "Tutto attivato",
                                "Tutto disattivato"};
const DefinizioneMenu Attivac{"Attivac", 1, 6, 118, 7, 8, "Tutto attivato", "Tutto Disattivato"};
const DefinizioneMenu CMT{"CMT", 1, 2, 62, std::nullopt, std::nullopt, "", ""};
const DefinizioneMenu Seq3{"Seq3", 1, 4, 0, 5, 6, "Tutto attivato", "Tutto disattivato"};
const DefinizioneMenu ConsPron{"ConsPron", 1, 3, 47, 4, 5, "Tuto Attivato", "Tutto Disattivato"};
const DefinizioneMenu DiFTaSomma1{"DiFTaSomma1", 1, 2, 107, std::nullopt, std::nullopt, "", ""};
const DefinizioneMenu BNVD{"BNVD", 1, 2, 0, std::nullopt, std::nullopt, "", ""};
const DefinizioneMenu Distanzaa{"Distanzaa",        1, 4, 114, 5, 6, "Tutto attivato",
                                "Tutto disattivato"};
const DefinizioneMenu SeqMies{"SeqMies", 1, 11, 0, 12, 13, "Tutto attivato", "Tutto disattivato"};
const DefinizioneMenu ContaCifre1{"ContaCifre1",      1, 10, 130, 11, 12, "Tutto attivato",
                                  "Tutto Disattivato"};
const DefinizioneMenu Restia{"restia", 0, 7, 100, 10, 11, "Tutto attivato", "Tutto disattivato"};
const DefinizioneMenu Simm345{"Simm345", 1, 3, 8, 4, 5, "Tutto attivato", "Tutto disattivato"};
const DefinizioneMenu Sommaa{"Sommaa", 1, 4, 110, 5, 6, "Tutto attivato", "Tutto disattivato"};
const DefinizioneMenu Sommdu{"Sommdu", 1, 3, 127, 4, 5, "Tutto Attivato", "Tutto Disattivato"};
const DefinizioneMenu SDUD{"SDUD", 1, 3, 0, 4, 5, "Tutto Attivato", "Tutto Disattivato"};

int SlotDellaVoce(const MenuCondizione& m, int indice) {
    if (m.nome == "SDUD") return indice == 1 ? 45 : indice == 2 ? 62 : 79;
    return m.base + indice;
}

std::string Schema(const StatoProgramma& s, int base, int i) {
    const bool sequele = base == 22;
    const auto& t = sequele ? s.Condizioni.SchemiSequele : s.Condizioni.SchemiPariDispari;
    std::string testo;
    for (int p = 1; p <= 6; ++p) {
        switch (t[static_cast<size_t>(i)][static_cast<size_t>(p)]) {
        case 0:
            testo += "D";
            break;
        case 1:
            testo += "P";
            break;
        case 2:
            testo += sequele ? " * " : " - ";
            break;
        default:
            break;
        }
    }
    return testo;
}

std::string CaptionVoce(const StatoProgramma& s, const MenuCondizione& m, int indice, int slot,
                        bool on) {
    if (m.nome == "Attivac")
        return " " + std::to_string(indice) + (on ? "° Casella attivata" : "° Casella disattivata");
    if (m.nome == "ContaCifre1")
        return "Presenza Cifra N° " + std::to_string(indice - 1) +
               (on ? "Attivato" : "Disattivato");
    if (m.nome == "restia")
        return " " + std::to_string(indice + 2) + (on ? " Diviso attivata" : " Diviso disattivata");
    if (m.nome == "SeqMies")
        return Schema(s, m.base, indice) + (on ? "  Attivata" : "  Disattivata");
    const auto& t = CaptionFisse();
    auto it = t.find(slot);
    if (it == t.end()) return {};
    return on ? it->second.first : it->second.second;
}

MenuCondizione Costruisci(const StatoProgramma& s, const DefinizioneMenu& d, int base) {
    MenuCondizione m;
    m.nome = d.nome;
    m.base = d.spostamento + base;
    m.tuttoOn = d.on;
    m.tuttoOff = d.off;
    m.captionOn = d.captionOn;
    m.captionOff = d.captionOff;
    for (int i = d.primo; i <= d.ultimo; ++i) {
        VoceMenuCondizione v;
        v.indice = i;
        v.slot = SlotDellaVoce(m, i);
        v.abilitata = SottocondizioneHaValori(s, v.slot, false, m.nome == "CMT");
        v.spuntata = s.Condizioni.AttivazioneCondiz[static_cast<size_t>(v.slot)] == 1;
        v.caption = CaptionVoce(s, m, i, v.slot, v.spuntata);
        m.voci.push_back(std::move(v));
    }
    return m;
}

template <class Riga> bool NonZero(const Riga& riga, int da, int a) {
    for (int v = da; v <= a; ++v)
        if (riga[static_cast<size_t>(v)] != 0) return true;
    return false;
}

// The test of the one-flag families; nullopt for the other cells.
std::optional<std::pair<int, bool>> Inversione(const StatoProgramma& s, int c, int r) {
    const auto& t = s.Condizioni;
    const int NM = s.NumeroMassimo;
    auto prova = [&](int slot, bool valori) { return std::make_optional(std::pair{slot, valori}); };
    if (c == 0 && r == 2) {
        bool numeri = false;
        if (s.NumeriFiltro.Righe() > 1)
            for (int n = 1; n <= NM && n < static_cast<int>(s.NumeriFiltro.Colonne()); ++n)
                numeri = numeri || s.NumeriFiltro(1, static_cast<size_t>(n)) == 1;
        return prova(0, numeri);
    }
    if (c == 0 && r == 7) {
        bool valori = false;
        for (int i = 0; i <= 15; ++i)
            for (int b = 1; b <= 8; ++b)
                valori = valori || t.IntervalliAmbo[i][b] > 0;
        return prova(142, valori);
    }
    if (c == 0 && r == 12) return prova(12, NonZero(t.ValoriConteggio[12], 0, 6));
    if (c == 0 && r == 15) return prova(110, NonZero(t.ValoriNumeroCifre, 0, 10));
    if (c == 0 && r == 18) {
        bool valori = false;
        for (int v = 0; v <= 300; ++v)
            valori = valori || t.ValoriAmbata[static_cast<size_t>(v)] > 0;
        return prova(141, valori);
    }
    if (c == 1 && r == 14) {
        bool numeri = false;
        for (int n = 1; n <= NM; ++n)
            numeri = numeri || t.FiltriPicchetto[1][static_cast<size_t>(n)] == 1;
        return prova(143, numeri);
    }
    if (c == 1 && r == 15) {
        bool valori = false;
        for (int i = 0; i <= 5; ++i)
            for (int b = 1; b <= 8; ++b)
                valori = valori || t.IntervalliRitardiVari[i][b] > Currency();
        return prova(78, valori);
    }
    return std::nullopt;
}

std::optional<std::pair<const DefinizioneMenu*, int>> MenuDellaCella(int c, int r) {
    using P = std::pair<const DefinizioneMenu*, int>;
    if (c == 0) {
        switch (r) {
        case 0:
            return P{&BaCentroo, 0};
        case 1:
            return P{&Attivac, 0};
        case 4:
            return P{&CMT, 0};
        case 5:
            return P{&Seq3, 4};
        case 6:
            return P{&ConsPron, 0};
        case 8:
            return P{&DiFTaSomma1, 0};
        case 9:
            return P{&BNVD, 2};
        case 10:
            return P{&Distanzaa, 0};
        case 11:
            return P{&BNVD, 18};
        case 13:
            return P{&BNVD, 20};
        case 14:
            return P{&Seq3, 14};
        case 16:
            return P{&BNVD, 0};
        case 17:
            return P{&SeqMies, 50};
        default:
            return std::nullopt;
        }
    }
    if (c == 1) {
        switch (r) {
        case 0:
            return P{&BNVD, 12};
        case 1:
            return P{&ContaCifre1, 0};
        case 3:
            return P{&Restia, 0};
        case 5:
            return P{&Simm345, 0};
        case 6:
            return P{&Seq3, 37};
        case 7:
            return P{&SeqMies, 22};
        case 8:
            return P{&Sommaa, 0};
        case 10:
            return P{&Sommdu, 0};
        case 11:
            return P{&SDUD, 0};
        case 12:
            return P{&BNVD, 33};
        case 13:
            return P{&BNVD, 35};
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

bool SottocondizioneHaValori(const StatoProgramma& s, int slot, bool tutti, bool soloFinoA5) {
    const auto& t = s.Condizioni;
    const int NM = s.NumeroMassimo;
    if (slot >= 125 && slot <= 127) return NonZero(t.ValoriBaricentro[slot - 124], 0, NM);
    if (slot >= 119 && slot <= 124) return NonZero(t.ValoriCasella[slot - 118], 1, NM);
    if (slot >= 115 && slot <= 118) return NonZero(t.ValoriDistanza[slot - 114], 1, NM);
    if (slot >= 111 && slot <= 114) return NonZero(t.ValoriSomma[slot - 110], 0, 280);
    if (slot >= 128 && slot <= 130) return NonZero(t.ValoriDecineUnita[slot - 128], 0, 70);
    if (slot >= 108 && slot <= 109) return NonZero(t.ValoriDiffSomme[slot - 108], 0, 43);
    if (slot >= 100 && slot <= 107) return NonZero(t.ValoriResti[slot - 100], 0, tutti ? 10 : 8);
    if (slot >= 131 && slot <= 140) return NonZero(t.ValoriPresenzaCifra[slot - 131], 0, 7);
    if (slot == 79) return NonZero(t.ValoriDecUniDiff, 0, 12);
    if (slot >= 1 && slot <= 100) return NonZero(t.ValoriConteggio[slot], 0, soloFinoA5 ? 5 : 6);
    return false;
}

AzioneTastoDestro TastoDestro(const StatoProgramma& s, int c, int r) {
    AzioneTastoDestro a;
    if (auto inv = Inversione(s, c, r)) {
        if (inv->second) {
            a.tipo = TastoDestroAzione::Inverti;
            a.slot = inv->first;
        }
        return a;
    }
    auto def = MenuDellaCella(c, r);
    if (!def) return a;
    a.menu = Costruisci(s, *def->first, def->second);
    for (const auto& v : a.menu.voci)
        if (v.abilitata) a.tipo = TastoDestroAzione::Menu;
    return a;
}

bool EseguiInversione(StatoProgramma& s, const AzioneTastoDestro& a) {
    if (a.tipo != TastoDestroAzione::Inverti) return false;
    uint8_t& f = s.Condizioni.AttivazioneCondiz[static_cast<size_t>(a.slot)];
    f = f == 1 ? 0 : 1;
    return true;
}

bool ScegliVoce(StatoProgramma& s, const MenuCondizione& m, int indice) {
    auto& att = s.Condizioni.AttivazioneCondiz;
    for (const auto& v : m.voci) {
        if (v.indice != indice) continue;
        if (!v.abilitata) return false;
        uint8_t& f = att[static_cast<size_t>(v.slot)];
        if (f == 1 && v.spuntata) {
            f = 0;
            return true;
        }
        if (f != 1 && !v.spuntata) {
            f = 1;
            return true;
        }
        return false;
    }
    const bool on = m.tuttoOn && indice == *m.tuttoOn;
    const bool off = m.tuttoOff && indice == *m.tuttoOff;
    if (!on && !off) return false;
    for (const auto& v : m.voci)
        if (SottocondizioneHaValori(s, v.slot, true, m.nome == "CMT"))
            att[static_cast<size_t>(v.slot)] = on ? 1 : 0;
    return true;
}

void DopoCambioAttivazione(StatoProgramma& s) {
    if (s.SistemaSviluppato) s.CondizModificate = true;
}

} // namespace numelio
