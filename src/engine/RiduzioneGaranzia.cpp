/*
 * Thins a set of six-number columns to fewer columns that cover enough of the rest, and puts the
 * kept ones back in the store. RiduciColonne builds one Riduzione and calls Esegui, which runs
 * Prepara, EseguiRiduzione and ConcludiRiduzione in that order and turns an exception from them
 * into an emptied system. Rows gather in gruppo_, winners move to the ring recenti_, and what the
 * ring evicts goes through bufferRidotte_ to zuv2.zuv. The count rappresentate_ decides the early
 * end. The run changes only copied counters, so AvvioRiduzione must come before it and
 * ApplicaRisultatoRiduzione after.
 */
#include "engine/RiduzioneGaranzia.h"

#include "common/Arrotondamenti.h"
#include "common/CartellaProgramma.h"
#include "common/Costo.h"
#include "common/FileTesto.h"
#include "common/FormatoNumeri.h"
#include "common/MemoriaColonne.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "engine/IndiceCopertura.h"
#include "engine/Motore.h"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

namespace numelio {

// 999 columns at 90 give 1000 / 100 x 90 = 900. At 100 the added 1 puts the target one above the
// column count, so a covered count that ends at the total does not trip the early exits.
int64_t ObiettivoDiCopertura(int64_t condizionate, float copertura) {
    const double obiettivo =
        static_cast<double>(condizionate + 1) / 100.0 * static_cast<double>(copertura);
    return static_cast<int64_t>(ArrotondaPari(obiettivo));
}

namespace {

// One bit per number: 1 2 3 4 5 6 gives 2+4+8+16+32+64 = 126. Numbers must be 1 to 63, or the
// shift leaves the 64 bits; a valid column therefore never has mask 0, which is free to mean an
// empty slot.
uint64_t Maschera(const uint8_t* n) {
    uint64_t m = 0;
    for (int k = 0; k < 6; ++k)
        m |= uint64_t{1} << n[k];
    return m;
}

// The mask serves comparisons, n serves output. punti is the number of batch rows this row covers,
// itself included; it may be too high after other rows have left, never too low.
struct Riga {
    uint64_t maschera = 0;
    int32_t punti = 0;
    uint8_t n[6] = {};
};

// An error inside the pass: the system is emptied as after a stop.
struct ErroreRiduzione : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Good for one run: the counters and the ring are not reset for a second one. The four constructor
// arguments are held by reference and must outlive Esegui. Both vectors are used from slot 1.
class Riduzione {
public:
    Riduzione(const IngressoRiduzione& in, MemoriaColonne& memoria, const std::atomic<bool>& stop,
              const AmbienteRiduzione& a)
        : in_(in), memoria_(memoria), stop_(stop), a_(a), soglia_(7 - in.OpzioneGaranzia),
          c_(in.contatori), gruppo_(RigheGruppo + 2), recenti_(PostiRecenti + 2),
          ridotte_(a.cartella->operator()("zuv/zuv2.zuv")) {}

    // The load step; returns what the state takes of it.
    FineRiduzione Esegui();

private:
    // A failure stops the run as a stop request does.
    bool Fermato() const { return fallita_ || stop_.load(); }
    // With OpzioneGaranzia 2 the threshold is 5, so 1 2 3 4 5 6 and 1 2 3 4 5 9 cover each other.
    // The relation is symmetric, and a column of six distinct numbers covers itself for thresholds
    // up to 6.
    bool Coperta(uint64_t a, uint64_t b) const { return std::popcount(a & b) >= soglia_; }
    int32_t Capacita() const { return std::min(in_.CapacitaColonne, memoria_.Capacita()); }

