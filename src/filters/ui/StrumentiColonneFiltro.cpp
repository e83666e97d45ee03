/*
 * Gathers the steps that the filter-column windows share: building the list view, the number board
 * and the buttons, moving and writing in the list, reading the draws, and running the dialogs that
 * import, review, change or save. The functions keep no state of their own; editor, list and
 * program state come from the caller, and the dialogs opened here work directly on the caller's
 * ElencoFiltri. Some connections keep references after the function has returned, so the editor,
 * the state and the folder must outlive the widgets created. Where a dialog needs a Messaggi and
 * the caller has none, a silent one takes its place.
 */
#include "filters/ui/StrumentiColonneFiltro.h"

#include "archive/FileArchivio.h"
#include "common/CartellaProgramma.h"
#include "common/FormatoNumeri.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "filters/SegnaNumeri.h"
#include "filters/ui/ColFilUscite.h"
#include "filters/ui/ColonneFiltroIntervallo.h"
#include "filters/ui/ColonneFiltroMatr.h"
#include "filters/ui/GestioneColFiltro.h"
#include "filters/ui/ModelloElencoFiltri.h"
#include "shell/ui/DialoghiFile.h"
#include "shell/ui/ServiziFinestre.h"
#include "shell/ui/TabelloneNumeri.h"
#include "systems/ElencoSistemi.h"
#include "systems/ui/GestioneSalva.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

