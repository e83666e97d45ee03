#include "archive/ui/Collegamento.h"

#include "archive/FileArchivio.h"
#include "archive/Ritardi.h"
#include "archive/ui/Ricerca.h"
#include "common/FileTesto.h"
#include "common/FormatoNumeri.h"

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

Collegamento::Collegamento(ContestoArchivio contesto, QWidget* parent)
    : QDialog(parent), c_(contesto) {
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
    TextInf_ = new QTextEdit(this);
    TextInf_->setReadOnly(true);
    TextInf_->setMaximumHeight(70);
    TextInf_->hide();
    layout->addWidget(TextInf_);
    auto* sotto = new QHBoxLayout;
    sotto->addWidget(EtichettaIndirizzo(QStringLiteral("        Home  Page       "),
                                        Q(IndirizzoServer(c_.stato.IndirizzoSito)), this));
    sotto->addStretch();
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    sotto->addWidget(chiudi);
    layout->addLayout(sotto);
    resize(460, 220);

    connect(CheckPavi_, &QCheckBox::toggled, Command2_, &QPushButton::setEnabled);
    connect(Command2_, &QPushButton::clicked, this, &Collegamento::Scarica);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);

    RipristinaPosizione(this, c_.stato, 75);
    locale_ = EstrazioniDi(c_.cartella, FileArchivioVincenti)->estrazioni;
    pronto_ = !locale_.empty();
    Frams_->setEnabled(pronto_);
    if (!pronto_)
        c_.messaggi.Avviso(113, "Archivio:",
                           {"", "Troppe colonne mancanti in Archivio",
                            "Per scaricare da internet L'archivio",
                            "prima reinstallare il Programma."});
}

void Collegamento::mousePressEvent(QMouseEvent* e) {
    TextInf_->hide();
    QDialog::mousePressEvent(e);
}

bool Collegamento::ScaricaVersione() {
    Label2_->setText(
        QString::fromUtf8("Controllo per nuovo aggiornamento del Programma Numelio in corso..."));
    const std::string indirizzo =
        IndirizzoFileServer(c_.stato.IndirizzoSito, c_.stato.IdArchivio, "versione.txt");
    const auto r = rete_.Scarica(Q(indirizzo));
    if (!r.riuscito ||
        !ScriviFileAtomico(c_.cartella(FileScaricatoVersione), r.corpo.toStdString())) {
        c_.messaggi.Avviso(113, "Aggiornamento fallito",
                           {"", "Non e stato possibile controllare se ci",
                            "sono aggiornamenti disponibili:", "Errore N°= " + Str(r.errore)});
        return false;
    }
    const auto v = LeggiVersione(r.corpo.toStdString());
    if (!v.informazioni.empty()) {
        TextInf_->setPlainText(Q(v.informazioni));
        TextInf_->show();
    }
    return true;
}

void Collegamento::ScaricaArchivio() {
    Label2_->setText(
        QString::fromUtf8("Aggiornamento dell'archivio (Colonne vincenti) in corso..."));
    const std::string indirizzo =
        IndirizzoFileServer(c_.stato.IndirizzoSito, c_.stato.IdArchivio, "archivio.txt");
    const auto r = rete_.Scarica(Q(indirizzo));
    if (!r.riuscito ||
        !ScriviFileAtomico(c_.cartella(FileScaricatoArchivio), r.corpo.toStdString())) {
        c_.messaggi.Avviso(113, "Aggiornamento archivio fallito.",
                           {"", "Non e stato possibile effettuare", "l'aggiornamento dell'archivio",
                            "(Colonne vincenti), Errore N°= " + Str(r.errore)});
        return;
    }
    const int64_t base = static_cast<int64_t>(Val(c_.stato.EstrazioniBase));
    const auto u = UnisciArchivio(locale_, base, r.corpo.toStdString());
    switch (u.esito) {
    case EsitoUnione::Aggiornato:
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

void Collegamento::Scarica() {
    DownloadInCorso_ = true;
    EsitoArchivio_ = 0;
    nuovoArchivio_.clear();
    Label2_->show();
    Frams_->setEnabled(false);
    ScaricaVersione();
    ScaricaArchivio();
    DownloadInCorso_ = false;
    Label2_->setText(QString::fromUtf8(EsitoArchivio_ == 1 ? "Archivio scaricato regolarmente.\n"
                                                           : "Archivio non scaricato.\n"));
    Frams_->setEnabled(true);
}

void Collegamento::done(int r) {
    if (DownloadInCorso_) return;
    if (!chiuso_) {
        chiuso_ = true;
        SalvaPosizione(this, c_.stato, 75);
        std::error_code ec;
        std::filesystem::remove(c_.cartella(FileScaricatoArchivio), ec);
        std::filesystem::remove(c_.cartella(FileScaricatoVersione), ec);
        bool riportato = false;
        if (EsitoArchivio_ == 1) {
            if (Esito e = RiportaArchivio(c_.cartella, nuovoArchivio_, c_.stato.FileArchivioPaese);
                !e)
                c_.messaggi.Avviso(
                    113, "Aggiornamento archivio fallito.",
                    {"", "L'archivio aggiornato non e stato salvato:", e.messaggio, ""});
            else
                riportato = true;
        }
        ContaEstrazioni(c_.stato, c_.cartella);
        if (riportato && mostraRicerca_) {
            Ricerca ricerca(c_, this);
            ricerca.exec();
        }
    }
    QDialog::done(r);
}

} // namespace numelio
