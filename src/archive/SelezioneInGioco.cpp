/*
 * Chooses which draws of the archive are in play and writes them to their file. The search
 * settings go through Selezione, a personal archive through ApriArchivioPersonale, and both end in
 * ScriviInGioco, which also sets EstrazioniInGioco. The two Conferma functions then run
 * ChiusuraRicerca, which falls back to the whole archive when nothing is in play, and rebuild the
 * delay tables last, so that these describe the final file.
 */
#include "archive/SelezioneInGioco.h"

#include "archive/ArchivioPersonale.h"
#include "archive/FileArchivio.h"
#include "archive/Ritardi.h"
#include "common/FileTesto.h"
#include "common/StatoProgramma.h"

#include <chrono>

namespace numelio {

ImpostazioniRicerca ImpostazioniPredefinite(int64_t NumeroEstrazioniArchivio) {
    ImpostazioniRicerca imp;
    imp.mesi.fill(1);
    imp.ordinali.fill(1);
    imp.giorni.fill(1);
    // The boxes are indexed by month, place and weekday number from 1; slot 0 belongs to none of
    // them.
    imp.mesi[0] = imp.ordinali[0] = imp.giorni[0] = 0;
    imp.fine = NumeroEstrazioniArchivio;
    return imp;
}

// Reading stops at the first missing or invalid value: what was read before it is kept and the
// rest stays at the defaults. A 3 as the fifth value keeps months 1 to 4 from the file and leaves
// everything after them at its default.
ImpostazioniRicerca CaricaRicerca(const CartellaProgramma& cartella,
                                  int64_t NumeroEstrazioniArchivio) {
    ImpostazioniRicerca imp = ImpostazioniPredefinite(NumeroEstrazioniArchivio);
    auto f = LettoreTesto::Apri(cartella(FileImpostazioniRicerca));
    if (!f) return imp;
    int64_t v = 0;
    auto casella = [&](int32_t& c) {
        // Values 0 to 2 are accepted, but Selezione tests only for 0, so 1 and 2 both let a draw
        // through.
        if (!f->LeggiIntero(v) || v < 0 || v > 2) return false;
        c = static_cast<int32_t>(v);
        return true;
    };
    for (size_t i = 1; i <= 12; ++i)
        if (!casella(imp.mesi[i])) return imp;
    for (size_t i = 1; i <= 14; ++i)
        if (!casella(imp.ordinali[i])) return imp;
    for (size_t i = 1; i <= 7; ++i)
        if (!casella(imp.giorni[i])) return imp;
    int64_t tutti = 0, selezione = 0;
    if (!f->LeggiIntero(tutti) || !f->LeggiIntero(selezione)) return imp;
    // Makes the two options exclusive: exactly one ends as -1 and the other as 0. With both set in
    // the file selezione wins; with neither set tutti is taken.
    if (tutti == 0 && selezione == 0) {
        imp.tutti = -1;
        imp.selezione = 0;
    } else {
        imp.selezione = selezione != 0 ? -1 : 0;
        imp.tutti = selezione != 0 ? 0 : -1;
    }
    int64_t inizio = 0, fine = 0;
    if (!f->LeggiIntero(inizio) || inizio < 0 || inizio > NumeroEstrazioniArchivio) return imp;
    imp.inizio = inizio;
    if (!f->LeggiIntero(fine) || fine < 0) return imp;
    // An end saved with a longer archive is cut to the present one: 4800 becomes 4790 when there
    // are 4,790 draws.
    imp.fine = std::min(fine, NumeroEstrazioniArchivio);
    return imp;
}

// The order of the values is the file's only structure, so it must change together with
// CaricaRicerca.
Esito SalvaRicerca(const CartellaProgramma& cartella, const ImpostazioniRicerca& imp) {
    ScrittoreTesto w;
    for (size_t i = 1; i <= 12; ++i)
        w.Numero(imp.mesi[i]).FineRiga();
    for (size_t i = 1; i <= 14; ++i)
        w.Numero(imp.ordinali[i]).FineRiga();
    for (size_t i = 1; i <= 7; ++i)
        w.Numero(imp.giorni[i]).FineRiga();
    w.Numero(imp.tutti).FineRiga();
    w.Numero(imp.selezione).FineRiga();
    w.Numero(imp.inizio).FineRiga();
    w.Numero(imp.fine).FineRiga();
    return ScriviFileAtomico(cartella(FileImpostazioniRicerca), w.Byte());
}

// Gives 1 for Monday to 7 for Sunday, and 0 for a date that does not exist; 16-06-2016 gives 4, a
// Thursday. AnalizzaRiga checks only the digits of a date, so impossible dates can arrive here.
int GiornoSettimana(int32_t giorno, int32_t mese, int32_t anno) {
    using namespace std::chrono;
    if (giorno < 1 || giorno > 31 || mese < 1 || mese > 12) return 0;
    const year_month_day d{year{anno}, month{static_cast<unsigned>(mese)},
                           day{static_cast<unsigned>(giorno)}};
    // Catches what the ranges above let through, such as 31-02, before the conversion to days.
    if (!d.ok()) return 0;
    return static_cast<int>(weekday{sys_days{d}}.iso_encoding());
}

// The range in imp counts draws from 1 with both ends included, while the result holds positions
// from 0. A start of 0 means the first draw; an end of 0 selects nothing.
std::vector<size_t> Selezione(const std::vector<Estrazione>& archivio,
                              const ImpostazioniRicerca& imp) {
    std::vector<size_t> scelte;
    const int64_t primo = std::max<int64_t>(imp.inizio, 1);
    const int64_t ultimo = std::min<int64_t>(imp.fine, static_cast<int64_t>(archivio.size()));
    int32_t ordinale = 0, mesePrima = -1;
    for (int64_t n = primo; n <= ultimo; ++n) {
        const auto& e = archivio[static_cast<size_t>(n - 1)];
        // The place in the month counts from the first draw of the range, before any filter.
        ordinale = e.mese == mesePrima ? ordinale + 1 : 1;
        mesePrima = e.mese;
        // Places above 14 have no box and pass, as do draws whose date gives no weekday or month
        // in the two tests that follow.
        if (ordinale <= 14 && imp.ordinali[static_cast<size_t>(ordinale)] == 0) continue;
        const int g = GiornoSettimana(e.giorno, e.mese, e.anno);
        if (g != 0 && imp.giorni[static_cast<size_t>(g)] == 0) continue;
        if (e.mese >= 1 && e.mese <= 12 && imp.mesi[static_cast<size_t>(e.mese)] == 0) continue;
        scelte.push_back(static_cast<size_t>(n - 1));
    }
    return scelte;
}

// The dates are those of the ends of the range, not of the first and last draws that pass the
// filters. The start date stays unset when the range is empty.
RiepilogoSelezione ContaSelezione(const std::vector<Estrazione>& archivio,
                                  const ImpostazioniRicerca& imp) {
    RiepilogoSelezione r;
    r.conteggio = static_cast<int64_t>(Selezione(archivio, imp).size());
    const int64_t primo = std::max<int64_t>(imp.inizio, 1);
    const auto quante = static_cast<int64_t>(archivio.size());
    if (primo <= imp.fine && primo <= quante)
        r.dataInizio = archivio[static_cast<size_t>(primo - 1)].Data();
    // An end of 0 shows the date of the first draw, although the count is then 0.
    const int64_t fine = imp.fine == 0 ? 1 : imp.fine;
    if (fine >= 1 && fine <= quante) r.dataFine = archivio[static_cast<size_t>(fine - 1)].Data();
    return r;
}

// Counts from the oldest draw and restarts at 1 whenever the year changes, so the archive must be
// in date order. With the years 2015, 2015, 2016 and n 3 the result is 2016 and 1; an n past the
// end means the last draw.
std::pair<std::string, int64_t> OrdinaleNellAnno(const std::vector<Estrazione>& archivio,
                                                 int64_t n) {
    n = std::min<int64_t>(n, static_cast<int64_t>(archivio.size()));
    if (n < 1) return {"", 0};
    int64_t ordinale = 0;
    int32_t annoPrima = -1;
    for (int64_t i = 0; i < n; ++i) {
        const int32_t anno = archivio[static_cast<size_t>(i)].anno;
        ordinale = anno == annoPrima ? ordinale + 1 : 1;
        annoPrima = anno;
    }
    return {std::to_string(annoPrima), ordinale};
}

namespace {

Esito ScriviInGioco(StatoProgramma& stato, const CartellaProgramma& cartella,
                    const std::vector<const Estrazione*>& righe) {
    std::string t;
    for (const auto* e : righe)
        t += e->riga.substr(0, 31) + "\r\n";
    Esito esito = ScriviFileAtomico(cartella(FileArchivioInGioco), t);
    // After a failed write the count comes from the file on disk, not from the list that was not
    // stored, because the delay window is cut by this count.
    stato.EstrazioniInGioco =
        esito
            ? static_cast<int64_t>(righe.size())
            : static_cast<int64_t>(EstrazioniDi(cartella, FileArchivioInGioco)->estrazioni.size());
    return esito;
}

} // namespace

Esito ScriviSelezione(StatoProgramma& stato, const CartellaProgramma& cartella,
                      const ImpostazioniRicerca& imp) {
    // The shared pointer must live until the write is done: righe points into its draws, and the
    // program's reader may drop its own reference meanwhile.
    const auto archivio = EstrazioniDi(cartella, FileArchivioVincenti);
    std::vector<const Estrazione*> righe;
    for (size_t i : Selezione(archivio->estrazioni, imp))
        righe.push_back(&archivio->estrazioni[i]);
    return ScriviInGioco(stato, cartella, righe);
}

Esito CopiaTutteLeEstrazioni(StatoProgramma& stato, const CartellaProgramma& cartella) {
    const auto archivio = EstrazioniDi(cartella, FileArchivioVincenti);
    std::vector<const Estrazione*> righe;
    for (const auto& e : archivio->estrazioni)
        righe.push_back(&e);
    return ScriviInGioco(stato, cartella, righe);
}

Esito ApplicaTuttiIConcorsi(StatoProgramma& stato, const CartellaProgramma& cartella,
                            const ImpostazioniRicerca& imp) {
    // Any value but 0 replaces the selection just written with the whole archive.
    if (imp.tutti == 0) return Esito::Ok();
    return CopiaTutteLeEstrazioni(stato, cartella);
}

Esito ApriArchivioPersonale(StatoProgramma& stato, const CartellaProgramma& cartella,
                            const std::string& nome, Messaggi& messaggi) {
    if (nome.empty()) return Esito::Ok();
    // The name is checked before it becomes part of a path.
    if (!NomePersonaleSicuro(nome)) return Esito::Errore("Nome di archivio non valido: " + nome);
    const auto personale = ArchiviInMemoria().Leggi(PercorsoArchivioPersonale(cartella, nome));
    std::vector<const Estrazione*> righe;
    for (const auto& e : personale->estrazioni) {
        // At most a million draws are taken, the first ones in the file.
        if (righe.size() == 1000000) break;
        righe.push_back(&e);
    }
    Esito esito = ScriviInGioco(stato, cartella, righe);
    messaggi.Avviso(113, "Archivio Cambiato:",
                    {"", "Archivio cambiato.", "da questo momento il programma usera ",
                     "questo archivio per fare Statistiche =  " + nome});
    return esito;
}

// The copy must come before CalcolaRitardi, which reads the draws in play from the file.
void ChiusuraRicerca(StatoProgramma& stato, const CartellaProgramma& cartella) {
    if (stato.EstrazioniInGioco == 0 || stato.ModoAvviso == SegnaleArchivioCambiato)
        CopiaTutteLeEstrazioni(stato, cartella);
    CalcolaRitardi(stato, cartella);
}

Esito ConfermaRicerca(StatoProgramma& stato, const CartellaProgramma& cartella,
                      const ImpostazioniRicerca& imp) {
    // A SegnaleArchivioCambiato left from before would make ChiusuraRicerca replace the new
    // selection with the whole archive.
    stato.ModoAvviso = 0;
    Esito esito = ScriviSelezione(stato, cartella, imp);
    // Each step runs even after a failure, and the first error is the one returned.
    if (Esito e = SalvaRicerca(cartella, imp); esito && !e) esito = e;
    if (Esito e = ApplicaTuttiIConcorsi(stato, cartella, imp); esito && !e) esito = e;
    ChiusuraRicerca(stato, cartella);
    CalcolaTabelleRitardi(stato, cartella);
    return esito;
}

// The closing steps run even for an empty or refused name; the tables are then rebuilt from the
// draws already in play.
Esito ConfermaArchivioPersonale(StatoProgramma& stato, const CartellaProgramma& cartella,
                                const std::string& nome, Messaggi& messaggi) {
    Esito esito = ApriArchivioPersonale(stato, cartella, nome, messaggi);
    ChiusuraRicerca(stato, cartella);
    CalcolaTabelleRitardi(stato, cartella);
    return esito;
}

} // namespace numelio
