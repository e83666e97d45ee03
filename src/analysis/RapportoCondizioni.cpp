/*
 * Judges one drawn column against the conditions in force, records the outcome as report rows, and
 * cuts those rows down for the errors-only view and the printout. AnalizzaCondizioniColonna
 * collects the drawn numbers and writes row 0; with exactly six of them a short-lived Rapporto
 * appends its sections to the same RapportoColonna. The sections share the tallies in `conti`: the
 * condition and filter sections add to them, the level, link and point board sections judge the
 * totals, so these have to run later. The input and its plan are only read.
 */
#include "analysis/RapportoCondizioni.h"

#include "analysis/ListatoDebug.h"
#include "common/FormatoNumeri.h"
#include "common/StatoProgramma.h"
#include "conditions/InVigore.h"
#include "conditions/ValutazioneSlot.h"
#include "engine/ProveColonna.h"

#include <algorithm>

namespace numelio {

namespace {

// Slots 141 to 143 have the same numbers as the level, link and point board codes, so the rows of
// those slots carry 144, 242 and 246 instead.
constexpr int32_t CodiceFiltri = 250;
constexpr int32_t CodiceLivelli = 141;
constexpr int32_t CodiceLink = 142;
constexpr int32_t CodiceQuadriPunti = 143;
constexpr int32_t CodiceAmbata = 144; // the row of slot 141 opens the editor of the delay sum

// Made for a single call of Scrivi, because the mask and the tallies only ever accumulate. It
// keeps references to the input, its plan and the report, so all three must outlive it and `piano`
// must not be null.
class Rapporto {
public:
    Rapporto(const IngressoRapporto& in, RapportoColonna& r)
        : in_(in.sviluppo), p_(*in.piano), nomi_(in.NomiLivello), r_(r) {}

    void Scrivi(const std::array<uint8_t, 6>& numeri) {
        for (int q = 1; q <= 6; ++q)
            c_[static_cast<size_t>(q)] = numeri[static_cast<size_t>(q - 1)];
        // Has to come before the sections: the condition and filter rows read their values from
        // this measurement.
        misurata_ = MisuraColonna(numeri, p_.t, in_.RitardoAttuale, in_.RitardoAmbata,
                                  in_.NumeriPronostico, in_.NumeroMassimo);
        // Bit n stands for number n, so 1 and 3 give binary 1010. The bound keeps the shift within
        // 64 bits; a higher number sets no bit.
        for (uint8_t n : numeri)
            if (n <= 63) maschera_ |= MascheraNumeri{1} << n;
        Condizioni();
        Filtri();
        Quadri();
        Livelli();
        Link();
        QuadriPunti();
    }

private:
    void Aggiungi(RigaRapporto riga) { r_.righe.push_back(std::move(riga)); }

    // Walking the slots upwards gives the row order. Slots 78, 142 and 143 hold several measures
    // each and write their own rows; every other measurable slot gives one value and one row.
    void Condizioni() {
        const TabelleCondizioni& t = p_.t;
        for (int slot = 1; slot <= 200; ++slot) {
            if (!SlotInVigore(t, slot, in_.NumeroMassimo)) continue;
            switch (slot) {
            case 78:
                RiportaRitardiVari(t, p_.RitardiVari, c_, r_.conti.recuperi, r_.righe);
                // The row writers receive only the recovery counts, so the flag is set here, even
                // when no recovery was added.
                r_.conti.usati = true;
                continue;
            case 142:
                RiportaRitardoAmbi(t, p_.RitardoAmbi, c_, r_.conti.recuperi, r_.righe);
                r_.conti.usati = true;
                continue;
            case 143:
                RiportaSommaPicchetto(t, c_, r_.conti.recuperi, r_.righe);
                r_.conti.usati = true;
                continue;
            default:
                break;
            }
            // The result of TipoDelloSlot is dereferenced unchecked just below, so slots without a
            // single value must be left out first.
            if (!SlotMisurabile(slot)) continue;
            const DescrizioneTipo& d = *TipoDelloSlot(slot);
            const EsitoSlot e = ValutaSlot(misurata_, t, slot);
            const ComeRegistrare& come = p_.registra[static_cast<size_t>(slot)];
            // The verdict goes into the tallies before the row is written; the later sections see
            // this condition only through them.
            RegistraEsito(t, p_.link, r_.conti, come, e.valore, e.cella, e.livello);
            // Captions are counted from the first slot of the kind: in a kind starting at 10, slot
            // 12 takes caption 2. A condition in a link is not decisive, since its failure counts
            // through the link.
            Aggiungi(RigaGiudicata(d.rapporto[static_cast<size_t>(slot - d.primoSlot)],
                                   Str(e.valore), e.cella != 0, slot,
                                   slot == 141 ? CodiceAmbata : slot, !come.link));
        }
    }

