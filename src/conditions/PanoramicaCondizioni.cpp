#include "conditions/PanoramicaCondizioni.h"

#include "common/StatoProgramma.h"
#include "conditions/InVigore.h"

#include <functional>
#include <stdexcept>
#include <vector>

namespace numelio {

namespace {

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
    bool On(int slot) const { return SlotAttivo(t_, slot); }

    // A family cell: light yellow when a part switched off holds values, else grey when a part
    // is switched on. The parts are the slots of the cell's kinds, or the twenty AND/OR boards.
    void Famiglia(int c, int r) {
        const CellaCondizione* cella = CellaDi(c, r);
        if (!cella || cella->voceMenu == 0 || cella->voceMenu > 35) return;
        bool giallo = false, grigio = false;
        auto parte = [&](bool inForza, bool haValori) {
            grigio = grigio || inForza;
            giallo = giallo || (!inForza && haValori);
        };
        const std::vector<const DescrizioneTipo*> tipi = TipiDellaCella(c, r);
        if (tipi.empty()) {
            // "Quadri And Or": an inactive board holds values by filter column 1 only.
            for (int q = 1; q <= 20; ++q) {
                const bool attivo = s_.QuadroAttivo[static_cast<size_t>(q)] == 1;
                parte(attivo, !attivo && QualcunoNonZero(s_.PresenzeQuadro[q][1].data(), 0, 6));
            }
        }
        for (const DescrizioneTipo* d : tipi)
            for (int slot = d->primoSlot; slot <= d->ultimoSlot; ++slot)
                parte(On(slot), HaValori(t_, *d, slot, Uso::Panoramica, s_.NumeroMassimo, &s_));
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

    // The levels in use of a kind whose levels are judged one by one: every level other than
    // 0 of its sub-conditions switched on.
    std::vector<int64_t> LivelliInUso(const DescrizioneTipo& d) const {
        std::vector<int64_t> l;
        auto metti = [&l](int64_t L) {
            if (L != 0) l.push_back(L);
        };
        // The filter columns, the sets and the ranges have one switch and levels of their own.
        if ((d.livelli == numelio::Livelli::PerRiga || d.regola == Regola::Filtri) &&
            !On(d.primoSlot))
            return l;
        if (d.regola == Regola::Filtri) {
            if (s_.NumColonneFiltro > 10000 ||
                (s_.NumColonneFiltro > 0 &&
                 static_cast<size_t>(s_.NumColonneFiltro) + 1 > s_.LivelliFiltro.Righe()) ||
                (s_.NumColonneFiltro > 0 && s_.LivelliFiltro.Colonne() < 14))
                throw TabelleDanneggiate("colonne filtro " + std::to_string(s_.NumColonneFiltro));
            for (int c = 1; c <= s_.NumColonneFiltro; ++c)
                for (int v = 0; v <= 13; ++v)
                    metti(s_.LivelliFiltro(static_cast<size_t>(c), static_cast<size_t>(v)));
            return l;
        }
        switch (d.regola) {
        case Regola::Picchetto:
            if (t_.NumFiltriPicchetto > 50)
                throw TabelleDanneggiate("insiemi Picchetto " +
                                         std::to_string(t_.NumFiltriPicchetto));
            for (int k = 1; k <= t_.NumFiltriPicchetto; ++k)
                for (int r = 1; r <= 5; ++r)
                    metti(t_.LivelliPicchetto[static_cast<size_t>(k)][static_cast<size_t>(r)]);
            return l;
        case Regola::RitardoAmbi:
            for (int32_t L : t_.LivelliRitardoAmbo)
                metti(L);
            return l;
        case Regola::RitardiVari:
            for (int32_t L : t_.LivelliRitardiVari)
                metti(L);
            return l;
        default:
            break;
        }
        for (int slot = d.primoSlot; slot <= d.ultimoSlot; ++slot) {
            if (!On(slot)) continue;
            if (d.livelli == numelio::Livelli::PerSlot) {
                metti(d.livello(t_, slot, 0));
                continue;
            }
            for (int v = d.inVigore.da; v <= FineIntervallo(d.inVigore, s_.NumeroMassimo); ++v)
                metti(d.livello(t_, slot, v));
        }
        return l;
    }

    // The cell "Livelli": light yellow when a level in use lacks its limits, else grey when
    // levels are in use with limits. Every kind switched on is looked at.
    void Livelli() {
        bool grigio = false, giallo = false;
        for (const DescrizioneTipo& d : TabellaTipi) {
            switch (d.panoramicaLivelli) {
            case LivelliPanoramica::Nessuno:
                break;
            case LivelliPanoramica::Singoli:
                for (int64_t L : LivelliInUso(d)) {
                    grigio = grigio || Max(L) >= 1 || Min(L) >= 1;
                    giallo = giallo || Max(L) == 0;
                }
                break;
            case LivelliPanoramica::Voci:
                for (int64_t L : LivelliInUso(d)) {
                    grigio = grigio || Max(L) >= 1 || Min(L) >= 1;
                    giallo = giallo || (Max(L) == 0 && Min(L) == 0);
                }
                break;
            case LivelliPanoramica::Gruppo:
                // The values of one sub-condition together, a value without a level at level 0:
                // grey when one has a maximum, light yellow when none has.
                for (int slot = d.primoSlot; slot <= d.ultimoSlot; ++slot) {
                    if (!On(slot)) continue;
                    const int fine = FineIntervallo(d.inVigore, s_.NumeroMassimo);
                    bool qualcuno = false, conMassimo = false;
                    for (int v = d.inVigore.da; v <= fine; ++v)
                        qualcuno = qualcuno || d.livello(t_, slot, v) >= 1;
                    if (!qualcuno) continue;
                    for (int v = d.inVigore.da; v <= fine; ++v)
                        conMassimo = conMassimo || Max(d.livello(t_, slot, v)) >= 1;
                    grigio = grigio || conMassimo;
                    giallo = giallo || !conMassimo;
                }
                break;
            }
        }
        q_.colori[1][20] = giallo   ? ColoreCella::GialloChiaro
                           : grigio ? ColoreCella::Grigio
                                    : ColoreCella::Normale;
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