    void Prepara();
    void EseguiRiduzione();
    void Aggiungi(const uint8_t* n);
    bool PassoGruppo(int64_t posizione);
    void ContaCopertureGruppo(int64_t posizione);
    void ScegliColonneGruppo(int64_t posizione);
    int64_t SegnaMemoria(const Riga& scelta, int64_t posizione);
    void ScaricaColonnaRecente();
    void ConcludiRiduzione();
    void CaricaColonneTenute();
    void SvuotaSistema();
    void AggiornaAvanzamentoRid();
    void MostraConteggi();
    void ErroreScrittura(const std::string& messaggio);
    bool LeggiColonnaLavoro(uint8_t n[6]);

    const IngressoRiduzione& in_;
    MemoriaColonne& memoria_;
    const std::atomic<bool>& stop_;
    const AmbienteRiduzione& a_;
    const int soglia_;
    ContatoriRiduzione c_; // the system's counters as the run leaves them
    bool fallita_ = false;
    bool chiudiRicalcolo_ = false;
    bool svuotato_ = false;
    // Stays empty when no bar width was computed; the state then keeps its own value.
    std::optional<int64_t> avanzamento_;

    std::vector<Riga> gruppo_;
    int32_t colonneGruppo_ = 0;
    std::vector<Riga> recenti_; // slots 1..10000; an empty slot has maschera 0
    int64_t posizioneRecenti_ = 0;
    bool recentiPiene_ = false;
    // Counts a column once, when it leaves the batch, is marked in the store or is turned away
    // while reading the file. Kept columns are included.
    int64_t rappresentate_ = 0;
    int64_t obiettivo_ = 0;
    // Index of the last store row still in play; SegnaMemoria does nothing for positions beyond
    // it.
    int64_t daMemoria_ = 0;
    bool lavoroAperto_ = false;
    std::optional<LettoreTesto> lavoro_;
    FileAtomico ridotte_;
    ScrittoreTesto bufferRidotte_;
    bool scritturaFallita_ = false;
    IndiceCopertura indice_;
    // Fixed in Prepara. Reading and marking must use the same scheme: the plain scan marks a row
    // by zeroing its first number, while the other path asks the index.
    bool conIndice_ = false;
};

void Riduzione::ErroreScrittura(const std::string& messaggio) {
    fallita_ = true;
    // A full disk ends an immediate-recalculation loop too: restarting would only fail again.
    chiudiRicalcolo_ = true;
    if (scritturaFallita_) return; // told once
    scritturaFallita_ = true;
    if (a_.messaggi == nullptr) return;
    // The branch rests on the message's wording, so changing that text where it is produced would
    // send a full disk to the other notice.
    if (messaggio.find("Spazio sul disco esaurito") != std::string::npos) {
        a_.messaggi->Avviso(
            113, "Disco pieno:", {"", "", "Spazio sul disco esaurito elaborazione interrotta", ""});
    } else {
        a_.messaggi->Avviso(
            113, "Errore:",
            {"Errore  imprevisto  N° = " + messaggio, "Mandare un E-Mail a  " + in_.IndirizzoEmail,
             "con il numero dell'errore e Il nome", "della finestra dove si e verificato grazie."});
    }
}

// The pre-increment fills the batch from slot 1. Callers run PassoGruppo as soon as 2,000 rows are
// in.
void Riduzione::Aggiungi(const uint8_t* n) {
    Riga& r = gruppo_[static_cast<size_t>(++colonneGruppo_)];
    std::copy(n, n + 6, r.n);
    r.maschera = Maschera(n);
    r.punti = 0;
}

// End of file is accepted only before a column's first number; a column cut short, or a number
// outside 1 to 63, throws and ends the run in Esegui's catch.
bool Riduzione::LeggiColonnaLavoro(uint8_t n[6]) {
    if (lavoro_->FineFile()) return false;
    for (int k = 0; k < 6; ++k) {
        int64_t v = 0;
        if (!lavoro_->LeggiIntero(v))
            throw ErroreRiduzione("colonna incompleta nel file di lavoro");
        if (v < 1 || v > 63) throw ErroreRiduzione("numero non valido nel file di lavoro");
        n[k] = static_cast<uint8_t>(v);
    }
    return true;
}

void Riduzione::EseguiRiduzione() {
    colonneGruppo_ = 0;
    // Store phase.
    const int64_t righe = daMemoria_;
    for (int64_t i = 1; i <= righe; ++i) {
        uint8_t* riga = memoria_.Riga(static_cast<int32_t>(i));
        // A row skipped here was already counted in rappresentate_ when SegnaMemoria marked it.
        if (conIndice_ ? !indice_.Prendi(riga) : riga[0] == 0) continue;
        Aggiungi(riga);
        // Rows up to i are in the batch or gone, so marking starts at i + 1; starting earlier
        // would count batch rows twice.
        if (colonneGruppo_ >= RigheGruppo && PassoGruppo(i + 1)) return;
    }
    // File phase.
    if (lavoroAperto_) {
        uint8_t n[6];
        while (true) {
            if (!LeggiColonnaLavoro(n)) {
                lavoroAperto_ = false;
                break;
            }
            const uint64_t m = Maschera(n);
            const int64_t posti = posizioneRecenti_;
            bool coperta = false;
            for (int64_t p = 1; p <= posti && !coperta; ++p)
                coperta = Coperta(recenti_[static_cast<size_t>(p)].maschera, m);
            if (coperta) {
                ++rappresentate_;
                continue;
            }
            Aggiungi(n);
            // A position past the last store row makes SegnaMemoria return 0, as the store has
            // been read to its end.
            if (colonneGruppo_ >= RigheGruppo && PassoGruppo(daMemoria_ + 2)) return;
        }
        // Columns turned away in the loop raise the count without a test there, so the target is
        // checked again before the last batch.
        if (rappresentate_ >= obiettivo_) return;
        MostraConteggi();
    }
    // Last batch.
    daMemoria_ = 0;
    // With daMemoria_ at 0 and the file finished, no more rows are expected: selection goes on
    // below 1,000 rows, until the batch is empty or the target is met.
    if (colonneGruppo_ > 0) ContaCopertureGruppo(1);
}

// True ends EseguiRiduzione for a reached target and for a stop alike; ConcludiRiduzione tells
// them apart through Fermato.
bool Riduzione::PassoGruppo(int64_t posizione) {
    ContaCopertureGruppo(posizione);
    if (rappresentate_ >= obiettivo_) return true;
    if (Fermato()) return true;
    MostraConteggi();
    AggiornaAvanzamentoRid();
    return false;
}

// Scores start at 1 for the row itself. Each pair is tested once and credited to both rows, so
// 2,000 rows take 1,999,000 tests. Rows left from an earlier step are scored anew, since new rows
// have joined them.
void Riduzione::ContaCopertureGruppo(int64_t posizione) {
    const int32_t g = colonneGruppo_;
    for (int32_t r = 1; r <= g; ++r)
        gruppo_[static_cast<size_t>(r)].punti = 1;
    int contatore = 0;
    for (int32_t i = 1; i <= g; ++i) {
        Riga& ri = gruppo_[static_cast<size_t>(i)];
        const uint64_t mi = ri.maschera;
        for (int32_t j = i + 1; j <= g; ++j) {
            Riga& rj = gruppo_[static_cast<size_t>(j)];
            if (Coperta(mi, rj.maschera)) {
                ++rj.punti;
                ++ri.punti;
            }
        }
        // Reading the stop flag about every 200 rows keeps a large batch interruptible; on a stop
        // no column is chosen.
        if (++contatore > 200) {
            contatore = 0;
            if (Fermato()) return;
        }
    }
    ScegliColonneGruppo(posizione);
}

// Rows only leave during selection, so an old score is an upper bound. If the top row has 40 but
// recounts to 25, 25 is stored and the search repeats; a top score that survives its recount is
// the true maximum. On a tie the lower slot wins.
void Riduzione::ScegliColonneGruppo(int64_t posizione) {
    while (true) {
        int32_t migliore = 0;
        int32_t punti = 0;
        for (int32_t r = 1; r <= colonneGruppo_; ++r)
            if (gruppo_[static_cast<size_t>(r)].punti > punti) {
                punti = gruppo_[static_cast<size_t>(r)].punti;
                migliore = r;
            }
        if (punti == 0) return;
        // A copy, because the removal below overwrites batch slots, this one included.
        const Riga scelta = gruppo_[static_cast<size_t>(migliore)];
        int32_t conta = 0;
        for (int32_t r = 1; r <= colonneGruppo_; ++r)
            if (Coperta(scelta.maschera, gruppo_[static_cast<size_t>(r)].maschera)) ++conta;
        if (conta < scelta.punti) {
            gruppo_[static_cast<size_t>(migliore)].punti = conta;
            continue;
        }

        ++c_.ColonneFinali;
        if (++posizioneRecenti_ > PostiRecenti) {
            posizioneRecenti_ = 1;
            recentiPiene_ = true;
        }
        // From the 10,001st kept column on, the slot about to be reused holds an older column,
        // which must be written out before it is overwritten.
        if (recentiPiene_) {
            ScaricaColonnaRecente();
            if (scritturaFallita_) return; // the run ends here, told once
        }
        recenti_[static_cast<size_t>(posizioneRecenti_)] = scelta;
        if (in_.OpzioniSviluppo > 0 && a_.contaDistribuzioni) {
            int32_t colonna[7] = {0};
            for (int k = 0; k < 6; ++k)
                colonna[k + 1] = scelta.n[k];
            a_.contaDistribuzioni(colonna);
        }

        const int32_t inizio = colonneGruppo_;
        int32_t r = 1;
        while (r <= inizio && r <= colonneGruppo_) {
            // The last row fills the gap and r stays put, so the moved row is tested too. The
            // chosen row drops out here as well, by covering itself.
            if (Coperta(scelta.maschera, gruppo_[static_cast<size_t>(r)].maschera)) {
                gruppo_[static_cast<size_t>(r)] = gruppo_[static_cast<size_t>(colonneGruppo_)];
                --colonneGruppo_;
                ++rappresentate_;
            } else {
                ++r;
            }
        }
        rappresentate_ += SegnaMemoria(scelta, posizione);

        if (rappresentate_ >= obiettivo_) return;
        // While more rows may come, selection stops at 1,000 left, so that the remainder competes
        // with fresh rows in the next step.
        const bool altreInArrivo = daMemoria_ > RigheGruppo || lavoroAperto_;
        if ((altreInArrivo && colonneGruppo_ <= RestoGruppo) || colonneGruppo_ <= 0) return;
    }
}

// Returns how many unread store rows the chosen column newly covers. In the plain scan a zero
// first number marks a row as gone, which cannot clash with a real number and keeps it from being
// counted twice.
int64_t Riduzione::SegnaMemoria(const Riga& scelta, int64_t posizione) {
    const int64_t ultima = daMemoria_;
    if (posizione > ultima) return 0;
    if (conIndice_) {
        int32_t colonna[6];
        for (int k = 0; k < 6; ++k)
            colonna[k] = scelta.n[k];
        return indice_.Segna(colonna, scelta.maschera, posizione, ultima, memoria_);
    }
    int64_t coperte = 0;
    for (int64_t k = posizione; k <= ultima; ++k) {
        uint8_t* riga = memoria_.Riga(static_cast<int32_t>(k));
        if (riga[0] != 0 && Coperta(scelta.maschera, Maschera(riga))) {
            riga[0] = 0;
            ++coperte;
        }
    }
    return coperte;
}

void Riduzione::ScaricaColonnaRecente() {
    const Riga& vecchia = recenti_[static_cast<size_t>(posizioneRecenti_)];
    for (int k = 0; k < 6; ++k)
        bufferRidotte_.Numero(vecchia.n[k]);
    bufferRidotte_.FineRiga();
    // Lines collect up to 1,048,576 before a write; ConcludiRiduzione writes the remainder.
    if (bufferRidotte_.Dimensione() >= (1u << 20)) {
        const Esito e = ridotte_.Scrivi(bufferRidotte_.Byte());
        bufferRidotte_.Svuota();
        if (!e) ErroreScrittura(e.messaggio);
    }
}

// The working file is rewritten here, so both callers close lavoro_ first.
void Riduzione::SvuotaSistema() {
    c_ = ContatoriRiduzione{};
    svuotato_ = true;
    const Esito e = ScriviFileAtomico((*a_.cartella)("zuv/zuv.zuv"), "");
    if (!e) ErroreScrittura(e.messaggio);
}

// With 10,250 kept columns, the 250 evicted ones come from zuv2.zuv and 10,000 from the ring. This
// overwrites the store, so it must follow the whole selection and the confirmation of zuv2.zuv.
void Riduzione::CaricaColonneTenute() {
    const int64_t finali = c_.ColonneFinali;
    const int64_t capacita = Capacita();
    ScrittoreTesto oltre; // the kept columns beyond the store's capacity
    int64_t riga = 0;
    auto metti = [&](const uint8_t* n) {
        ++riga;
        if (riga <= capacita) {
            std::copy(n, n + 6, memoria_.Riga(static_cast<int32_t>(riga)));
        } else {
            for (int k = 0; k < 6; ++k)
                oltre.Numero(n[k]);
            oltre.FineRiga();
        }
    };
    if (finali > PostiRecenti) {
        auto file = LettoreTesto::Apri((*a_.cartella)("zuv/zuv2.zuv"));
        if (!file) throw ErroreRiduzione("zuv2.zuv non leggibile");
        for (int64_t i = 0; i < finali - PostiRecenti; ++i) {
            uint8_t n[6];
            for (int k = 0; k < 6; ++k) {
                int64_t v = 0;
                if (!file->LeggiIntero(v) || v < 1 || v > 63)
                    throw ErroreRiduzione("zuv2.zuv incompleto");
                n[k] = static_cast<uint8_t>(v);
            }
            metti(n);
        }
    }
    for (int64_t p = 1; p <= PostiRecenti && riga < finali; ++p) {
        const Riga& posto = recenti_[static_cast<size_t>(p)];
        // Slots fill in order, so the first empty one ends a ring that never wrapped.
        if (posto.maschera == 0) break;
        metti(posto.n);
    }
    // Written even when nothing overflows, or the old conditioned columns would remain in the
    // file.
    const Esito e = ScriviFileAtomico((*a_.cartella)("zuv/zuv.zuv"), oltre.Byte());
    if (!e) {
        ErroreScrittura(e.messaggio);
        throw ErroreRiduzione(e.messaggio);
    }
    // With room for 1,000, 1,200 kept columns give 1,000 in memory and 1,200 in total. The
    // counters change only once the file is written.
    c_.ColonneInMemoria = std::min(finali, capacita);
    c_.ColonneTotali = finali;
}

// The order matters: close the reader, write the buffered lines, confirm zuv2.zuv, then test
// Fermato again, because each write can itself fail the run.
void Riduzione::ConcludiRiduzione() {
    lavoro_.reset();
    if (!bufferRidotte_.Byte().empty()) {
        const Esito e = ridotte_.Scrivi(bufferRidotte_.Byte());
        bufferRidotte_.Svuota();
        if (!e) ErroreScrittura(e.messaggio);
    }
    if (!Fermato()) {
        const Esito e = ridotte_.Conferma();
        if (!e) ErroreScrittura(e.messaggio);
    }
    if (Fermato()) {
        SvuotaSistema();
        return;
    }
    c_.ColonneNonRidotte = rappresentate_;
    CaricaColonneTenute();
}

void Riduzione::AggiornaAvanzamentoRid() {
    if (!a_.avanzamento) return;
    if (c_.ColonneCondizionate < 1 || rappresentate_ < 1) return;
    QuadroRiduzione q;
    q.condizionate = c_.ColonneCondizionate;
    q.ridotte = c_.ColonneFinali;
    q.eliminate = rappresentate_ - c_.ColonneFinali;
    // 500 covered of 2,000 on a full scale of 400 give a width of 100. A window without a scale
    // gets no bar.
    if (const auto scala = ScalaBarraDi(in_.FinestraCalcolo)) {
        const double piena = *scala;
        q.avanzamento = static_cast<int64_t>(
            ArrotondaPari(static_cast<double>(rappresentate_) /
                          static_cast<double>(c_.ColonneCondizionate) * piena));
        avanzamento_ = q.avanzamento;
    }
    a_.avanzamento(q);
}

void Riduzione::MostraConteggi() {
    if (!a_.avanzamento) return;
    // While it runs, "Col. condizionate" shows the columns covered so far.
    QuadroRiduzione q;
    q.ridotte = c_.ColonneFinali;
    q.condizionate = rappresentate_;
    a_.avanzamento(q);
}

void Riduzione::Prepara() {
    const Esito aperto = ridotte_.Apri();
    if (!aperto) throw ErroreRiduzione(aperto.messaggio);
    const int64_t inMemoria = std::min<int64_t>(c_.ColonneInMemoria, Capacita());
    // With 50,000 columns and 30,000 in memory, rows 1 to 30,000 come from the store and the
    // others from zuv.zuv.
    if (c_.ColonneCondizionate > inMemoria) {
        lavoro_ = LettoreTesto::Apri((*a_.cartella)("zuv/zuv.zuv"));
        if (!lavoro_) throw ErroreRiduzione("zuv.zuv non leggibile");
        daMemoria_ = inMemoria;
        lavoroAperto_ = true;
    } else {
        daMemoria_ = std::max<int64_t>(c_.ColonneCondizionate, 0);
    }
    c_.ColonneFinali = 0;
    obiettivo_ = ObiettivoDiCopertura(c_.ColonneCondizionate, in_.CoperturaSistema);
    // If the index is switched off or Costruisci returns false, the plain scan takes over.
    conIndice_ = a_.usaIndice && indice_.Costruisci(memoria_, daMemoria_, soglia_);
    if (!conIndice_) {
        // The plain marking zeroes a row's first number; a row that is not a column stops here.
        for (int64_t r = 1; r <= daMemoria_; ++r) {
            const uint8_t* riga = memoria_.Riga(static_cast<int32_t>(r));
            for (int k = 0; k < 6; ++k)
                if (riga[k] < 1 || riga[k] > 63) throw ErroreRiduzione("colonna non valida");
        }
    }
}

FineRiduzione Riduzione::Esegui() {
    try {
        Prepara();
        if (in_.FinestraCalcolo == 0 && a_.avanzamento) {
            QuadroRiduzione q;
            q.avanzamento = 30;
            a_.avanzamento(q);
        }
        EseguiRiduzione();
        ConcludiRiduzione();
    } catch (const std::exception& e) {
        // Half a reduction must never reach the store: empty the system as after a stop.
        fallita_ = true;
        lavoro_.reset();
        ridotte_.Abbandona();
        SvuotaSistema();
    }
    // After an emptied run the conditioned count is 0, so this call returns without reporting.
    AggiornaAvanzamentoRid();

    FineRiduzione fine;
    fine.interrotta = Fermato();
    fine.svuotato = svuotato_;
    fine.ChiudiRicalcolo = chiudiRicalcolo_;
    fine.contatori = c_;
    fine.eliminate = rappresentate_ - c_.ColonneFinali;
    fine.AvanzamentoCalcolo = avanzamento_;
    return fine;
}

} // namespace

// The old stop request is cleared before the run starts, or the run would end at once.
// ColonneFinali is zeroed before it is copied, so the snapshot starts from 0.
IngressoRiduzione AvvioRiduzione(StatoProgramma& s) {
    s.InterrompiCalcolo = false;
    s.ColonneFinali = 0;
    IngressoRiduzione in;
    in.contatori.ColonneCondizionate = s.ColonneCondizionate;
    in.contatori.ColonneInMemoria = s.ColonneInMemoria;
    in.contatori.ColonneTotali = s.ColonneTotali;
    in.contatori.ColonneFinali = s.ColonneFinali;
    in.contatori.ColonneNonRidotte = s.ColonneNonRidotte;
    in.OpzioneGaranzia = s.OpzioneGaranzia;
    in.CoperturaSistema = s.CoperturaSistema;
    in.CapacitaColonne = s.CapacitaColonne;
    in.FinestraCalcolo = s.FinestraCalcolo;
    in.OpzioniSviluppo = OpzioniDelCalcolo(s);
    in.IndirizzoEmail = s.IndirizzoEmail;
    return in;
}

FineRiduzione RiduciColonne(const IngressoRiduzione& ingresso, MemoriaColonne& memoria,
                            const std::atomic<bool>& stop, const AmbienteRiduzione& ambiente) {
    Riduzione riduzione(ingresso, memoria, stop, ambiente);
    return riduzione.Esegui();
}

// The counters are copied first because the cost is worked out from the state afterwards. An
// interrupted run shows zeros whatever fine.eliminate holds.
RisultatoRiduzione ApplicaRisultatoRiduzione(StatoProgramma& s, const FineRiduzione& fine) {
    const ContatoriRiduzione& c = fine.contatori;
    s.ColonneCondizionate = c.ColonneCondizionate;
    s.ColonneInMemoria = c.ColonneInMemoria;
    s.ColonneTotali = c.ColonneTotali;
    s.ColonneFinali = c.ColonneFinali;
    s.ColonneNonRidotte = c.ColonneNonRidotte;
    if (fine.AvanzamentoCalcolo) s.AvanzamentoCalcolo = *fine.AvanzamentoCalcolo;
    if (fine.ChiudiRicalcolo) s.RichiestaChiusura = 200;

    RisultatoRiduzione esito;
    if (fine.interrotta) {
        // A failure ends the development as a stop does.
        s.InterrompiCalcolo = true;
        esito.interrotta = true;
        esito.ridotte = esito.condizionate = esito.eliminate = "0";
        esito.rappresentate = esito.fattore = "0";
        CostoDelSistema(s);
        esito.costo = s.TestoCosto;
        esito.pannello = "Colonne finali = 0";
        return esito;
    }
    esito.condizionate = Str(c.ColonneCondizionate);
    esito.ridotte = Str(c.ColonneFinali);
    esito.eliminate = Str(fine.eliminate);
    esito.rappresentate = Str(c.ColonneNonRidotte);
    // 900 covered by 40 kept gives 22.5; with none kept the text stays empty and no division by
    // zero occurs.
    if (c.ColonneFinali > 0)
        esito.fattore = TestoFattoreRiduzione(static_cast<float>(c.ColonneNonRidotte) /
                                              static_cast<float>(c.ColonneFinali));
    // With no kept column, the panel and the cost fall back to the conditioned count.
    const int64_t n = c.ColonneFinali >= 1 ? c.ColonneFinali : c.ColonneCondizionate;
    esito.pannello = "Colonne finali = " + Str(n);
    CalcolaCosto(s, n);
    esito.costo = s.TestoCosto;
    return esito;
}

// The state's own InterrompiCalcolo is passed by reference, so setting it from another thread
// stops the run.
RisultatoRiduzione SwiluppoRid(StatoProgramma& stato, const AmbienteRiduzione& ambiente) {
    const IngressoRiduzione ingresso = AvvioRiduzione(stato);
    return ApplicaRisultatoRiduzione(
        stato, RiduciColonne(ingresso, stato.Memoria, stato.InterrompiCalcolo, ambiente));
}

} // namespace numelio