    void Filtri() {
        if (!SlotInVigore(p_.t, Descrizione(Tipo::Filtri).primoSlot, in_.NumeroMassimo)) return;
        // Failures are held back so that a single "OK" row can stand for the whole section when
        // there are none.
        std::vector<RigaRapporto> falliti;
        auto fallisce = [&](std::string nome, int valore) {
            falliti.push_back(
                RigaGiudicata(std::move(nome), Str(valore), false, 0, CodiceFiltri, true));
        };
        // How many filters scored each number of points and each longest run. Every active filter
        // counts here, whether or not its own points or run are judged.
        std::array<int32_t, 7> perPunti{}, perConsecutivi{};
        for (int f = 1; f <= p_.liste.NumFiltriAttivi; ++f) {
            const uint8_t* numeri = RigaFiltro(&in_.NumeriFiltro, f, 91);
            // A filter without a row of numbers takes the default score and still enters both
            // counts.
            const PunteggioFiltro s = numeri ? CalcolaPunteggioFiltro(Colonna(misurata_.numeri), numeri)
                                             : PunteggioFiltro{};
            ++perPunti[s.Punti];
            ++perConsecutivi[s.ConsecutiviMassimi];
            const uint8_t* punti = RigaFiltro(&in_.PuntiFiltro, f, 7);
            const uint8_t* consecutivi = RigaFiltro(&in_.ConsecutiviFiltro, f, 7);
            const int32_t* livelli = RigaFiltro(&in_.LivelliFiltro, f, 14);
            // Cell 0 refuses the value, 2 allows it and adds a recovery to its level, any other
            // allows it silently. Without a row of cells every value is refused; without a row of
            // levels a recovery goes to level 0.
            auto giudica = [&](bool attivo, const uint8_t* celle, int v, int livello,
                               const char* nome) {
                if (!attivo) return;
                const uint8_t cella = celle ? celle[v] : 0;
                if (cella == 0)
                    fallisce(nome + Str(f), v);
                else if (cella == 2)
                    RegistraRecupero(r_.conti, livelli ? livelli[livello] : 0);
            };
            giudica(p_.liste.PuntiFiltroUsati[static_cast<size_t>(f)] == 1, punti, s.Punti,
                    s.Punti, "Colonne filtro N°");
            // The level row holds 14 entries, 0 to 6 for points and 7 to 13 for runs: a longest
            // run of 3 reads entry 10.
            giudica(p_.liste.ConsecutiviFiltroUsati[static_cast<size_t>(f)] == 1, consecutivi,
                    s.ConsecutiviMassimi, 7 + s.ConsecutiviMassimi,
                    "Colonna filtro Consecutivi N°");
        }
        if (p_.ControlloUguali) {
            const int v = PrimoUgualeFuori(perPunti, p_.PuntiUgualiMin, p_.PuntiUgualiMax);
            // 0 is a possible result, so only a negative one means that nothing is out of limits.
            // If v is 4 and nine filters scored 4 points, the caption ends in 4 and the value is
            // 9.
            if (v >= 0)
                fallisce("Col. Filtro Somma Punti" + Str(v), perPunti[static_cast<size_t>(v)]);
            const int w =
                PrimoUgualeFuori(perConsecutivi, p_.ConsecUgualiMin, p_.ConsecUgualiMax);
            if (w >= 0)
                fallisce("Col. Filtro Somma Consec." + Str(w),
                         perConsecutivi[static_cast<size_t>(w)]);
        }
        if (falliti.empty()) {
            Aggiungi(RigaGiudicata("Colonne filtro", "OK", true, 0, CodiceFiltri, true));
            return;
        }
        for (RigaRapporto& riga : falliti)
            Aggiungi(std::move(riga));
    }

