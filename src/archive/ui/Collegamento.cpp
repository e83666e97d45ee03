/*
 * Downloads the version text and then the archive file, merges the latter with the local draws,
 * and writes the result when the window closes. fase_ carries the sequence: a step sets it before
 * starting its work, and the answer is routed or dropped by its value. A run ends in FineDownload,
 * which frees the controls that Scarica locked. The merged archive waits in nuovoArchivio_, with
 * EsitoArchivio_ at 1, until done() saves it.
 */
#include "archive/ui/Collegamento.h"

#include "archive/FileArchivio.h"
#include "archive/Ritardi.h"
#include "archive/ui/Ricerca.h"
#include "common/Arrotondamenti.h"
#include "common/FileTesto.h"
#include "common/FormatoNumeri.h"
#include "shell/ui/EsecutoreLavori.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>

namespace numelio {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

Collegamento::Collegamento(ContestoArchivio contesto, EsecutoreLavori& lavori, QWidget* parent)
    : QDialog(parent), c_(contesto), lavori_(lavori) {
    setWindowTitle(QString::fromUtf8("Download da Internet:"));
    auto* layout = new QVBoxLayout(this);
    Frams_ = new QGroupBox(QString::fromUtf8("Aggiornameto:"), this);
    auto* lf = new QHBoxLayout(Frams_);
    CheckPavi_ = new QCheckBox(QString::fromUtf8("Archivio (Colonne vincenti)"), Frams_);
    CheckPavi_->setChecked(true);
    lf->addWidget(CheckPavi_);
    Command2_ = new QPushButton(QString::fromUtf8("Scarica:"), Frams_);
    Command2_->setObjectName(QStringLiteral("Command2"));
    lf->addWidget(Command2_);
    layout->addWidget(Frams_);
    Label2_ = new QLabel(this);
    Label2_->setObjectName(QStringLiteral("Label2"));
    Label2_->setWordWrap(true);
    Label2_->setMinimumHeight(40);
    Label2_->hide();
    layout->addWidget(Label2_);
    LabelVersione_ = new QLabel(this);
    LabelVersione_->setObjectName(QStringLiteral("LabelVersione"));
    LabelVersione_->setWordWrap(true);
    LabelVersione_->hide();
    layout->addWidget(LabelVersione_);
    TextInf_ = new QTextEdit(this);
    TextInf_->setReadOnly(true);
    TextInf_->setMaximumHeight(70);
    TextInf_->hide();
    layout->addWidget(TextInf_);
    Scartate_ = new QPlainTextEdit(this);
    Scartate_->setObjectName(QStringLiteral("Scartate"));
    Scartate_->setReadOnly(true);
    Scartate_->setMaximumHeight(90);
    Scartate_->hide();
    layout->addWidget(Scartate_);
    auto* sotto = new QHBoxLayout;
    sotto->addWidget(EtichettaIndirizzo(QStringLiteral("        Home  Page       "),
                                        Q(IndirizzoServer(c_.stato.IndirizzoSito)), this));
    sotto->addStretch();
    annulla_ = new QPushButton(QStringLiteral("Annulla"), this);
    annulla_->setObjectName(QStringLiteral("Annulla"));
    // Enabled while a run is on, when Chiudi is disabled; the two swap at its start and end.
    annulla_->setEnabled(false);
    sotto->addWidget(annulla_);
    chiudi_ = new QPushButton(QStringLiteral("Chiudi"), this);
    sotto->addWidget(chiudi_);
    layout->addLayout(sotto);
    resize(460, 220);

    connect(CheckPavi_, &QCheckBox::toggled, Command2_, &QPushButton::setEnabled);
    connect(Command2_, &QPushButton::clicked, this, &Collegamento::Scarica);
    connect(annulla_, &QPushButton::clicked, this, &Collegamento::Annulla);
    connect(chiudi_, &QPushButton::clicked, this, &QDialog::reject);
    // One signal serves both downloads, so the phase tells whose answer it is; in any other phase
    // it is ignored.
    connect(&rete_, &Scaricatore::Concluso, this, [this](const RisultatoDownload& r) {
        if (fase_ == Fase::Versione)
            VersioneScaricata(r);
        else if (fase_ == Fase::Archivio)
            ArchivioScaricato(r);
    });

    RipristinaPosizione(this, c_.stato, 75);
    // These draws are the base of each merge made from this window; they are not read again after
    // a download.
    locale_ = EstrazioniDi(c_.cartella, FileArchivioVincenti)->estrazioni;
    pronto_ = !locale_.empty();
    // Without a local draw there is nothing to merge into, so the download controls stay disabled.
    Frams_->setEnabled(pronto_);
    if (!pronto_)
        c_.messaggi.Avviso(113, "Archivio:",
                           {"", "Troppe colonne mancanti in Archivio",
                            "Per scaricare da internet L'archivio",
                            "prima reinstallare il Programma."});
}

// A click on the bare area of the window dismisses the information text.
void Collegamento::mousePressEvent(QMouseEvent* e) {
    TextInf_->hide();
    QDialog::mousePressEvent(e);
}

namespace {

// "Errore N°= 404", or the reason when the download stopped without a number of its own.
std::string TestoErrore(const RisultatoDownload& r) {
    if (r.errore != 0) return "Errore N°= " + Str(r.errore);
    return r.testoErrore.toStdString();
}

} // namespace

void Collegamento::Scarica() {
    // A second call during a run would reset the phase and the results under the first.
    if (DownloadInCorso_) return;
    DownloadInCorso_ = true;
    // The result of an earlier run is dropped. The new run merges again from the draws read at
    // opening, so nothing adds up across runs.
    EsitoArchivio_ = 0;
    nuovoArchivio_.clear();
    Label2_->show();
    LabelVersione_->hide();
    Scartate_->hide();
    Frams_->setEnabled(false);
    chiudi_->setEnabled(false);
    annulla_->setEnabled(true);
    Label2_->setText(
        QString::fromUtf8("Controllo per nuovo aggiornamento del Programma Numelio in corso..."));
    // Set before the request, so that the answer finds its phase.
    fase_ = Fase::Versione;
    rete_.Scarica(
        Q(IndirizzoFileServer(c_.stato.IndirizzoSito, c_.stato.IdArchivio, "versione.txt")));
}

void Collegamento::Annulla() {
    if (!DownloadInCorso_) return;
    if (fase_ == Fase::Unione) {
        // The merge of the runner is dropped: its result no longer counts.
        fase_ = Fase::Ferma;
        FineDownload();
        return;
    }
    // A download is closed by its own answer: it comes back as Annullato, and the handler of the
    // phase calls FineDownload.
    rete_.Annulla();
}

void Collegamento::VersioneScaricata(const RisultatoDownload& r) {
    // A cancel here gives up the archive too, unlike a failed version file, after which the run
    // goes on.
    if (r.esito == EsitoDownload::Annullato) {
        FineDownload();
        return;
    }
    // Two failures share one path: the download did not succeed, or its file could not be written.
    // Either way the message goes to the label.
    const Esito salvato = r.riuscito() ? ScriviFileAtomico(c_.cartella(FileScaricatoVersione),
                                                           r.corpo.toStdString())
                                       : Esito::Errore(TestoErrore(r));
    if (!salvato) {
        // Only the information text is lost: the archive's own download goes on.
        LabelVersione_->setText(
            Q("Informazioni non disponibili, file della versione non scaricato: " +
              salvato.messaggio));
        LabelVersione_->show();
    } else if (const auto v = LeggiVersione(r.corpo.toStdString()); !v.informazioni.empty()) {
        TextInf_->setPlainText(Q(v.informazioni));
        TextInf_->show();
    }
    Label2_->setText(
        QString::fromUtf8("Aggiornamento dell'archivio (Colonne vincenti) in corso..."));
    // From here on Concluso leads to ArchivioScaricato.
    fase_ = Fase::Archivio;
    rete_.Scarica(
        Q(IndirizzoFileServer(c_.stato.IndirizzoSito, c_.stato.IdArchivio, "archivio.txt")));
}

void Collegamento::ArchivioScaricato(const RisultatoDownload& r) {
    // The download is over before its result is judged; Unisci sets the phase anew when there is
    // something to merge.
    fase_ = Fase::Ferma;
    if (r.esito == EsitoDownload::Annullato) {
        FineDownload();
        return;
    }
    // The order matters: the body is written only after a download that succeeded, so an error
    // answer does not replace the file.
    if (!r.riuscito() ||
        !ScriviFileAtomico(c_.cartella(FileScaricatoArchivio), r.corpo.toStdString())) {
        c_.messaggi.Avviso(113, "Aggiornamento archivio fallito.",
                           {r.riuscito() ? "" : r.testoErrore.toStdString(),
                            "Non e stato possibile effettuare", "l'aggiornamento dell'archivio",
                            "(Colonne vincenti), " + TestoErrore(r)});
        FineDownload();
        return;
    }
    Unisci(r.corpo.toStdString());
}

void Collegamento::Unisci(std::string scaricato) {
    // A figure that cannot be held as a whole number is passed on as -1.
    const int64_t base = InteroArrotondato(Val(c_.stato.EstrazioniBase)).value_or(-1);
    fase_ = Fase::Unione;
    // A file of 16 MB takes a noticeable time to check and merge: off the window thread, on
    // copies of the local draws and of the file.
    EsecutoreLavori::Opzioni opzioni;
    opzioni.chiave = "UnioneArchivio";
    opzioni.errore = [this](const std::string& e) {
        c_.messaggi.Avviso(113, "Aggiornamento archivio fallito.",
                           {"", "L'archivio scaricato non e stato unito:", e, ""});
        // After a cancel the run is closed already; closing it twice could unlock the controls of
        // a run started since.
        if (fase_ == Fase::Unione) FineDownload();
    };
    lavori_.Avvia(
        this,
        [locale = locale_, base, scaricato = std::move(scaricato)](ControlloLavoro&) {
            // Works on its captured copies alone and touches no widget, since it runs off the
            // window thread.
            return UnisciArchivio(locale, base, scaricato);
        },
        [this](RisultatoUnioneArchivio u) {
            if (fase_ != Fase::Unione) return; // cancelled meanwhile
            Unito(u);
            FineDownload();
        },
        std::move(opzioni));
}

void Collegamento::Unito(const RisultatoUnioneArchivio& u) {
    // Refusals are listed whatever the outcome, as a successful merge may still have left lines
    // out.
    if (!u.rifiutate.empty()) {
        // Every refusal by its line; a file of millions of copies is listed in part.
        constexpr size_t Mostrate = 1000;
        QString testo = QStringLiteral("Estrazioni del file scaricato non unite: %1\n")
                            .arg(u.rifiutate.size());
        for (size_t i = 0; i < u.rifiutate.size() && i < Mostrate; ++i)
            testo += Q(TestoRifiuto(u.rifiutate[i])) + '\n';
        // With 2500 refusals the first 1000 are listed and the last line counts the other 1500.
        if (u.rifiutate.size() > Mostrate)
            testo += QStringLiteral("... e altre %1\n").arg(u.rifiutate.size() - Mostrate);
        Scartate_->setPlainText(testo);
        Scartate_->show();
    }
    switch (u.esito) {
    case EsitoUnione::Aggiornato:
        // Kept in memory: the working archive stays as it is until done(). The other outcomes
        // leave EsitoArchivio_ at the 0 set by Scarica, so closing then saves nothing.
        nuovoArchivio_ = u.nuovoArchivio;
        EsitoArchivio_ = 1;
        Label2_->setText(QString::fromUtf8(
            "Aggiornamento effettuato regolarmente dell'archivio (Colonne vincenti)."));
        return;
    case EsitoUnione::NienteDiNuovo:
        c_.messaggi.Avviso(113, "Aggiornamento non disponibile.",
                           {"", "", "Aggiornamento non disponibile.", ""});
        return;
    case EsitoUnione::Conflitto:
        c_.messaggi.Avviso(113, "Aggiornamento non effettuato.",
                           {"", "L'archivio contiene estrazioni",
                            "che il server non conosce:", "l'archivio non e stato cambiato."});
        return;
    case EsitoUnione::ArchivioCorto:
        c_.messaggi.Avviso(113, "Aggiornamento non effettuato.",
                           {"", "L'archivio ha meno estrazioni",
                            "di quelle di base = " + c_.stato.EstrazioniBase,
                            "l'archivio non e stato cambiato."});
        return;
    case EsitoUnione::RigaNonValida:
        c_.messaggi.Avviso(113, "Aggiornamento non effettuato.",
                           {"",
                            "Il file scaricato non e valido:", "riga N°= " + std::to_string(u.riga),
                            "l'archivio non e stato cambiato."});
        return;
    }
}

void Collegamento::FineDownload() {
    fase_ = Fase::Ferma;
    DownloadInCorso_ = false;
    // Replaces the text set by Unito. A cancelled or failed run, or one with nothing new, reads as
    // not downloaded.
    Label2_->setText(QString::fromUtf8(EsitoArchivio_ == 1 ? "Archivio scaricato regolarmente.\n"
                                                           : "Archivio non scaricato.\n"));
    annulla_->setEnabled(false);
    chiudi_->setEnabled(true);
    Frams_->setEnabled(true);
    // Sent last, when the controls are ready for another run.
    emit DownloadConcluso();
}

void Collegamento::done(int r) {
    // Requests to close are ignored during a run, whose answers still call back into this window.
    if (DownloadInCorso_) return;
    if (!chiuso_) {
        // Marked before the work, so that a further call does not save or remove anything again.
        chiuso_ = true;
        SalvaPosizione(this, c_.stato, 75);
        // With an error code remove() does not throw, so a file that was never downloaded is no
        // obstacle.
        std::error_code ec;
        std::filesystem::remove(c_.cartella(FileScaricatoArchivio), ec);
        std::filesystem::remove(c_.cartella(FileScaricatoVersione), ec);
        bool riportato = false;
        if (EsitoArchivio_ == 1) {
            // If saving fails the user is told, riportato stays false and the closing goes on.
            if (Esito e = RiportaArchivio(c_.cartella, nuovoArchivio_, c_.stato.FileArchivioPaese);
                !e)
                c_.messaggi.Avviso(
                    113, "Aggiornamento archivio fallito.",
                    {"", "L'archivio aggiornato non e stato salvato:", e.messaggio, ""});
            else
                riportato = true;
        }
        // Comes after the write, so that it follows the archive as now stored, and runs whether or
        // not one was saved.
        ContaEstrazioni(c_.stato, c_.cartella);
        // Opens the search window only after a merged archive was saved; exec() holds this window
        // open until that one is closed.
        if (riportato && mostraRicerca_) {
            Ricerca ricerca(c_, this);
            ricerca.exec();
        }
    }
    QDialog::done(r);
}

} // namespace numelio
