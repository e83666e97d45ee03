#include "engine/Motore.h"

#include "common/Arrotondamenti.h"
#include "common/Combinazioni.h"
#include "common/Costo.h"
#include "common/FileTesto.h"
#include "common/FormatoNumeri.h"
#include "common/StatoProgramma.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <new>

namespace numelio {

namespace fs = std::filesystem;

namespace {

constexpr int64_t PassoAvanzamento = 500000;

// The error numbers the old program's run-time gave the failures that reach the failure path.
constexpr int ErroreDiscoPieno = 61;
constexpr int ErroreFileInaccessibile = 75;
constexpr int ErroreDispositivo = 57;
constexpr int ErroreMemoria = 7;
constexpr int ErroreInterno = 51;

struct Fallimento {
    int numero;
};

bool EDiscoPieno(const Esito& e) {
    return e.messaggio.find("Spazio sul disco esaurito") != std::string::npos;
}

// The working file, written through a large buffer: one line per column that does not fit in
// the store, each number as " n " and the line ended by CR LF.
class ScrittoreLavoro {
public:
    explicit ScrittoreLavoro(fs::path percorso) : file_(std::move(percorso)) {}

    // Creates the file empty (or truncates it) and opens the writing.
    void Apri() {
        if (!ScriviFileAtomico(file_.Destinazione(), "")) throw Fallimento{ErroreFileInaccessibile};
        if (!file_.Apri()) throw Fallimento{ErroreFileInaccessibile};
        aperto_ = true;
        buffer_.reserve(Capienza + 64);
    }

    void Aggiungi(const uint8_t* sei) {
        for (int k = 0; k < 6; ++k) {
            char testo[8];
            const int n = std::snprintf(testo, sizeof testo, " %d ", sei[k]);
            buffer_.append(testo, static_cast<size_t>(n));
        }
        buffer_.append("\r\n");
        ++righe_;
        if (buffer_.size() >= Capienza) Scarica();
    }

    void Chiudi() {
        if (!aperto_) return;
        Scarica();
        aperto_ = false;
        Verifica(file_.Conferma());
    }

    // Throws away everything written: the file stays empty.
    void Svuota() {
        buffer_.clear();
        if (aperto_) file_.Abbandona();
        aperto_ = false;
        ScriviFileAtomico(file_.Destinazione(), "");
    }

    int64_t Righe() const { return righe_; }

private:
    static constexpr size_t Capienza = 1 << 20;

    void Scarica() {
        if (buffer_.empty()) return;
        Esito e = file_.Scrivi(buffer_);
        buffer_.clear();
        Verifica(e);
    }
    static void Verifica(const Esito& e) {
        if (!e) throw Fallimento{EDiscoPieno(e) ? ErroreDiscoPieno : ErroreDispositivo};
    }

