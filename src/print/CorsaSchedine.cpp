/*
 * Turns the columns of a system into marked play slips, one page each. FotografiaSchedine first
 * copies what the run needs out of the program's state; DisegnaSchedine then works from that copy,
 * and for each slip has CompilaSchedina fill the marks and MarcaSchedina draw them. One generator
 * and one set of marks serve the whole run, the marks being cleared at every slip.
 * PreparaDocumento must have opened the document before the run, since the run itself only adds
 * pages. The remaining functions count slips and build labels and notices.
 */
#include "print/CorsaSchedine.h"

#include "common/Costo.h"
#include "common/FormatoNumeri.h"
#include "common/StatoProgramma.h"
#include "print/cPrinterPreview.h"

#include <algorithm>

namespace numelio {

ConteggioSchedine ContaSchedine(int64_t ColonneInMemoria, int32_t TipoSchedina,
                                int32_t& PannelliOrizzontali, int32_t& PannelliVerticali) {
    ConteggioSchedine c;
    c.NumeroColonne = ColonneInMemoria;
    // Both counts are references, so the caller's own variables are corrected too.
    if (PannelliVerticali == 0) PannelliVerticali = 1;
    if (PannelliOrizzontali == 0) PannelliOrizzontali = 1;
    if (TipoSchedina == 1) {
        const int64_t prodotto = int64_t{PannelliOrizzontali} * PannelliVerticali;
        // The product is taken in 64 bits so that it cannot overflow before the clamp; the lower
        // bound of 1 keeps the division below valid when a count is negative.
        c.ColonnePerSchedina = static_cast<int32_t>(std::clamp<int64_t>(prodotto, 1, 32767));
    } else {
        c.ColonnePerSchedina = 5;
    }
    // Rounds up: 11 columns at 5 a slip give 15 / 5 = 3 slips, 10 columns give 14 / 5 = 2.
    c.TotaleSchedine = (ColonneInMemoria + c.ColonnePerSchedina - 1) / c.ColonnePerSchedina;
    if (c.TotaleSchedine == 0) c.TotaleSchedine = 1;
    return c;
}

RigheAvviso AvvisoColonneInesistenti(const std::string& NomeSistema) {
    return {"Il sistema  ''" + NomeSistema + ".cna''", "Non e stato sviluppato!",
            "bisogna andare allo sviluppo", "prima di potere stampare le schedine:"};
}

RigheAvviso AvvisoTroppeSchedine(int64_t TotaleSchedine) {
    return {"", "Troppe schedine da stampare: " + Str(TotaleSchedine), "massimo schedine che",
            "si possono stampare: = 32750"};
}

int32_t ConcorsiAbbonamento(int32_t CodiceAbbonamento) {
    static constexpr int32_t Concorsi[] = {1, 2, 3, 4, 5, 6, 9, 12, 15};
    // Code 7 gives 9 contests; a code outside 1 to 9 is charged as a single contest.
    return CodiceAbbonamento >= 1 && CodiceAbbonamento <= 9 ? Concorsi[CodiceAbbonamento - 1] : 1;
}

std::string TestoEtichetta(const std::string& NomeSistema, int64_t schedina,
                           const std::string& TestoCosto) {
    return NomeSistema + " =" + TestoIntero(schedina) + "= €" + TestoCosto;
}

IngressoSchedine FotografiaSchedine(const StatoProgramma& s, const ImpostazioniCorsa& w,
                                    int32_t ColonnePerSchedina) {
    IngressoSchedine in;
    in.ColonneInMemoria = s.ColonneInMemoria;
    // These floors give a range that starts at 1 or later and holds at least one slip, and a
    // divisor-like count of at least one column a slip, whatever the window passed.
    in.ColonnePerSchedina = std::max(1, ColonnePerSchedina);
    in.PrimaSchedina = std::max<int64_t>(1, w.PrimaSchedina);
    in.UltimaSchedina = std::max(in.PrimaSchedina, w.UltimaSchedina);
    in.CodiceAbbonamento = w.CodiceAbbonamento;
    in.TipoSchedina = s.TipoSchedina;
    in.NumeroMassimo = s.NumeroMassimo;
    // The columns of the range alone.
    in.PrimaColonna = (in.PrimaSchedina - 1) * in.ColonnePerSchedina + 1;
    // Slips 3 to 4 at 5 columns each, with 17 columns in memory: the first column is 11, the last
    // min(20, 17) = 17, so 7 columns or 42 bytes are copied.
    const int64_t ultima = std::min(in.UltimaSchedina * in.ColonnePerSchedina, s.ColonneInMemoria);
    // If the range starts past the last column, or the store is not allocated, colonne stays empty
    // and CompilaSchedina marks no column.
    if (ultima >= in.PrimaColonna && s.Memoria.Allocata()) {
        const auto da = s.Memoria.Riga(static_cast<int32_t>(in.PrimaColonna));
        in.colonne.assign(da, da + (ultima - in.PrimaColonna + 1) * 6);
    }
    const bool italiana = s.TipoSchedina != 1;
    bool scelto = false;
    // One chosen number is enough; with none chosen the SuperStar draw is skipped even when the
    // game is played.
    for (int n = 1; n <= s.NumeroMassimo && n <= 90; ++n)
        scelto = scelto || s.NumeriSuperStar[n] == 1;
    // The universal slip has no SuperStar: neither its marks nor its cost.
    in.SuperStar = italiana && s.GiocaSuperStar == 2 && scelto;
    in.GiocaSuperStar = italiana ? s.GiocaSuperStar : 1;
    in.NumeriSuperStar = s.NumeriSuperStar;
    in.QuantiSuperStar = s.QuantiSuperStar;
    in.PrezzoColonna = s.PrezzoColonna;
    in.NomeSistema = s.NomeSistema;

    ArgomentiMarcatura& a = in.argomenti;
    a.StampaEtichetta = w.varie.ProgressivoSchedina;
    a.PassoVerticale = w.taratura.DistanzaNumeriVert;
    a.PassoOrizzontale = w.taratura.DistanzaNumeriOriz;
    a.PosizioneOrizzontale = w.taratura.PosizioneOrizzontale;
    a.PosizioneVerticale = w.taratura.PosizioneVerticale;
    a.EtichettaX = w.taratura.CommentoOriz;
    a.EtichettaY = w.taratura.CommentoVert;
    a.AltezzaCasella = w.taratura.AltezzaMarcatore;
    a.LarghezzaCasella = w.taratura.LarghezzaMarcatore;
    a.Inchiostro = w.varie.ConsumoInchiostro;
    in.X = s.CoordinateSchedinaX;
    in.Y = s.CoordinateSchedinaY;
    in.SpostaSchedina = s.SpostaSchedina;
    in.Forma = s.FormaPannello;
    // The null is the pointer to the panel shape. MarcaSchedina sets it from the input it
    // receives, so a copied or moved IngressoSchedine never points into another object.
    in.universale = {s.PannelliOrizzontali,
                     s.PannelliVerticali,
                     s.DistanzaOrizPannelli,
                     s.DistanzaVertPannelli,
                     nullptr,
                     s.ColonnePannello,
                     s.RighePannello};
    return in;
}

// Builds the marks of one slip from the copied columns, then its charge and label. Slips that play
// SuperStar advance the shared generator, so their numbers depend on how many such slips came
// before in the run.
Schedina CompilaSchedina(const IngressoSchedine& in, int64_t s, Casuale& caso,
                         SegniSchedina& segni) {
    // The marks are reused from slip to slip; without this the previous slip's numbers would show
    // again.
    segni.Svuota();
    segni(0, 0) = static_cast<uint8_t>(std::clamp(in.CodiceAbbonamento, 0, 255));
    // The draw leaves its numbers in slot 3, and they are moved to slot 6 at once. This has to
    // come before the columns are marked, because slot 3 then belongs to the third column.
    if (in.SuperStar) {
        ScegliSuperStar(in.NumeriSuperStar, in.QuantiSuperStar, in.NumeroMassimo, caso, segni);
        for (int n = 1; n <= in.NumeroMassimo && n <= 90; ++n) {
            segni(6, n) = segni(3, n);
            segni(3, n) = 0;
        }
    }
    Schedina sch;
    sch.numero = s;
    // Slot 0 holds the subscription code, so columns can use slots 1 to Slot - 1. A column beyond
    // them gets no marks but still counts in sch.colonne and in the cost.
    const int32_t posti = std::min(in.ColonnePerSchedina, SegniSchedina::Slot - 1);
    const int64_t prima = (s - 1) * in.ColonnePerSchedina + 1;
    for (int32_t k = 1; k <= in.ColonnePerSchedina; ++k) {
        const int64_t c = prima + k - 1;
        // With 17 columns at 5 a slip, slip 4 starts at column 16 and stops at k = 3 (column 18),
        // leaving sch.colonne at 2.
        if (c > in.ColonneInMemoria) {
            sch.ultimaColonna = true;
            break;
        }
        // Column numbers count over the whole system, while colonne starts at PrimaColonna; the
        // test below skips the marks of a column that was not copied.
        const int64_t i = c - in.PrimaColonna;
        if (k <= posti && i >= 0 && static_cast<size_t>(i * 6 + 6) <= in.colonne.size())
            for (int p = 0; p < 6; ++p) {
                const uint8_t n = in.colonne[static_cast<size_t>(i * 6 + p)];
                if (n <= 90) segni(k, n) = 1;
            }
        sch.colonne = k;
    }
    // Catches a last slip that is exactly full, where the loop never meets a missing column: with
    // 15 columns, slip 3 ends at 11 + 5 - 1 = 15. Without it the run would go on to an empty slip.
    if (prima + in.ColonnePerSchedina - 1 >= in.ColonneInMemoria) sch.ultimaColonna = true;
    // Five columns with code 9 (15 contests) are charged as 75.
    sch.addebitate = int64_t{sch.colonne} * ConcorsiAbbonamento(in.CodiceAbbonamento);
    sch.costo =
        TestoCostoDi(sch.addebitate, in.PrezzoColonna, in.GiocaSuperStar, in.QuantiSuperStar);
    sch.etichetta = TestoEtichetta(in.NomeSistema, s, sch.costo);
    return sch;
}

void MarcaSchedina(cPrinterPreview& motore, const IngressoSchedine& in, const SegniSchedina& segni,
                   const std::string& etichetta) {
    // Works on a copy because the marks and the label change with each slip while the input stays
    // constant; the pointers set here need to last only for this call.
    ArgomentiMarcatura a = in.argomenti;
    a.Segni = &segni;
    a.Etichetta = etichetta;
    if (in.TipoSchedina == 1) {
        SchedinaUniversale u = in.universale;
        u.Forma = &in.Forma;
        SegnaSchedinaUniversale(motore, a, u);
    } else {
        const SchedinaItaliana i{&in.X, &in.Y, in.NumeroMassimo, in.SpostaSchedina,
                                 in.GiocaSuperStar};
        SegnaSchedinaItaliana(motore, a, i);
    }
}

// Walks the range in order and leaves early on a stop request or when the columns run out;
// registrate counts the slips actually drawn, and fermata is set only by a stop.
EsitoSchedine DisegnaSchedine(const IngressoSchedine& in, cPrinterPreview& motore,
                              ControlloLavoro& controllo,
                              const std::function<void(int64_t)>& dopoSchedina) {
    EsitoSchedine e;
    // Created once per run, not per slip: seeding it inside the loop would give every slip the
    // same SuperStar draw.
    Casuale caso(in.Seme);
    SegniSchedina segni;
    const int64_t totale = in.UltimaSchedina - in.PrimaSchedina + 1;
    for (int64_t s = in.PrimaSchedina; s <= in.UltimaSchedina; ++s) {
        // A stop that came while the last slip was recorded: this slip is still drawn.
        const bool fermo = controllo.Fermato();
        if (s > in.PrimaSchedina) motore.NewPage();
        const Schedina sch = CompilaSchedina(in, s, caso, segni);
        MarcaSchedina(motore, in, segni, sch.etichetta);
        ++e.registrate;
        // Measured against the requested range, so a run that exhausts its columns early ends
        // below 1: 4 slips out of 10 finish at 0.4.
        controllo.Avanzamento(static_cast<double>(e.registrate) / static_cast<double>(totale));
        if (dopoSchedina) dopoSchedina(e.registrate);
        if (fermo) {
            e.fermata = true;
            break;
        }
        if (sch.ultimaColonna) break;
    }
    return e;
}

void PreparaDocumento(cPrinterPreview& motore, int16_t dimensioneFont) {
    motore.Orientation(1);
    motore.StartDoc();
    motore.ScaleMode(0, 0, 20000, 28700);
    motore.FontName("Courier New");
    motore.FontSize(dimensioneFont);
    motore.ForeColor(Nero);
    motore.backColor(Bianco);
    motore.FontItalic(false);
    motore.FontStrikethru(false);
    motore.LineStyle(0);
}

// Returns the title and lines of the first problem found, or nullopt when the marks can be placed.
// The checks go from the files to what depends on them, so a missing file is reported as such.
std::optional<std::pair<std::string, RigheAvviso>>
AvvisoTaraturaMancante(const StatoProgramma& s, const VerificaTaratura& v) {
    const std::string prima = "prima di stampare le schedine.";
    if (s.TipoSchedina == 1) {
        const std::string nome = s.NomeTaratura;
        if (v.lettura.riga1 < ValoriRiga1 || v.lettura.riga2 < 4)
            return std::pair{std::string("Taratura mancante:"),
                             RigheAvviso{"La taratura  ''" + nome + ".txx''",
                                         "manca o e incompleta:",
                                         "aprire 'Taratura Stampante' e salvarla", prima}};
        // Reached only with a complete calibration file: without rows or columns of the panel
        // there is no shape to place the marks on.
        if (s.RighePannello <= 0 || s.ColonnePannello <= 0)
            return std::pair{std::string("Taratura mancante:"),
                             RigheAvviso{"La taratura  ''" + nome + "''",
                                         "non ha la forma del pannello:",
                                         "aprire 'Taratura Stampante' e disegnarla", prima}};
        return std::nullopt;
    }
    if (!v.coordinateComplete)
        return std::pair{
            std::string("File manomesso o inesistente:"),
            RigheAvviso{"", "Le coordinate della schedina (vosk/stampaver.txt)",
                        "mancano o sono incomplete:", "le schedine non possono essere stampate."}};
    if (v.lettura.riga1 < ValoriRiga1 + 1)
        return std::pair{
            std::string("Taratura mancante:"),
            RigheAvviso{"", "La taratura della schedina (vosk/generic.txt)",
                        "manca o e incompleta:", "le schedine non possono essere stampate."}};
    return std::nullopt;
}

// The standard flag tells the caller which part is filled: testo when true, righe when false. A
// number without a case of its own gets the generic notice, which quotes it and asks for a report
// by e-mail.
MessaggioErrore MessaggioErroreStampante(int32_t numero, const std::string& email) {
    MessaggioErrore m;
    if (numero == 482 || numero == 484) {
        m.standard = true;
        m.titolo = " Errore dalla stampante:";
        m.testo = "     Esiste qualche problema che impedisce di eseguire la stampa.\n"
                  "     Causa e soluzione dell'errore:\n"
                  "\n"
                  "°  Non e stata istallata nessuna stampante nel pannello di controllo di "
                  "Windows.\n"
                  "            Aprire il pannello di controllo, fare doppio clic sull'icona "
                  "stampanti\n"
                  "            e scegliere il pulsante aggiungi per installare una stampante.\n"
                  "\n"
                  "°  La stampante non e in linea.\n"
                  "            Accendere la stampante.\n"
                  "\n"
                  "°  La stampante è inceppata oppure la carta e esaurita.\n"
                  "            Sbloccare la stampante o aggiungere la carta.";
    } else if (numero == 486) {
        m.standard = true;
        m.titolo = " Errore dalla stampante:";
        m.testo = "Impossibile stampare le schedine su questo tipo di stampante,\n"
                  "Per stampare le schedine è necessario che la stampante\n"
                  "in uso sia in grado di stampare elementi di grafica.";
    } else if (numero == 483) {
        m.titolo = "Errore dalla stampante:";
        m.righe = {"", "Il driver della stampante in uso non supportato dal programma.",
                   "Stampante dos non supportata.",
                   "Usare una stampante che usa la memoria di Windows"};
    } else if (numero == 53 || numero == 62) {
        m.titolo = "File manomesso o inesistente:";
        m.righe = {"", "", "Sistema inesistente o manomesso.", ""};
    } else {
        m.titolo = "Errore:";
        m.righe = {"Errore imprevisto  N° = " + Str(numero), "Mandare un E-Mail a " + email,
                   "con il numero dell'errore e il nome",
                   "della finestra dove si e verificato grazie."};
    }
    return m;
}

} // namespace numelio
