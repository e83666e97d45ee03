#include "conditions/PanoramicaCondizioni.h"

#include "common/StatoProgramma.h"

#include <functional>
#include <stdexcept>
#include <vector>

namespace numelio {

namespace {

// One part of a family: a slot (or an AND/OR board) and whether its table holds values.
struct Parte {
    bool inForza = false;
    bool haValori = false;
};

class TabelleDanneggiate : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T> bool QualcunoNonZero(const T* v, int da, int a) {
    for (int i = da; i <= a; ++i)
        if (v[i] != 0) return true;
    return false;
}

class Panoramica {
public:
    explicit Panoramica(const StatoProgramma& s) : s_(s), t_(s.Condizioni) {}

    QuadroPanoramica Calcola() {
        Livelli();
        for (int r = 0; r < RigheCelle; ++r)
            Famiglia(0, r);
        for (int r = 0; r < RigheCelle; ++r)
            Famiglia(1, r);
        Appartenenze(t_.PosizioneLink, 18);
        Appartenenze(t_.PosizionePunti, 19);
        return q_;
    }

private:
    bool On(int slot) const { return t_.AttivazioneCondiz[static_cast<size_t>(slot)] == 1; }

    Parte Conteggio(int slot, int da = 0) const {
        return {On(slot),
                QualcunoNonZero(t_.ValoriConteggio[static_cast<size_t>(slot)].data(), da, 6)};
    }
    template <class Riga> Parte Valori(int slot, const Riga& riga, int da, int a) const {
        return {On(slot), QualcunoNonZero(riga.data(), da, a)};
    }

    std::vector<Parte> Parti(int c, int r) const {
        const int NM = s_.NumeroMassimo;
        std::vector<Parte> p;
        auto conteggi = [&](int da, int a) {
            for (int k = da; k <= a; ++k)
                p.push_back(Conteggio(k));
        };
        if (c == 0) {
            switch (r) {
            case 0:
                for (int k = 1; k <= 3; ++k)
                    p.push_back(Valori(124 + k, t_.ValoriBaricentro[k], 0, NM));
                break;
            case 1:
                for (int k = 1; k <= 6; ++k)
                    p.push_back(Valori(118 + k, t_.ValoriCasella[k], 1, NM));
                break;
            case 2: {
                bool valori = false;
                if (s_.PuntiFiltro.Righe() > 1 && s_.ConsecutiviFiltro.Righe() > 1)
                    valori = QualcunoNonZero(s_.PuntiFiltro.Riga(1), 0, 6) ||
                             QualcunoNonZero(s_.ConsecutiviFiltro.Riga(1), 0, 6);
                p.push_back({On(0), valori});
                break;
            }
            case 3:
                conteggi(46, 47);
                break;
            case 4:
                conteggi(63, 64);
                break;
            case 5:
                conteggi(5, 8);
                break;
            case 6:
                conteggi(48, 50);
                break;
            case 7: {
                bool valori = false;
                for (int i = 0; i <= 15; ++i)
                    for (int b = 1; b <= 8; ++b)
                        valori = valori || t_.IntervalliAmbo[i][b] > 0;
                p.push_back({On(142), valori});
                break;
            }
            case 8:
                for (int k = 0; k <= 1; ++k)
                    p.push_back(Valori(108 + k, t_.ValoriDiffSomme[k], 0, 43));
                break;
            case 9:
                conteggi(3, 4);
                break;
            case 10:
                for (int k = 1; k <= 4; ++k)
                    p.push_back(Valori(114 + k, t_.ValoriDistanza[k], 1, NM));
                break;
            case 11:
                conteggi(19, 20);
                break;
            case 12:
                conteggi(12, 12);
                break;
            case 13:
                conteggi(21, 22);
                break;
            case 14:
                conteggi(15, 18);
                break;
            case 15:
                p.push_back(Valori(110, t_.ValoriNumeroCifre, 0, 10));
                break;
            case 16:
                conteggi(1, 2);
                break;
            case 17:
                conteggi(51, 61);
                break;
            case 18: {
                bool valori = false;
                for (int v = 0; v <= 300; ++v)
                    valori = valori || t_.ValoriAmbata[static_cast<size_t>(v)] > 0;
                p.push_back({On(141), valori});
                break;
            }
            default:
                break;
            }
            return p;
        }
        switch (r) {
        case 0:
            conteggi(13, 14);
            break;
        case 1:
            for (int d = 0; d <= 9; ++d)
                p.push_back(Valori(131 + d, t_.ValoriPresenzaCifra[d], 0, 7));
            break;
        case 2:
            for (int k = 0; k <= 11; ++k)
                p.push_back(Valori(88 + k, t_.ValoriCifraPosizione[k], 0, 6));
            break;
        case 3:
            for (int k = 0; k <= 7; ++k)
                p.push_back(Valori(100 + k, t_.ValoriResti[k], 0, 10));
            break;
        case 4:
            for (int q = 1; q <= 20; ++q) {
                const bool attivo = s_.QuadroAttivo[static_cast<size_t>(q)] == 1;
                p.push_back(
                    {attivo, !attivo && QualcunoNonZero(s_.PresenzeQuadro[q][1].data(), 0, 6)});
            }
            break;
        case 5:
            conteggi(9, 11);
            break;
        case 6:
            conteggi(38, 41);
            break;
        case 7:
            conteggi(23, 33);
            break;
        case 8:
            for (int k = 1; k <= 4; ++k)
                p.push_back(Valori(110 + k, t_.ValoriSomma[k], 0, 280));
            break;
        case 9:
            for (int k = 1; k <= 15; ++k)
                p.push_back(Valori(144 + k, t_.ValoriDistTraNumeri[k], 1, NM));
            break;
        case 10:
            for (int k = 0; k <= 2; ++k)
                p.push_back(Valori(128 + k, t_.ValoriDecineUnita[k], 0, 70));
            break;
        case 11:
            p.push_back(Conteggio(45, 1));
            p.push_back(Conteggio(62, 1));
            p.push_back(Valori(79, t_.ValoriDecUniDiff, 1, 12));
            break;
        case 12:
            conteggi(34, 35);
            break;
        case 13:
            conteggi(36, 37);
            break;
        case 14: {
            bool valori = false;
            for (int i = 1; i <= 5; ++i)
                for (int piano = 1; piano <= 4; ++piano)
                    valori = valori || t_.IntervalliPicchetto[1][i][piano] >= 1;
            p.push_back({On(143), valori});
            break;
        }
        case 15: {
            bool valori = false;
            for (int i = 0; i <= 5; ++i)
                for (int b = 1; b <= 8; ++b)
                    valori = valori || t_.IntervalliRitardiVari[i][b] > Currency();
            p.push_back({On(78), valori});
            break;
        }
        default:
            break;
        }
        return p;
    }