    FileAtomico file_;
    std::string buffer_;
    bool aperto_ = false;
    int64_t righe_ = 0;
};

RisultatoSviluppo::Avviso AvvisoDelFallimento(int numero, const std::string& email) {
    RisultatoSviluppo::Avviso a;
    a.modo = 113;
    if (numero == ErroreDiscoPieno) {
        a.titolo = "Disco pieno:";
        a.righe[2] = "Spazio sul disco esaurito elaborazione interrotta";
    } else {
        a.titolo = "Errore:";
        a.righe[0] = "Errore  imprevisto  N° = " + Str(numero);
        a.righe[1] = "Mandare un E-Mail a   " + email;
        a.righe[2] = "con il numero dell'errore e Il nome";
        a.righe[3] = "della finestra dove si e verificato grazie.";
    }
    return a;
}

} // namespace

// ---- progress display ------------------------------------------------------------------------

int64_t LarghezzaAvanzamentoDi(int32_t f) {
    switch (f) {
    case 0:
        return 4300;
    case 3:
    case 6:
    case 7:
    case 8:
    case 9:
    case 23:
        return 1900;
    case 14:
    case 17:
    case 20:
        return 2150;
    default:
        return 2400;
    }
}

std::optional<int32_t> ScalaBarraDi(int32_t f) {
    if (f == 0) return 4290;
    if ((f >= 1 && f <= 25) || f == 78 || f == 79 || (f >= 141 && f <= 144)) return 2400;
    return std::nullopt;
}

std::string TestoTempo(int64_t s) {
    if (s < 0) s = 0;
    return std::to_string(s / 86400) + "." + std::to_string((s / 3600) % 24) + "." +
           std::to_string((s / 60) % 60) + "." + std::to_string(s % 60);
}

std::optional<int64_t> StimaTempoTotale(double trascorsi, int64_t esaminate, int64_t totale) {
    if (esaminate <= 0 || totale <= 0) return std::nullopt;
    const double stima = trascorsi * static_cast<double>(totale) / static_cast<double>(esaminate);
    const double arrotondata = std::nearbyint(stima); // the default mode rounds half to even
    if (!(arrotondata >= 0) || arrotondata > 2147483647.0) return std::nullopt;
    return static_cast<int64_t>(arrotondata);
}

std::string TestoFattoreRiduzione(float f) {
    std::string t = TestoSingolo(f);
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

// ---- snapshot and write-back -----------------------------------------------------------------

IngressoSviluppo FotografiaSviluppo(const StatoProgramma& s, const fs::path& FileLavoro) {
    IngressoSviluppo i;
    i.NumeroMassimo = s.NumeroMassimo;
    i.NumeriPronostico = s.NumeriPronostico;
    i.NumeriFissi = s.NumeriFissi;
    i.NumeroPari = s.NumeroPari;
    i.Condizioni = s.Condizioni;
    i.NumColonneFiltro = s.NumColonneFiltro;
    i.NumeriFiltro = s.NumeriFiltro;
    i.PuntiFiltro = s.PuntiFiltro;
    i.ConsecutiviFiltro = s.ConsecutiviFiltro;
    i.LivelliFiltro = s.LivelliFiltro;
    i.PuntiUgualiMax = s.PuntiUgualiMax;
    i.ConsecUgualiMax = s.ConsecUgualiMax;
    i.QuadriFiltro = s.QuadriFiltro;
    i.QuadroAttivo = s.QuadroAttivo;
    i.LogicaQuadro = s.LogicaQuadro;
    i.OpzioneGaranzia = s.OpzioneGaranzia;
    i.CoperturaSistema = s.CoperturaSistema;
    i.DifferenzaColonne = s.DifferenzaColonne;
    i.GaranziaSistema = s.GaranziaSistema;
    i.ModoOrtogonale = s.ModoOrtogonale;
    i.OpzioniSviluppo = s.OpzioniSviluppo;
    i.ModoSoloCalcolo = s.ModoSoloCalcolo;
    i.TipoSistema = s.TipoSistema;
    i.CapacitaColonne = s.CapacitaColonne;
    i.FileLavoro = FileLavoro;
    i.FinestraCalcolo = s.FinestraCalcolo;
    i.IndirizzoEmail = s.IndirizzoEmail;
    return i;
}

void ApplicaRisultatoSviluppo(StatoProgramma& s, const RisultatoSviluppo& r) {
    s.OpzioneGaranzia = r.OpzioneGaranzia;
    s.DifferenzaColonne = r.DifferenzaColonne;
    s.TipoSistema = r.TipoSistema;
    s.SistemaSviluppato = true;
    s.SistemaPresente = true;
    s.SistemaModificato = true;
    s.ColonneNonSalvate = true;
    s.RisultatiSegni.fill(0);
    s.ColonneCondizionate = r.contatori.ColonneCondizionate;
    s.ColonneFinali = r.contatori.ColonneFinali;
    s.ColonneInMemoria = r.contatori.ColonneInMemoria;
    s.ColonneTotali = r.contatori.ColonneTotali;
    if (r.esito == EsitoSviluppo::Completato) {
        if (r.contatori.ColonneFinali > 0) s.ColonneNonRidotte = r.ColonneNonRidotte;
        CalcolaCosto(s, r.ColonneDaPagare);
    } else {
        s.InterrompiCalcolo = true;
        if (r.ChiudiRicalcolo) s.RichiestaChiusura = 200;
    }
}

void MostraAvvisoSviluppo(const RisultatoSviluppo& r, Messaggi& m) {
    if (r.avviso) m.Avviso(r.avviso->modo, r.avviso->titolo, r.avviso->righe);
}

// ---- the run ---------------------------------------------------------------------------------

RisultatoSviluppo SviluppaColonne(const IngressoSviluppo& in, MemoriaColonne& memoria,
                                  AvanzamentoSviluppo& avanzamento) {
    RisultatoSviluppo r;
    ContatoriSviluppo& c = r.contatori;
    ScrittoreLavoro lavoro(in.FileLavoro);
    const auto inizio = std::chrono::steady_clock::now();

    // Prologue: the run's options and title.
    r.OpzioneGaranzia = in.OpzioneGaranzia == 0 ? 1 : in.OpzioneGaranzia;
    r.DifferenzaColonne = in.DifferenzaColonne;
    r.TipoSistema = in.TipoSistema;
    if (r.OpzioneGaranzia < 2)
        r.TipoSistema = "Sistema Condizionato";
    else if (in.ModoOrtogonale == 0)
        r.TipoSistema = "Sistema Cond. + Rid.";
    if (in.GaranziaSistema >= 21) r.DifferenzaColonne = in.GaranziaSistema - 20;
    if (r.DifferenzaColonne >= 1) r.TipoSistema = "Differ. tra Colonne:" + Str(r.DifferenzaColonne);

    std::array<int32_t, 91> ordinati{};
    int n = 0;
    const int massimo = std::clamp(in.NumeroMassimo, 0, 90);
    for (int k = 1; k <= massimo; ++k)
        if (in.NumeriPronostico[k] >= 1) ordinati[++n] = k;
    const int64_t totale = n >= 6 ? Binomiale(n, 6) : 1;

    int64_t esaminate = 0;
    bool interrotto = false;
    try {
        lavoro.Apri();

        InizioSviluppo avvio;
        avvio.contatori.push_back({2, ""});
        avvio.sfondoRiduzione = r.OpzioneGaranzia >= 2 || r.DifferenzaColonne >= 1;
        if (r.DifferenzaColonne >= 1) avvio.contatori.push_back({7, "0"});
        avanzamento.Inizio(avvio);

        if (avanzamento.StopRichiesto()) interrotto = true;
        if (in.ColonneIniziali > 0) {
            c.ColonneInMemoria = in.ColonneIniziali;
            c.ColonneFinali = in.ColonneIniziali;
        }

        auto passo = [&] {
            ProgressoSviluppo p;
            p.contatori = c;
            p.contatori.ColonneEsaminate = esaminate;
            p.ColonneDaEsaminare = totale;
            p.frazione = static_cast<double>(esaminate) / static_cast<double>(totale);
            if (auto scala = ScalaBarraDi(in.FinestraCalcolo))
                p.AvanzamentoCalcolo = Currency::DaDouble(p.frazione * *scala);
            p.TestoSegno =
                "Sistema" + Str(c.ColonneFinali > 0 ? c.ColonneFinali : c.ColonneCondizionate);
            p.contatori3_4_5 = {
                {4, Str(c.ColonneCondizionate)},
                {3, Str(c.ColonneFinali)},
                {5, Str(esaminate -
                        (c.ColonneFinali != 0 ? c.ColonneFinali : c.ColonneCondizionate))}};
            const double trascorsi =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
            if (auto stima = StimaTempoTotale(trascorsi, esaminate, totale)) {
                p.TempoStimato = TestoTempo(*stima);
                p.TempoTrascorso = TestoTempo(static_cast<int64_t>(std::nearbyint(trascorsi)));
            }
            if (esaminate >= 1) avanzamento.Avanzamento(p);
        };

        int64_t contatore = 0;
        const int64_t peso = 0;
        std::array<int, 7> i{};
        std::array<uint8_t, 6> col{};
        if (!interrotto && n >= 6) {
            for (i[1] = 1; i[1] <= n - 5 && !interrotto; ++i[1])
                for (i[2] = i[1] + 1; i[2] <= n - 4 && !interrotto; ++i[2])
                    for (i[3] = i[2] + 1; i[3] <= n - 3 && !interrotto; ++i[3])
                        for (i[4] = i[3] + 1; i[4] <= n - 2 && !interrotto; ++i[4])
                            for (i[5] = i[4] + 1; i[5] <= n - 1 && !interrotto; ++i[5])
                                for (i[6] = i[5] + 1; i[6] <= n && !interrotto; ++i[6]) {
                                    int fissi = 0;
                                    for (int p = 1; p <= 6; ++p) {
                                        col[p - 1] = static_cast<uint8_t>(ordinati[i[p]]);
                                        if (in.NumeriPronostico[ordinati[i[p]]] == 2) ++fissi;
                                    }
                                    if (in.NumeriFissi == 0 || fissi == in.NumeriFissi) {
                                        ++c.ColonneCondizionate;
                                        if (in.ModoSoloCalcolo == 0) {
                                            if (c.ColonneInMemoria < in.CapacitaColonne) {
                                                ++c.ColonneInMemoria;
                                                std::copy(col.begin(), col.end(),
                                                          memoria.Riga(static_cast<int32_t>(
                                                              c.ColonneInMemoria)));
                                            } else {
                                                lavoro.Aggiungi(col.data());
                                            }
                                        }
                                    }
                                    contatore += peso + 1;
                                    if (contatore >= PassoAvanzamento) {
                                        contatore = 0;
                                        passo();
                                        if (avanzamento.StopRichiesto()) {
                                            interrotto = true;
                                            break;
                                        }
                                    }
                                    ++esaminate;
                                }
        }
        c.ColonneEsaminate = esaminate;
        passo();
        passo();
        lavoro.Chiudi();
        c.ColonneInFile = lavoro.Righe();
    } catch (const Fallimento& f) {
        r.esito = EsitoSviluppo::Fallito;
        r.avviso = AvvisoDelFallimento(f.numero, in.IndirizzoEmail);
    } catch (const std::bad_alloc&) {
        r.esito = EsitoSviluppo::Fallito;
        r.avviso = AvvisoDelFallimento(ErroreMemoria, in.IndirizzoEmail);
    } catch (const std::exception&) {
        r.esito = EsitoSviluppo::Fallito;
        r.avviso = AvvisoDelFallimento(ErroreInterno, in.IndirizzoEmail);
    }
    if (r.esito != EsitoSviluppo::Fallito && interrotto) r.esito = EsitoSviluppo::Interrotto;
    if (r.esito == EsitoSviluppo::Fallito) r.ChiudiRicalcolo = true;

    // End of the run.
    if (in.ModoSoloCalcolo == 0)
        c.ColonneTotali = c.ColonneFinali >= 1 ? c.ColonneFinali : c.ColonneCondizionate;
    if (r.esito != EsitoSviluppo::Completato) {
        c = ContatoriSviluppo{};
        if (memoria.Allocata())
            std::fill(memoria.Riga(0), memoria.Riga(0) + memoria.Byte(), uint8_t{0});
        lavoro.Svuota();
        r.testiFinali = {{9, "0"}, {8, "0"}, {5, "0"}, {4, "0"}, {3, "0"}, {2, "0"}};
        r.TestoStato = "Colonne finali = 0";
        return r;
    }
    r.testiFinali = {{9, "0"}, {8, "0"}};
    r.testiFinali.push_back({4, Str(c.ColonneCondizionate)});
    r.testiFinali.push_back({3, Str(c.ColonneFinali)});
    r.TestoStato =
        "Colonne finali = " + Str(c.ColonneFinali > 0 ? c.ColonneFinali : c.ColonneCondizionate);
    if (c.ColonneFinali > 0) {
        r.ColonneNonRidotte = c.ColonneCondizionate;
        r.testiFinali.push_back({9, Str(r.ColonneNonRidotte)});
        r.testiFinali.push_back({8, TestoFattoreRiduzione(static_cast<float>(r.ColonneNonRidotte) /
                                                          static_cast<float>(c.ColonneFinali))});
    }
    r.ColonneDaPagare = c.ColonneFinali > 0 ? c.ColonneFinali : c.ColonneCondizionate;
    if (c.ColonneInMemoria == totale && r.OpzioneGaranzia == 1 && in.NumeriFissi == 0)
        r.TipoSistema = "Sistema Integrale";
    return r;
}

} // namespace numelio
