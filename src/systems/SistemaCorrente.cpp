/*
 * Writes the current system to disk, reads a saved one back into StatoProgramma and brings the
 * windows and notices in line with the outcome. A save builds the settings text in memory, gathers
 * it with the columns file when that is due, and commits both in one step. An opening reads into a
 * separate DatiSistema, checks the columns file, and only then replaces the current state;
 * ConcludiApertura must follow it to refresh the windows. When the columns do not match their
 * system, LeggiSistema asks the user and opens a second time with the recovery agreed. The working
 * columns file is shared by whichever system is current, so it has to be reloaded or emptied when
 * the system changes.
 */
#include "systems/SistemaCorrente.h"

#include "common/CartellaProgramma.h"
#include "common/SalvataggioInsieme.h"
#include "common/StatoProgramma.h"
#include "systems/AzzeraCondizioni.h"
#include "systems/DomandeSistema.h"
#include "systems/ElencoSistemi.h"
#include "systems/FinestreSistema.h"
#include "systems/LettoreControllato.h"

#include <algorithm>
#include <optional>
#include <system_error>

namespace numelio {

namespace fs = std::filesystem;

// Names are shown in lower case while saved files may bear capitals.
fs::path FileSistemaDi(const CartellaProgramma& c, const std::string& nome) {
    return c("zuv") / FileDelSistema(c, nome, ".sse");
}
fs::path FileColonneDi(const CartellaProgramma& c, const std::string& nome) {
    return c("zuv") / FileDelSistema(c, nome, ".cna");
}
// One working file serves the whole program folder: saving copies columns out of it and opening
// fills it again, whatever the system is called.
fs::path FileLavoroDi(const CartellaProgramma& c) {
    return c("zuv/zuv.zuv");
}
fs::path MarcatoreSistemaDi(const CartellaProgramma& c, const std::string& nome) {
    // Built from the settings file's path so that saving and opening arrive at the same marker.
    // Only the last extension is replaced: for "a.b.sse" the stem "a.b" is kept.
    fs::path p = FileSistemaDi(c, nome);
    return p.replace_extension(std::string(EstensioneMarcatore));
}

namespace {

// Progress of one of two passes over the same file, as a share of both.
class MetaAvanzamento : public AvanzamentoFile {
public:
    // inizio is 0 for the checking pass and 0.5 for the loading pass. A loading pass 60% done
    // reports 0.5 + 0.6 / 2 = 0.8, so the bar does not run back to zero between the two. A null
    // tutto is accepted and reports nothing.
    MetaAvanzamento(AvanzamentoFile* tutto, double inizio) : tutto_(tutto), inizio_(inizio) {}
    void Avanzamento(double frazione) override {
        if (tutto_) tutto_->Avanzamento(inizio_ + frazione / 2);
    }

private:
    AvanzamentoFile* tutto_;
    double inizio_;
};

// Copies the counts and development settings, which are applied in every mode and for every read
// phase that gets this far.
void ApplicaTestata(StatoProgramma& s, const DatiSistema& d) {
    s.GaranziaSistema = d.GaranziaSistema;
    s.NumColonneFiltro = d.NumColonneFiltro;
    s.OpzioneGaranzia = d.OpzioneGaranzia;
    s.QuoteSistema = d.QuoteSistema;
    s.ColonneFinali = d.ColonneFinali;
    s.ColonneCondizionate = d.ColonneCondizionate;
    // The columns in memory are capped by the store's capacity while ColonneTotali keeps the
    // file's figure: with room for 1000, a file stating 1500 gives 1000 in memory.
    s.ColonneInMemoria = std::min<int64_t>(d.ColonneInMemoria, s.CapacitaColonne);
    s.ColonneTotali = d.ColonneTotali;
    s.ModoOrtogonale = d.ModoOrtogonale;
    s.ColonneNonRidotte = d.ColonneNonRidotte;
    s.NumeriPronostico = d.NumeriPronostico;
}

// Called only when the settings file was read to its end; after a shorter read these fields would
// hold values the file never supplied.
void ApplicaCondizioni(StatoProgramma& s, const DatiSistema& d) {
    s.CoperturaSistema = d.CoperturaSistema;
    s.Condizioni = d.Condizioni;
    s.NumeriFiltro = d.NumeriFiltro;
    s.PuntiFiltro = d.PuntiFiltro;
    s.ConsecutiviFiltro = d.ConsecutiviFiltro;
    s.LivelliFiltro = d.LivelliFiltro;
    d.Quadri.CopiaIn(s);
    s.GiocaSuperStar = d.GiocaSuperStar;
    s.PuntiUgualiMin = d.PuntiUgualiMin;
    s.PuntiUgualiMax = d.PuntiUgualiMax;
    s.ConsecUgualiMin = d.ConsecUgualiMin;
    s.ConsecUgualiMax = d.ConsecUgualiMax;
    // The delays in force stay the archive's: the file's snapshot of them is not put back.
}

// Zeroes the four counts and empties the working file together, so that the previous system's
// columns cannot be taken for those of the system just opened.
void SenzaColonne(StatoProgramma& s, const CartellaProgramma& c) {
    s.ColonneInMemoria = s.ColonneTotali = s.ColonneFinali = s.ColonneCondizionate = 0;
    s.SistemaPresente = false;
    SvuotaFileLavoro(FileLavoroDi(c));
}

RigheAvviso AvvisoManomesso(const std::string& nome) {
    return {"Il sistema ( " + nome + ".cna ) Non esiste o e stato manomesso!",
            "Questo potrebbe succedere anche scaricando un aggiornamento",
            "del programma, Può darsi che nell'aggiornamento",
            "sia stata aggiunta qualche altra condizione."};
}

// Refuses the empty name, the two directory names, control characters and the characters Windows
// forbids in file names. Separators and the colon are among them, so a name cannot lead to another
// folder or drive. The bytes are read as unsigned because accented letters could otherwise be
// negative, fall below 32 and be refused.
bool NomeFileValido(const std::string& nome) {
    if (nome.empty() || nome == "." || nome == "..") return false;
    for (unsigned char ch : nome)
        if (ch < 32 || ch == '/' || ch == '\\' || ch == ':' || ch == '*' || ch == '?' ||
            ch == '"' || ch == '<' || ch == '>' || ch == '|')
            return false;
    return true;
}

} // namespace

// ---- saving ----

bool SalvaAncheColonne(const StatoProgramma& s, bool nuovoNome) {
    // Columns are written only when saving them is switched on and the copy on disk may differ:
    // they are flagged as present, the name is new, or the columns last saved or loaded belong to
    // another name. Reopening "X" and changing only a condition leaves NomeColonneSalvate equal to
    // "X", so the settings file alone is rewritten.
    return s.SalvaColonne == 1 &&
           (s.SistemaPresente || nuovoNome || s.NomeColonneSalvate != s.NomeSistema);
}

// The steps run from the cheapest to refuse to the costliest: name, settings text, columns,
// commit. The state's saved flags change only after the commit has succeeded.
RisultatoSalvataggio ScriviSistema(StatoProgramma& s, const CartellaProgramma& cartella,
                                   bool conColonne, AvanzamentoFile* avanzamento) {
    // Every failure goes through here, so the system stays marked as modified and the user is
    // still asked to save it. A cancel does not pass here and leaves that mark as it was.
    auto fallito = [&](std::string messaggio) {
        s.SistemaModificato = true;
        return RisultatoSalvataggio{EsitoSalvataggio::Errore, std::move(messaggio), false};
    };
    if (!NomeFileValido(s.NomeSistema))
        return fallito("Il nome ''" + s.NomeSistema + "'' non puo essere il nome di un file.");
    const auto dati = PrendiDatiSistema(s);
    ScrittoreTesto testo;
    // The text is composed before any file is opened, so a system that cannot be written as text
    // fails without touching the disk.
    if (Esito e = ScriviFileSistema(testo, *dati, s.NumeroMassimo, s.SalvaColonne == 1); !e)
        return fallito(e.messaggio);

    // Both files go under temporary names first and replace the old ones as one set (see
    // SalvataggioInsieme.h): a cancel, a failure or a kill leaves the old system or the new,
    // never the columns of one with the settings of the other.
    SalvataggioInsieme insieme(MarcatoreSistemaDi(cartella, s.NomeSistema));
    if (conColonne) {
        FileAtomico& cna = insieme.File(FileColonneDi(cartella, s.NomeSistema));
        if (Esito e = cna.Apri(); !e) return fallito(e.messaggio);
        // Raised again before each pass, so that a stop left over from an earlier one does not end
        // this one at its start.
        s.ProseguiCaricamento = true;
        s.FileInCorso = true;
        const RisultatoColonne r = ScriviFileColonne(s, FileLavoroDi(cartella), cna, avanzamento);
        s.FileInCorso = false;
        if (r.esito == EsitoColonne::Annullato) return {EsitoSalvataggio::Annullato, "", false};
        if (!r) return fallito(r.messaggio);
    }
    if (Esito e = insieme.Aggiungi(FileSistemaDi(cartella, s.NomeSistema), testo.Byte()); !e)
        return fallito(e.messaggio);
    if (Esito e = insieme.Conferma(); !e) return fallito(e.messaggio);
    // A settings-only save must not clear these marks, or columns not yet on disk would be taken
    // as saved and skipped by SalvaAncheColonne next time.
    if (conColonne) {
        s.ColonneNonSalvate = false;
        s.SistemaPresente = false;
        s.NomeColonneSalvate = s.NomeSistema;
    }
    s.SistemaModificato = false;
    return {EsitoSalvataggio::Salvato, "", conColonne};
}

void MostraEsitoSalvataggio(const RisultatoSalvataggio& r, const std::string& nome,
                            Messaggi& messaggi) {
    // Cancelled and refused saves stay silent here: the first was the user's choice, the second
    // has already shown its own notice.
    if (r.esito != EsitoSalvataggio::Errore) return;
    messaggi.Avviso(114, "Avviso:",
                    {"Impossibile salvare il sistema ( " + nome + ".cna ):", r.messaggio,
                     "Il sistema resta in memoria, modificato: i file salvati",
                     "prima non sono stati toccati."});
}

RisultatoSalvataggio SalvaSistema(StatoProgramma& s, const CartellaProgramma& cartella,
                                  Messaggi& messaggi, FinestreSistema& finestre, bool nuovoNome) {
    // The archive can be opened and edited like a system, but saving under its name is refused
    // before any file is prepared.
    if (s.NomeSistema == NomeArchivio) {
        messaggi.Avviso(114, "Avviso:",
                        {"Non e possibile salvare un sistema col nome ''archivio''",
                         "Cambiare nome a questo sistema.. grazie!!",
                         "L'archivio delle colonne vincenti, si puo caricare,",
                         "e modificarlo, ma si deve salvare con un nome diverso!"});
        return {EsitoSalvataggio::Rifiutato, "", false};
    }
    RisultatoSalvataggio r;
    if (SalvaAncheColonne(s, nuovoNome)) {
        // The callback fills r by reference, so it has to have run by the time SalvaInAvanzamento
        // returns; the result is read straight afterwards.
        finestre.SalvaInAvanzamento(s.NomeSistema, [&](AvanzamentoFile* avanzamento) {
            r = ScriviSistema(s, cartella, true, avanzamento);
        });
    } else {
        r = ScriviSistema(s, cartella, false);
    }
    MostraEsitoSalvataggio(r, s.NomeSistema, messaggi);
    return r;
}

// ---- opening ----

RisultatoApertura ApriSistema(StatoProgramma& s, const CartellaProgramma& cartella,
                              const std::string& nome, AvanzamentoFile* avanzamento,
                              RecuperoColonne recupero) {
    RisultatoApertura r;
    r.nome = nome;
    // Modes below 10 replace the whole system, columns included. From 10 up the columns file is
    // neither checked nor loaded and the conditions are not reset first. Mode 1 is the rework,
    // which also changes how the settings file is read.
    const uint8_t modo = s.ModoRielaborazione;
    const int32_t N = s.NumeroMassimo;
    // A save killed after its marker stood is put in place before the files are read.
    if (Esito e = CompletaSalvataggio(MarcatoreSistemaDi(cartella, nome), cartella.Radice()); !e) {
        r.esito = EsitoLettura::Guasto;
        r.dettaglio = e.messaggio;
        return r;
    }
    auto dati = std::make_unique<DatiSistema>();
    {
        auto lettore = LettoreTesto::Apri(FileSistemaDi(cartella, nome));
        if (!lettore) {
            r.esito = EsitoLettura::Guasto;
            r.dettaglio = "il file " + nome + ".sse non esiste";
            return r;
        }
        try {
            // The phase tells how far the file went, since a shorter file is accepted and only
            // partly applied below. Damage arrives as an exception instead and ends the opening.
            r.fase = LeggiFileSistema(*lettore, N, modo == 1, *dati);
        } catch (const ErroreLettura& e) {
            r.esito = EsitoLettura::Guasto;
            r.dettaglio = e.what();
            return r;
        }
    }
    // An empty settings file gives the name and reset conditions; the steps below, columns
    // included, are skipped.
    if (r.fase == FaseLettura::Vuoto) {
        s.NomeSistema = nome;
        AzzeraCondizioni(s);
        r.azzerato = true;
        return r;
    }
    DatiSistema& d = *dati;
    r.soloCalcoloSpento = d.GaranziaSistema != 6;
    // No filter column counts unless its rows were read.
    if (r.fase == FaseLettura::FinoAlPronostico || r.fase == FaseLettura::FinoAlTitolo)
        d.NumColonneFiltro = 0;

    const fs::path cna = FileColonneDi(cartella, nome);
    bool carica = modo < 10 && d.ColonneTotali > 0;
    bool recuperato = false;
    if (carica) {
        std::error_code ec;
        // With the error code overload a path that cannot be examined counts as missing instead of
        // throwing.
        if (!fs::exists(cna, ec)) {
            r.colonneMancanti = true;
            carica = false;
        } else {
            // The whole columns file is checked before the current system changes.
            s.ProseguiCaricamento = true;
            s.FileInCorso = true;
            MetaAvanzamento prima(avanzamento, 0);
            const RisultatoColonne v =
                VerificaFileColonne(cna, d.ColonneTotali, N, s.ProseguiCaricamento, &prima);
            s.FileInCorso = false;
            if (v.esito == EsitoColonne::Annullato) {
                r.esito = EsitoLettura::Annullato;
                return r;
            }
            // If the check fails but reports 800 columns, those 800 are offered; with none
            // counted, only the conditions are.
            const RecuperoColonne possibile =
                v.colonne > 0 ? RecuperoColonne::ColonneDelFile : RecuperoColonne::SenzaColonne;
            // The consent must match what the file offers now. A yes to recovering columns does
            // not cover opening without them if the file has changed since the question.
            if (!v && recupero != possibile) {
                r.esito = EsitoLettura::Guasto;
                r.dettaglio = v.messaggio;
                r.recuperabile = possibile;
                r.colonneNelFile = std::max<int64_t>(v.colonne, 0);
                return r;
            }
            if (!v) {
                recuperato = true;
                if (possibile == RecuperoColonne::ColonneDelFile) {
                    // The columns in the file's own order, all of them counted as developed.
                    d.ColonneTotali = d.ColonneFinali = d.ColonneInMemoria = v.colonne;
                    // The conditioned columns cannot outnumber those present: 900 stated against
                    // 800 found becomes 800.
                    d.ColonneCondizionate = std::min(d.ColonneCondizionate, v.colonne);
                } else {
                    carica = false; // asked and answered: no further notice
                }
            }
        }
    }

    // The file is sound: from here on it becomes the current system.
    s.NomeSistema = nome;
    // The reset comes before the copies, so that fields a partly read file does not supply keep
    // their reset values, not those of the previous system.
    if (modo < 10) {
        AzzeraCondizioni(s);
        r.azzerato = true;
    }
    ApplicaTestata(s, d);
    // These comparisons rely on FaseLettura listing its phases in reading order; a new phase has
    // to be placed accordingly.
    if (r.fase >= FaseLettura::FinoAlTitolo) s.TipoSistema = d.TipoSistema;
    if (r.fase >= FaseLettura::FinoAlFlag) s.CondizModificate = d.CondizModificate;
    // The counting values were cut off midway, so both tables are cleared, not left half filled.
    if (r.fase == FaseLettura::ConteggioInterrotto) {
        s.Condizioni.ValoriConteggio = {};
        s.Condizioni.LivelliConteggio = {};
    }
    if (r.fase == FaseLettura::Completo) ApplicaCondizioni(s, d);
    if (modo == 1 && r.fase == FaseLettura::FinoAlFlag) {
        // A rework re-tests the columns as they stand: the development settings go back to
        // their plain values.
        s.QuoteSistema = 1;
        s.OpzioneGaranzia = s.GaranziaSistema = s.ModoOrtogonale = 0;
        s.ColonneNonRidotte = 0;
        s.NumColonneFiltro = 0;
    }

    if (modo < 10) {
        if (carica) {
            MetaAvanzamento seconda(avanzamento, 0.5);
            // A load that fails or is stopped here does not undo the opening: the new name and
            // conditions stay, and colonneAnnullate records that the columns did not arrive.
            const RisultatoColonne c =
                CaricaColonne(s, cna, FileLavoroDi(cartella), d.ColonneInMemoria, &seconda);
            if (!c) {
                r.colonneAnnullate = true;
                r.dettaglio = c.messaggio;
            }
        } else {
            SenzaColonne(s, cartella);
            s.SistemaSviluppato = true;
        }
    }
    // After a recovery or an incomplete load the name is left empty. It then differs from any name
    // that can be saved, so SalvaAncheColonne writes the columns next time if saving them is on.
    if (modo < 10)
        s.NomeColonneSalvate = r.colonneAnnullate || recuperato ? std::string() : s.NomeSistema;
    if (recuperato) s.SistemaModificato = true;
    // Values other than 0 and 1 are folded into 2, so a stray 7 from a file becomes 2.
    if (s.GiocaSuperStar != 0 && s.GiocaSuperStar != 1) s.GiocaSuperStar = 2;
    return r;
}

RisultatoApertura ApriSistema(StatoProgramma& s, const CartellaProgramma& cartella,
                              AvanzamentoFile* avanzamento, RecuperoColonne recupero) {
    // A copy, so that the argument does not alias s.NomeSistema, which the other overload assigns.
    const std::string nome = s.NomeSistema;
    return ApriSistema(s, cartella, nome, avanzamento, recupero);
}

RecuperoColonne ChiediRecupero(const RisultatoApertura& r, Messaggi& messaggi) {
    if (r.esito != EsitoLettura::Guasto || r.recuperabile == RecuperoColonne::Nessuno)
        return RecuperoColonne::Nessuno;
    const std::string domanda =
        r.recuperabile == RecuperoColonne::ColonneDelFile
            ? "Aprire il sistema con le " + std::to_string(r.colonneNelFile) + " colonne del file?"
            : "Aprire il sistema con le sue condizioni, senza colonne?";
    const int risposta = messaggi.Avviso(
        105, "Avviso:",
        {"Le colonne del sistema ( " + r.nome + ".cna ) non corrispondono al sistema:",
         r.dettaglio, domanda, "Il sistema aperto cosi andra salvato di nuovo."});
    // Only the last digit of the answer counts: 1 or 11 accepts, 2 or 12 declines. Whatever is not
    // a yes leaves the system unopened.
    return risposta % 10 == 1 ? r.recuperabile : RecuperoColonne::Nessuno;
}

// Expects the state just as ApriSistema left it, with the same ModoRielaborazione. A fault shows a
// notice and a cancel shows nothing; neither repaints, since the current system has not changed.
void ConcludiApertura(StatoProgramma& s, const RisultatoApertura& r, Messaggi& messaggi,
                      FinestreSistema& finestre) {
    if (r.esito == EsitoLettura::Guasto) {
        messaggi.Avviso(114, "Avviso:", AvvisoManomesso(r.nome.empty() ? s.NomeSistema : r.nome));
        return;
    }
    if (r.esito == EsitoLettura::Annullato) return;
    if (r.fase == FaseLettura::Vuoto) {
        finestre.AggiornaPronostico();
        finestre.CondizioniAzzerate();
        finestre.AggiornaGrigliaCondizioni();
        return;
    }
    const uint8_t modo = s.ModoRielaborazione;
    // Switched off first and back on only when a column is in memory, so the commands of the
    // previous system do not linger.
    finestre.ComandiColonne(false);
    if (r.azzerato) finestre.CondizioniAzzerate();
    if (r.soloCalcoloSpento) finestre.SoloCalcolo(false);
    finestre.AggiornaGrigliaCondizioni();
    if (modo < 10) {
        finestre.AggiornaPronostico();
        if (s.ColonneInMemoria >= 1) finestre.ComandiColonne(true);
    }
    finestre.EvidenziaGaranzia(s.GaranziaSistema != 6 && s.GaranziaSistema != 0);
    if (r.colonneMancanti)
        messaggi.Avviso(114, "Avviso:",
                        {"Il file delle colonne ( " + s.NomeSistema + ".cna ) non esiste:",
                         "il sistema e stato aperto con le sue condizioni,", "ma senza colonne.",
                         ""});
}

RisultatoApertura LeggiSistema(StatoProgramma& s, const CartellaProgramma& cartella,
                               Messaggi& messaggi, FinestreSistema& finestre,
                               AvanzamentoFile* avanzamento) {
    // The first attempt carries no consent, so a mismatch comes back as an offer and the state is
    // still the old one while the user decides.
    RisultatoApertura r = ApriSistema(s, cartella, avanzamento);
    if (r.recuperabile != RecuperoColonne::Nessuno) {
        const RecuperoColonne scelto = ChiediRecupero(r, messaggi);
        if (scelto == RecuperoColonne::Nessuno) {
            // Declined after reading why: nothing changes, nothing more to say.
            r.esito = EsitoLettura::Annullato;
            return r;
        }
        // The files are read and checked again from the start, because the first attempt kept none
        // of its data.
        r = ApriSistema(s, cartella, r.nome, avanzamento, scelto);
    }
    ConcludiApertura(s, r, messaggi, finestre);
    return r;
}

// ---- the questions and the menu commands ----

// The questions are the main window's own; the system files supply the saver, with the
// repaints of the windows that show the system.

void ChiediSalvaSistema(StatoProgramma& s, const CartellaProgramma& cartella, Messaggi& messaggi,
                        FinestreSistema& finestre, int& ChiusuraAnnullata) {
    // The saver captures its arguments by reference, so it may be called only while this function
    // is running.
    numelio::ChiediSalvaSistema(
        s, messaggi,
        [&] { return static_cast<bool>(SalvaSistema(s, cartella, messaggi, finestre)); },
        ChiusuraAnnullata);
}

void SalvareIlFile(StatoProgramma& s, const CartellaProgramma& cartella, Messaggi& messaggi,
                   FinestreSistema& finestre, int& DevoChiudere) {
    numelio::SalvareIlFile(
        s, cartella, messaggi,
        [&] { return static_cast<bool>(SalvaSistema(s, cartella, messaggi, finestre)); },
        DevoChiudere);
}

void AzzeraColonne(StatoProgramma& s, FinestreSistema& finestre) {
    // The state is cleared before the windows are told, so a repaint they trigger already sees no
    // columns.
    AzzeraColonne(s);
    finestre.ColonneAzzerate();
    finestre.ComandiColonne(false);
}

} // namespace numelio