    // With none of the twenty boards active there is no row at all, not an "OK".
    void Quadri() {
        bool attivi = false;
        for (int b = 1; b <= 20; ++b)
            attivi = attivi || in_.QuadroAttivo[static_cast<size_t>(b)] == 1;
        if (!attivi) return;
        const bool passa = ProvaQuadriCon(p_.quadri, p_.NumQuadriOr, p_.QuadriOrAmmessi,
                                          maschera_, [] { return true; });
        Aggiungi(RigaQuadri(passa));
    }

    // A row judged against limits: light red out of them, else black.
    static RigaRapporto RigaLimiti(std::string nome, int32_t valore, bool fuori, int32_t codice) {
        RigaRapporto riga = RigaGiudicata(std::move(nome), Str(valore), !fuori, 0, codice, true);
        if (!fuori) riga.fondo = FondoValore::Nero;
        return riga;
    }

    void Livelli() {
        const TabelleCondizioni& t = p_.t;
        const auto& recuperi = r_.conti.recuperi;
        // Starts at 1: recoveries without a level gather in entry 0 and get no row of their own.
        for (int L = 1; L <= p_.livelli.LivelloPiuAlto; ++L) {
            if (p_.livelli.PerLivello[static_cast<size_t>(L)] < 1) continue;
            const int32_t v = recuperi[static_cast<size_t>(L)];
            Aggiungi(RigaLimiti("Livello " + nomi_[static_cast<size_t>(L)], v, LivelloFuori(t, L, v),
                                CodiceLivelli));
        }
        for (int g = 1; g <= p_.livelli.SommaPiuAlta; ++g) {
            const int32_t totale = TotaleSommaLivelli(t, g, recuperi);
            Aggiungi(RigaLimiti("Livelli Mescolati N°" + Str(g), totale,
                                SommaLivelliFuori(t, g, totale), CodiceLivelli));
        }
    }

    void Link() {
        if (p_.link.NumLink < 1) return;
        const TabelleCondizioni& t = p_.t;
        for (int q = 1; q <= p_.link.UltimoLink; ++q) {
            if (t.LinkUsato[static_cast<size_t>(q)] != 1) continue;
            const int32_t e = r_.conti.errori[static_cast<size_t>(q)];
            // A failed link shows light red but is not decisive; only the two totals below can
            // reject the column. The point boards follow the same pattern.
            Aggiungi(RigaGiudicata("Link N° " + Str(q), Str(e), EccessoLink(t, q, e) == 0, 0,
                                   CodiceLink, false));
        }
        const EsitoLink esito = ProvaLink(t, p_.link, r_.conti.errori);
        Aggiungi(RigaGiudicata("Errori ammessi tra tutte le Link", Str(esito.eccesso),
                               !esito.eccessoFuori, 0, CodiceLink, true));
        Aggiungi(RigaGiudicata("Link Sbagliati ", Str(esito.sbagliati), !esito.sbagliatiFuori, 0,
                               CodiceLink, true));
    }

    void QuadriPunti() {
        if (p_.link.NumPunti < 1) return;
        const TabelleCondizioni& t = p_.t;
        for (int b = 1; b <= p_.link.UltimoQuadroPunti; ++b) {
            if (t.QuadroPuntiUsato[static_cast<size_t>(b)] != 1) continue;
            const int32_t v = r_.conti.punti[static_cast<size_t>(b)];
            Aggiungi(RigaGiudicata("Link Punti N° " + Str(b), Str(v),
                                   !QuadroPuntiSbagliato(t, b, v), 0, CodiceQuadriPunti, false));
        }
        const int32_t sbagliati = QuadriPuntiSbagliati(t, p_.link, r_.conti.punti);
        Aggiungi(RigaGiudicata("Link Punti Sbagliati", Str(sbagliati),
                               !QuadriPuntiFuori(t, sbagliati), 0, CodiceQuadriPunti, true));
    }