    void Famiglia(int c, int r) {
        const CellaCondizione* cella = CellaDi(c, r);
        if (!cella || cella->voceMenu == 0 || cella->voceMenu > 35) return;
        bool giallo = false, grigio = false;
        for (const Parte& p : Parti(c, r)) {
            grigio = grigio || p.inForza;
            giallo = giallo || (!p.inForza && p.haValori);
        }
        q_.colori[c][r] = giallo   ? ColoreCella::GialloChiaro
                          : grigio ? ColoreCella::Grigio
                                   : ColoreCella::Normale;
        q_.spunte[static_cast<size_t>(cella->voceMenu)] = grigio;
    }

    // The limits of a level; a level outside 0 to 40 is a damaged table.
    int Max(int64_t livello) const {
        Verifica(livello);
        return t_.LivelloMax[static_cast<size_t>(livello)];
    }
    int Min(int64_t livello) const {
        Verifica(livello);
        return t_.LivelloMin[static_cast<size_t>(livello)];
    }
    static void Verifica(int64_t livello) {
        if (livello < 0 || livello > 40)
            throw TabelleDanneggiate("livello di recupero " + std::to_string(livello));
    }

    // The cell "Livelli" from the ten level sources, in order; a source that finds a level
    // without limits ends the examination.
    void Livelli() {
        bool grigio = false;
        auto giallo = [&] {
            q_.colori[1][20] = ColoreCella::GialloChiaro;
            return true;
        };
        // A source of single entries: grey when one has a limit, yellow when one has none.
        auto fonte = [&](const std::vector<int64_t>& livelli, bool soloMax) {
            for (int64_t L : livelli)
                if (Max(L) >= 1 || Min(L) >= 1) grigio = true;
            for (int64_t L : livelli)
                if (soloMax ? Max(L) == 0 : (Max(L) == 0 && Min(L) == 0)) return true;
            return false;
        };
        std::vector<int64_t> l;
        for (int k = 1; k <= 87; ++k)
            if (On(k))
                for (int c = 0; c <= 6; ++c)
                    if (t_.LivelliConteggio[k][c] >= 1) l.push_back(t_.LivelliConteggio[k][c]);
        if (fonte(l, true) && giallo()) return Fine(grigio);

        l.clear();
        for (int k = 0; k <= 11; ++k)
            if (On(88 + k))
                for (int d = 0; d <= 9; ++d)
                    if (t_.LivelliCifraPosizione[k][d] >= 1)
                        l.push_back(t_.LivelliCifraPosizione[k][d]);
        for (int64_t L : l)
            if (Max(L) == 0 && giallo()) return Fine(grigio);

        l.clear();
        for (int slot = 100; slot <= 200; ++slot)
            if (On(slot) && t_.LivelloCondiz[static_cast<size_t>(slot)] >= 1) {
                l.push_back(t_.LivelloCondiz[static_cast<size_t>(slot)]);
                break;
            }
        if (fonte(l, false) && giallo()) return Fine(grigio);

        // A group of values of one condition: grey when one has a maximum, yellow when none has.
        auto gruppo = [&](const int32_t* livelli, int n) {
            bool qualcuno = false;
            for (int i = 0; i < n; ++i)
                qualcuno = qualcuno || livelli[i] >= 1;
            if (!qualcuno) return false;
            bool conMassimo = false;
            for (int i = 0; i < n; ++i)
                conMassimo = conMassimo || Max(livelli[i]) >= 1;
            grigio = grigio || conMassimo;
            return !conMassimo;
        };
        if (On(110) && gruppo(t_.LivelliNumeroCifre.data(), 11) && giallo()) return Fine(grigio);
        for (int d = 0; d <= 9; ++d)
            if (On(131 + d) && gruppo(t_.LivelliPresenzaCifra[d].data(), 8) && giallo())
                return Fine(grigio);

        if (On(0)) {
            if (s_.NumColonneFiltro > 10000 ||
                (s_.NumColonneFiltro > 0 &&
                 static_cast<size_t>(s_.NumColonneFiltro) + 1 > s_.LivelliFiltro.Righe()) ||
                (s_.NumColonneFiltro > 0 && s_.LivelliFiltro.Colonne() < 14))
                throw TabelleDanneggiate("colonne filtro " + std::to_string(s_.NumColonneFiltro));
            l.clear();
            for (int c = 1; c <= s_.NumColonneFiltro; ++c)
                for (int v = 0; v <= 13; ++v)
                    if (s_.LivelliFiltro(static_cast<size_t>(c), static_cast<size_t>(v)) != 0)
                        l.push_back(
                            s_.LivelliFiltro(static_cast<size_t>(c), static_cast<size_t>(v)));
            if (fonte(l, false) && giallo()) return Fine(grigio);
        }
        if (On(79)) {
            l.clear();
            for (int v = 0; v <= 12; ++v)
                if (t_.LivelliDecUniDiff[static_cast<size_t>(v)] != 0)
                    l.push_back(t_.LivelliDecUniDiff[static_cast<size_t>(v)]);
            if (fonte(l, false) && giallo()) return Fine(grigio);
        }
        if (On(143)) {
            if (t_.NumFiltriPicchetto > 50)
                throw TabelleDanneggiate("insiemi Picchetto " +
                                         std::to_string(t_.NumFiltriPicchetto));
            l.clear();
            for (int k = 1; k <= t_.NumFiltriPicchetto; ++k)
                for (int r = 1; r <= 5; ++r)
                    if (t_.LivelliPicchetto[k][r] != 0) l.push_back(t_.LivelliPicchetto[k][r]);
            if (fonte(l, false) && giallo()) return Fine(grigio);
        }
        if (On(142)) {
            l.clear();
            for (int32_t L : t_.LivelliRitardoAmbo)
                if (L >= 1) l.push_back(L);
            if (fonte(l, false) && giallo()) return Fine(grigio);
        }
        if (On(78)) {
            l.clear();
            for (int32_t L : t_.LivelliRitardiVari)
                if (L >= 1) l.push_back(L);
            if (fonte(l, false) && giallo()) return Fine(grigio);
        }
        Fine(grigio);
    }
    void Fine(bool grigio) {
        if (q_.colori[1][20] != ColoreCella::GialloChiaro)
            q_.colori[1][20] = grigio ? ColoreCella::Grigio : ColoreCella::Normale;
    }

    void Appartenenze(const Tabella2<int16_t, 16, 201>& posizioni, int riga) {
        bool usato = false, spento = false;
        for (int k = 1; k <= 15; ++k)
            for (int slot = 1; slot <= 200; ++slot)
                if (posizioni[k][slot] > 0) {
                    usato = true;
                    spento = spento || t_.AttivazioneCondiz[static_cast<size_t>(slot)] == 0;
                }
        q_.colori[1][riga] = spento  ? ColoreCella::Rosso
                             : usato ? ColoreCella::Grigio
                                     : ColoreCella::Normale;
        q_.spunte[static_cast<size_t>(CellaDi(1, riga)->voceMenu)] = usato;
    }

    const StatoProgramma& s_;
    const TabelleCondizioni& t_;
    QuadroPanoramica q_;
};

} // namespace

EsitoPanoramica CalcolaPanoramica(const StatoProgramma& stato) {
    EsitoPanoramica e;
    try {
        e.quadro = Panoramica(stato).Calcola();
    } catch (const TabelleDanneggiate& x) {
        e.errore = x.what();
    }
    return e;
}

} // namespace numelio
