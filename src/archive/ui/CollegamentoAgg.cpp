/*
 * Shows a window that fetches the version file once on opening and tells whether it names a newer
 * program than the running one. showEvent starts Controlla, the downloader reports through
 * Concluso to VersioneScaricata, which stores the file and reads its version, and
 * ConfrontaVersione turns the result into the labels. Controllato is emitted last, after a failed
 * download too, but not after a cancelled one.
 */
#include "archive/ui/CollegamentoAgg.h"

#include "archive/AggiornamentoArchivio.h"
#include "archive/VersioneProgramma.h"
#include "common/FileTesto.h"
#include "common/FormatoNumeri.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace numelio {

namespace {
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
} // namespace

CollegamentoAgg::CollegamentoAgg(ContestoArchivio contesto, QWidget* parent)
    : QDialog(parent), c_(contesto) {
    setWindowTitle(QString::fromUtf8("Controlla aggiornamento Programma"));
    auto* layout = new QVBoxLayout(this);
    Label2_ = new QLabel(this);
    Label2_->setObjectName(QStringLiteral("Label2"));
    Label2_->setMinimumSize(380, 110);
    Label2_->setAlignment(Qt::AlignCenter);
    layout->addWidget(Label2_);
    Label3_ = new QLabel(this);
    Label3_->setTextFormat(Qt::RichText);
    // A click opens the address in the system browser; without this the label would only emit
    // linkActivated, which nothing here handles.
    Label3_->setOpenExternalLinks(true);
    layout->addWidget(Label3_);
    const QString pagina = Q(IndirizzoServer(c_.stato.IndirizzoSito) + "/aggiornamento.html");
    Label1_ = EtichettaIndirizzo(QStringLiteral("Pagina  Aggiornamento ") + pagina, pagina, this);
    Label1_->hide();
    layout->addWidget(Label1_);
    auto* sotto = new QHBoxLayout;
    sotto->addStretch();
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    sotto->addWidget(chiudi);
    layout->addLayout(sotto);
    // accept, Esc and the close button of the title bar all end in done, where the download is
    // stopped.
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
    connect(&rete_, &Scaricatore::Concluso, this, &CollegamentoAgg::VersioneScaricata);
    // The 75 must stay equal to the one given to SalvaPosizione in done, or the saved position is
    // not the one restored.
    RipristinaPosizione(this, c_.stato, 75);
}

void CollegamentoAgg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Checked once per opening: a message box over the window would activate it again.
    if (!controllato_) {
        controllato_ = true;
        Controlla();
    }
}

void CollegamentoAgg::Controlla() {
    Label2_->setText(
        QString::fromUtf8("Controllo per nuovo aggiornamento del Programma Numelio in corso..."));
    rete_.Scarica(
        Q(IndirizzoFileServer(c_.stato.IndirizzoSito, c_.stato.IdArchivio, "versione.txt")));
}

void CollegamentoAgg::VersioneScaricata(const RisultatoDownload& r) {
    if (r.esito == EsitoDownload::Annullato) return; // the window is closing
    // The file is kept on disk before its version is read, and a failed write takes the failure
    // branch just like a failed download.
    if (r.riuscito() &&
        ScriviFileAtomico(c_.cartella(FileScaricatoVersione), r.corpo.toStdString())) {
        NuovaVersione_ = LeggiVersione(r.corpo.toStdString()).versione;
    } else {
        c_.messaggi.Avviso(113, "Numelio",
                           {"Aggiornamento fallito", "Non e stato possibile controllare se ci",
                            "sono aggiornamenti disponibili:",
                            r.errore != 0 ? "Errore N°= " + Str(r.errore)
                                          : r.testoErrore.toStdString()});
    }
    ConfrontaVersione();
    emit Controllato();
}

void CollegamentoAgg::ConfrontaVersione() {
    const std::string sito = IndirizzoServer(c_.stato.IndirizzoSito);
    const std::string pagina = sito + "/aggiornamento.html";
    AggiornamentoDisponibile_ = VersionePiuRecente(NuovaVersione_);
    if (AggiornamentoDisponibile_) {
        Label2_->setText(Q("Aggiornamento Programma..  Disponibile..! \n\n"
                           "Nuovo Aggiornamento del programma\n"
                           "Questa Versione N°= " +
                           TestoVersione() + "\n" + "Nuova Versione  N°=  " + NuovaVersione_ +
                           "\n" + "Scaricarla dal sito: " + sito + "\n"));
        // Both parts are escaped because Label3_ reads its text as markup. One arg call with two
        // texts fills %1 and %2 in a single pass, so a percent sequence inside the address is not
        // replaced again.
        Label3_->setText(
            QStringLiteral("<a href=\"%1\">%2</a>")
                .arg(Q(pagina).toHtmlEscaped(),
                     Q("Per scaricare l'aggiornamento del programma andare sul sito:   " + pagina)
                         .toHtmlEscaped()));
        // Label3_ already links the update page here. In the other case it links the home page,
        // and Label1_ is shown to offer the update page.
        Label1_->hide();
        return;
    }
    Label2_->setText(Q("Aggiornamento Programma.. Non Disponibile..! \n\n"
                       "Per il momento non ci sono\n"
                       "Aggiornamenti disponibili per questo programma.\n"));
    Label3_->setText(
        QStringLiteral("<a href=\"%1\">%2</a>")
            .arg(Q(sito).toHtmlEscaped(), Q("Sito ufficiale:   " + sito).toHtmlEscaped()));
    Label1_->show();
}

void CollegamentoAgg::done(int r) {
    // A download still running is stopped first; VersioneScaricata drops the outcome Annullato
    // without a message box.
    rete_.Annulla();
    SalvaPosizione(this, c_.stato, 75);
    QDialog::done(r);
}

} // namespace numelio