    const IngressoSviluppo& in_;
    const PianoSviluppo& p_;
    const NomiDeiLivelli& nomi_;
    RapportoColonna& r_;
    ColonnaRapporto c_{};
    ColonnaMisurata misurata_;
    MascheraNumeri maschera_ = 0;
};

} // namespace

IngressoRapporto PreparaRapporto(IngressoSviluppo sviluppo, const NomiDeiLivelli& NomiLivello) {
    IngressoRapporto r;
    r.sviluppo = std::move(sviluppo);
    // The plan is made from the stored input because `sviluppo` has already been moved from.
    r.piano = PreparaPiano(r.sviluppo);
    r.NomiLivello = NomiLivello;
    return r;
}

IngressoRapporto PreparaRapporto(const StatoProgramma& stato) {
    return PreparaRapporto(FotografiaSviluppo(stato, {}), stato.NomiLivello);
}

// Row 0 is never decisive, so a report that stopped there also returns true; `completo` tells the
// two cases apart.
bool RapportoColonna::Accettata() const {
    return std::none_of(righe.begin(), righe.end(),
                        [](const RigaRapporto& r) { return r.decisiva && !r.ammesso; });
}

RapportoColonna AnalizzaCondizioniColonna(const IngressoRapporto& ingresso,
                                          const MarcheNumeri& NumeriEstratti) {
    RapportoColonna r;
    const IngressoSviluppo& in = ingresso.sviluppo;
    // Keeps n inside the 91-entry tables whatever the input holds.
    const int massimo = std::clamp(in.NumeroMassimo, 0, 90);
    std::array<uint8_t, 6> numeri{};
    int nelPronostico = 0;
    for (int n = 1; n <= massimo; ++n) {
        // Only mark 1 counts, so the bonus (2) is passed over. The upward walk leaves the numbers
        // in ascending order.
        if (NumeriEstratti[static_cast<size_t>(n)] != 1) continue;
        // The count goes on past six while the array stops there: seven marks give the value 7 and
        // a report of one row.
        if (r.estratti < 6) numeri[static_cast<size_t>(r.estratti)] = static_cast<uint8_t>(n);
        ++r.estratti;
        if (in.NumeriPronostico[static_cast<size_t>(n)] > 0) ++nelPronostico;
    }
    RigaRapporto pronostico{"Pronostico", Str(r.estratti)};
    pronostico.fondo = r.estratti == 6 ? FondoValore::Normale : FondoValore::Rosso;
    if (r.estratti != 6) {
        r.righe.push_back(std::move(pronostico));
        return r;
    }
    // From here the value changes meaning, from numbers marked to numbers found in the forecast:
    // six marked with four in the forecast shows 4 on light red. The report still goes on.
    pronostico.valore = Str(nelPronostico);
    pronostico.fondo = nelPronostico < 6 ? FondoValore::Rosso : FondoValore::Normale;
    r.righe.push_back(std::move(pronostico));
    r.completo = true;
    Rapporto(ingresso, r).Scrivi(numeri);
    return r;
}

std::vector<RigaRapporto> VistaSoloErrori(const RapportoColonna& rapporto) {
    if (!rapporto.completo || rapporto.righe.empty()) return rapporto.righe;
    std::vector<RigaRapporto> vista{rapporto.righe.front()};
    for (size_t i = 1; i < rapporto.righe.size(); ++i) {
        const RigaRapporto& r = rapporto.righe[i];
        if (r.ammesso) continue;
        // `ammesso` is set to true to keep column 2 empty, so in this view only the colour marks a
        // failure.
        RigaRapporto copia{r.nome, r.valore, true, r.slot, r.codice, FondoValore::Rosso, r.decisiva};
        vista.push_back(std::move(copia));
    }
    vista.emplace_back();
    return vista;
}

std::vector<std::string> LineeStampaDebug(const std::vector<RigaRapporto>& righe,
                                          bool soloErrori) {
    std::vector<std::string> linee;
    for (const RigaRapporto& r : righe) {
        // The colour is tested rather than `ammesso`, so the errors printout works on the full
        // report and on the errors-only view alike. The view's closing empty row is plain and
        // drops out.
        const bool stampa = soloErrori ? r.fondo == FondoValore::Rosso
                                       : r.nome.find_first_not_of(' ') != std::string::npos;
        if (stampa) linee.push_back(Campo(r.nome, 36) + "   \\   " + Campo(r.valore, 8));
    }
    return linee;
}

std::vector<std::vector<std::string>> PagineStampaDebug(const std::vector<std::string>& linee) {
    std::vector<std::vector<std::string>> pagine;
    for (size_t i = 0; i < linee.size(); ++i) {
        // Index 0 opens the first page, so back() always has one: 66 lines fill one page, 67 need
        // two, and no lines give no pages.
        if (i % LineePerPaginaDebug == 0) pagine.emplace_back();
        pagine.back().push_back(linee[i]);
    }
    return pagine;
}

} // namespace numelio