namespace numelio {

namespace {

const QColor Ciano(0, 255, 255);

} // namespace

QTableView* CreaVistaElenco(ModelloElencoFiltri* modello, std::initializer_list<int> larghezze,
                            QSize minima, QWidget* genitore, QObject* filtroEventi) {
    auto* v = new QTableView(genitore);
    v->setObjectName("MSFGrande");
    v->setModel(modello);
    v->verticalHeader()->hide();
    v->setWordWrap(true);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // RigheDaEliminare reduces the selection to a first and a last row, so a selection with gaps
    // would include rows that were not picked.
    v->setSelectionMode(QAbstractItemView::ContiguousSelection);
    v->setSelectionBehavior(QAbstractItemView::SelectItems);
    v->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    int c = 0;
    // Widths go to the columns in order from 0; columns beyond the list keep Qt's default width.
    for (int l : larghezze)
        v->setColumnWidth(c++, l);
    v->setMinimumSize(minima);
    // The palette is copied, changed and set back, because palette() gives only read access.
    QPalette p = v->palette();
    p.setColor(QPalette::Highlight, Ciano);
    p.setColor(QPalette::HighlightedText, Qt::black);
    v->setPalette(p);
    v->installEventFilter(filtroEventi);
    modello->ImpostaVista(v);
    return v;
}

// The board holds no marks itself: its colours are read from the editor's working row at each
// request, and its signals change that same row. `scrivi` is called with false during a drag and
// with true once an edit is complete.
TabelloneNumeri* CreaTabelloneFiltro(EditoreFiltri& editore, const StatoProgramma& stato,
                                     QWidget* genitore, std::function<void(bool)> scrivi) {
    auto* t = new TabelloneNumeri(
        [&editore, &stato](int n) {
            // A marked number takes the marked colour even when it is also in the forecast.
            if (editore.Lavoro().numeri[static_cast<size_t>(n)]) return ColoreSegnato;
            return stato.NumeriPronostico[static_cast<size_t>(n)] >= 1 ? ColorePronostico
                                                                       : ColoreLibero;
        },
        genitore);
    t->setObjectName("MSFQuadrante");
    t->setFixedSize(t->sizeHint());
    // The press hands over only the number and the button, not the row, so nothing is written
    // until a move or the release reports a change.
    QObject::connect(t, &TabelloneNumeri::Pressione, t, [&editore](int n, Qt::MouseButton b) {
        editore.Numeri().Premi(n, b == Qt::LeftButton    ? PulsanteFiltro::Sinistro
                                  : b == Qt::RightButton ? PulsanteFiltro::Destro
                                                         : PulsanteFiltro::Centrale);
    });
    QObject::connect(t, &TabelloneNumeri::Movimento, t,
                     [&editore, scrivi](int n, Qt::MouseButtons b) {
                         if (editore.Numeri().Movimento(editore.Lavoro().numeri, n,
                                                        b & Qt::LeftButton, b & Qt::RightButton))
                             scrivi(false);
                     });
    QObject::connect(t, &TabelloneNumeri::Rilascio, t, [&editore, scrivi](int n, Qt::MouseButton) {
        if (editore.Numeri().Rilascio(editore.Lavoro().numeri, n).cambiato) scrivi(true);
    });
    QObject::connect(t, &TabelloneNumeri::Tasto, t, [&editore, scrivi, t](int n, const QString& s) {
        int prossimo = n;
        // The signal must carry at least one character, as the first is read without a test.
        const char c = s == "\b" ? '\b' : static_cast<char>(s.at(0).toLatin1());
        // A refused key neither moves the cursor nor writes. An accepted one moves the cursor
        // first; `prossimo` starts at n, so it stays put unless Tasto changes it.
        if (!SegnaNumeri::Tasto(editore.Lavoro().numeri, n, c, prossimo)) return;
        t->VaiA(prossimo);
        scrivi(true);
    });
    return t;
}

// `suggerimento` must not be null, since its first character is read; an empty one means no
// tooltip. A null `icona` gives a plain text button.
QPushButton* CreaPulsanteComando(int indice, const char* icona, const char* testo,
                                 const char* suggerimento, const char* senzaIcona,
                                 QWidget* genitore) {
    auto* b = icona ? new QPushButton(QIcon::fromTheme(icona), testo, genitore)
                    : new QPushButton(testo, genitore);
    b->setObjectName(QString("Cancella%1").arg(indice));
    if (*suggerimento) b->setToolTip(suggerimento);
    // Without this, Enter in a dialog could press whichever of these buttons has the focus.
    b->setAutoDefault(false);
    // If the theme lacks the icon, the substitute text is shown and the button keeps its natural
    // width; the small fixed size is meant for a picture and would cut a text short.
    if (icona && senzaIcona && b->icon().isNull())
        b->setText(QString::fromUtf8(senzaIcona));
    else if (icona)
        b->setFixedSize(36, 32);
    return b;
}

QPushButton* CreaPulsanteAiuto(const CartellaProgramma& cartella, const char* argomento,
                               const char* senzaIcona, QWidget* genitore) {
    auto* aiuto = new QPushButton(QIcon::fromTheme("help-browser"), "", genitore);
    aiuto->setObjectName("ImageHelp");
    aiuto->setToolTip(" Help ");
    if (senzaIcona && aiuto->icon().isNull()) aiuto->setText(senzaIcona);
    aiuto->setAutoDefault(false);
    // The topic is copied because the click comes after this function has returned; the folder is
    // kept by reference and must still exist then.
    const QString pagina(argomento);
    QObject::connect(aiuto, &QPushButton::clicked, aiuto,
                     [&cartella, pagina] { ApriAiuto(cartella, pagina); });
    return aiuto;
}

// `salta` is true only while the current cell moves. The view's signals run inside that call, so
// the caller's handlers can tell this jump from one made by the user.
void PortaARiga(QTableView* vista, ModelloElencoFiltri* modello, int32_t riga, int colonna,
                bool& salta) {
    salta = true;
    vista->setCurrentIndex(modello->Indice(riga, colonna));
    salta = false;
}

void VaiARigaElenco(QTableView* vista, ModelloElencoFiltri* modello, int32_t riga) {
    // The column is kept but never goes below 1; with no current cell column() is -1, which also
    // becomes 1. No flag is raised here, so handlers see an ordinary move.
    vista->setCurrentIndex(modello->Indice(riga, std::max(vista->currentIndex().column(), 1)));
    vista->scrollTo(vista->currentIndex());
}

void ScriviNellElenco(EditoreFiltri& editore, ModelloElencoFiltri* modello, QTableView* vista,
                      bool& salta) {
    // Read before Scrivi, which may put the row elsewhere. If row 12 was current and Scrivi
    // returns 13, row 13 is refreshed and the view moves to it with `salta` raised.
    const int32_t prima = editore.RigaCorrente();
    const int32_t r = editore.Scrivi();
    modello->Cambiate(r, r);
    if (r != prima)
        PortaARiga(vista, modello, r, std::max(vista->currentIndex().column(), 1), salta);
    vista->scrollTo(vista->currentIndex());
}

// Returns the first and last row to delete, or nothing unless the player confirms. With no
// `messaggi` there is nobody to ask, so nothing is deleted.
std::optional<std::pair<int32_t, int32_t>> RigheDaEliminare(QTableView* vista, int32_t corrente,
                                                            Messaggi* messaggi) {
    // Starting from the current row makes the range valid without a selection. With rows 4 to 7
    // selected and 6 current it becomes 4 to 7.
    int32_t prima = corrente, ultima = corrente;
    for (const QModelIndex& i : vista->selectionModel()->selectedIndexes()) {
        prima = std::min(prima, ModelloElencoFiltri::Riga(i));
        ultima = std::max(ultima, ModelloElencoFiltri::Riga(i));
    }
    const std::string riga =
        prima == ultima ? "Eliminare la colonne N°= " + Str(prima)
                        : "Eliminare le colonne dalla= " + Str(prima) + " Alla= " + Str(ultima);
    // Only "Sì" deletes: "No" and the close box leave the list as it is.
    if (!messaggi || messaggi->Avviso(100, "Elimina Colonne:", {"", riga, "", ""}) != 1)
        return std::nullopt;
    return std::pair{prima, ultima};
}

// An archive that cannot be read gives an empty list rather than an error, so callers must accept
// having no draws.
std::vector<Estrazione> EstrazioniInGiocoLette(const CartellaProgramma& cartella,
                                               const StatoProgramma& stato) {
    const auto letto = EstrazioniDi(cartella, FileArchivioInGioco);
    std::vector<Estrazione> e;
    if (letto && letto->aperto) e = letto->estrazioni;
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // number and keep every draw. With 1500 draws read and 1000 in play, the first 1000 remain.
    const auto in = static_cast<size_t>(std::max<int64_t>(stato.EstrazioniInGioco, 0));
    if (e.size() > in) e.resize(in);
    return e;
}

// Asks for the source first, then runs the matching window. Rows reach the list either through
// ColFilUscite, whose last imported row is passed to `adotta`, or through the caller's own
// `caricaFile` and `importaTesto`. Cancelling the choice of source or of file leaves the list
// untouched.
void ImportaColonneFiltro(QWidget* finestra, StatoProgramma& stato,
                          const CartellaProgramma& cartella, const ServiziColonneFiltro& servizi,
                          ElencoFiltri& elenco, const ImportazioneFiltri& importazione) {
    ColonneFiltroMatr scelta(finestra);
    if (scelta.exec() != QDialog::Accepted || !scelta.Scelta()) return;
    // Declared here because `messaggi` may refer to it, and the windows opened below use that
    // reference until they close.
    MessaggiSilenziosi nessuno;
    Messaggi& messaggi = servizi.messaggi ? *servizi.messaggi : nessuno;
    switch (*scelta.Scelta()) {
    case SorgenteFiltri::Vincenti: {
        FonteColFil fonte;
        fonte.modo = ModoColFil::Vincenti;
        fonte.estrazioni = EstrazioniInGiocoLette(cartella, stato);
        // The search is offered only if the caller supplied one. The callback is copied into the
        // lambda, and the draws are read again after it, so that the window gets those of the new
        // search.
        if (servizi.ricerca)
            fonte.ricerca = [&cartella, &stato, ricerca = servizi.ricerca] {
                ricerca();
                return EstrazioniInGiocoLette(cartella, stato);
            };
        ColFilUscite w(stato, cartella, messaggi, elenco, std::move(fonte), finestra);
        w.exec();
        // Reported however the window was closed, since its exec result is not looked at.
        importazione.adotta(w.UltimaImportata());
        break;
    }
    case SorgenteFiltri::Matrici:
    case SorgenteFiltri::Sistemi: {
        // Both sources begin by choosing a file. One of the player's own filter files is loaded by
        // the caller, while a system file is opened in ColFilUscite so that its columns can be
        // looked through.
        const bool propri = *scelta.Scelta() == SorgenteFiltri::Matrici;
        GestioneColFiltro g(stato, cartella, messaggi,
                            propri ? importazione.fileFiltri : FileFiltri::Sistemi, finestra);
        if (g.exec() != QDialog::Accepted || g.Scelto().empty()) break;
        if (propri) {
            importazione.caricaFile(g.Scelto());
            break;
        }
        FonteColFil fonte;
        fonte.modo = ModoColFil::Sistemi;
        fonte.fileColonne = g.Scelto();
        ColFilUscite w(stato, cartella, messaggi, elenco, std::move(fonte), finestra);
        // A window that is not ready is never shown, and `adotta` is not called.
        if (!w.Pronta()) break;
        w.exec();
        importazione.adotta(w.UltimaImportata());
        break;
    }
    case SorgenteFiltri::Testo:
        importazione.importaTesto();
        break;
    }
}

std::filesystem::path ScegliTestoFiltri(QWidget* finestra, StatoProgramma& stato,
                                        const CartellaProgramma& cartella,
                                        const ServiziColonneFiltro& servizi) {
    // A callback supplied by the caller replaces the file dialog entirely.
    if (servizi.scegliTesto) return servizi.scegliTesto();
    const QString scelto = ScegliFileFiltro(finestra, stato, 1, "Apri ", QString(),
                                            FiltroDialogo("File testo (*.txt)", "*.txt"),
                                            QString::fromStdString(cartella("zuv").string()));
    return scelto.toStdString();
}

// `prima` and `ultima` bound the rows to look through; the window receives the list itself, not a
// copy, so there is nothing to return.
void RivediTestoImportato(QWidget* finestra, StatoProgramma& stato,
                          const CartellaProgramma& cartella, Messaggi* messaggi,
                          ElencoFiltri& elenco, int32_t prima, int32_t ultima) {
    FonteColFil fonte;
    fonte.modo = ModoColFil::Testo;
    fonte.primaRiga = prima;
    fonte.ultimaRiga = ultima;
    // Must be declared before the window: locals are destroyed in reverse order, so it is still
    // there while the window is being torn down.
    MessaggiSilenziosi nessuno;
    ColFilUscite w(stato, cartella, messaggi ? *messaggi : nessuno, elenco, std::move(fonte),
                   finestra);
    w.exec();
}

bool CambiaPunteggiElenco(QWidget* finestra, StatoProgramma& stato,
                          const CartellaProgramma& cartella, Messaggi* messaggi,
                          ElencoFiltri& elenco, int32_t righe) {
    FonteColFil fonte;
    fonte.modo = ModoColFil::CambiaPunteggio;
    fonte.righe = righe;
    MessaggiSilenziosi nessuno;
    ColFilUscite w(stato, cartella, messaggi ? *messaggi : nessuno, elenco, std::move(fonte),
                   finestra);
    // True only if the window was accepted, which lets the caller tell a confirmed change from a
    // cancelled one.
    return w.exec() == QDialog::Accepted;
}

// One window serves both operations: `elimina` selects deletion of an interval, otherwise
// replacement. The result is true only when it was accepted.
bool IntervalloElenco(QWidget* finestra, StatoProgramma& stato, Messaggi* messaggi,
                      ElencoFiltri& elenco, int32_t righe, bool elimina) {
    MessaggiSilenziosi nessuno;
    ColonneFiltroIntervallo w(
        stato, messaggi ? *messaggi : nessuno, elenco, righe,
        elimina ? OperazioneIntervallo::Elimina : OperazioneIntervallo::Sostituisci, finestra);
    return w.exec() == QDialog::Accepted;
}

// An empty path tells the caller not to save, whether no name was given or the player declined to
// replace an existing file.
std::filesystem::path FileDaSalvare(QWidget* finestra, StatoProgramma& stato,
                                    const std::filesystem::path& cartella,
                                    const std::string& estensione, Messaggi* messaggi) {
    GestioneSalva nome(stato, finestra);
    nome.exec();
    // The dialog leaves the name in the shared TestoScambio rather than returning it. It is copied
    // and cleared at once, so that the next reader of that field does not find it.
    const std::string scelto = stato.TestoScambio;
    stato.TestoScambio.clear();
    if (scelto.empty()) return {};
    const std::string file = scelto + estensione;
    std::filesystem::path percorso = cartella / FileNellaCartella(cartella, file);
    if (std::filesystem::exists(percorso) && messaggi &&
        messaggi->Avviso(100, "Nome sistema = " + file,
                         {"", "File gia esistente  = " + file, "Sostituire il file?", ""}) != 1)
        return {};
    return percorso;
}

} // namespace numelio
