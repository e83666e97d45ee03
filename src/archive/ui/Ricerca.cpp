/*
 * Lets the player pick the draws in play and hands the choice over when the window closes. The
 * controls themselves hold the settings: Applica puts a settings record into them, Impostazioni
 * reads one back, and the counts and labels are worked out from that reading. The constructor
 * builds and connects the controls, then reads the archive and the settings, while
 * CaricamentoInCorso_ holds back the counting until both are in place. The buttons that leave
 * merely note the way out in uscita_; done then runs the closing step that matches it.
 */
#include "archive/ui/Ricerca.h"

#include "archive/ui/Ricercapersonale.h"
#include "common/FormatoNumeri.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <QVBoxLayout>

namespace numelio {

namespace {

// A box of digits as a count: a number beyond any archive stays beyond it, never a cast of a
// double no whole type holds.
int64_t Conteggio(const QLineEdit* box) {
    // The cap of 1e15 is exact as a double and lies well inside int64_t, so thirty nines in a box
    // come out as 1000000000000000.
    return static_cast<int64_t>(std::clamp(Val(box->text().toStdString()), 0.0, 1e15));
}

// Entry m - 1 names box m, whose state goes to mesi[m], so the order here decides which month a
// tick stands for.
const char* const Mesi[] = {"gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                            "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
// Monday is day 1, so box 7 takes Giorni[6], Domenica. Reordering the names would silently change
// what the stored ticks mean.
const char* const Giorni[] = {"Lunedi",  "Martedi", "Mercoledi", "Giovedi",
                              "Venerdi", "Sabato",  "Domenica"};

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

Ricerca::Ricerca(ContestoArchivio contesto, QWidget* parent) : QDialog(parent), c_(contesto) {
    setWindowTitle(
        QString::fromUtf8("Impostazione di Ricerca   -  Sull'archivio delle colonne vincenti:"));
    auto* layout = new QGridLayout(this);

    auto* concorsi = new QGroupBox(QString::fromUtf8("Concorsi da Esaminare:"), this);
    auto* lc = new QVBoxLayout(concorsi);
    // The two radio buttons share a parent, so Qt keeps one chosen at a time. Slot 0 of
    // OptEsaminare_ stays null.
    OptEsaminare_[1] =
        new QRadioButton(QString::fromUtf8("Tutti i concorsi in Archivio"), concorsi);
    OptEsaminare_[2] = new QRadioButton(QString::fromUtf8("Selezione dei concorsi"), concorsi);
    lc->addWidget(OptEsaminare_[1]);
    lc->addWidget(OptEsaminare_[2]);
    auto* confronta = new QGroupBox(QString::fromUtf8("Confronta colonne vincenti N°:"), concorsi);
    auto* lr = new QGridLayout(confronta);
    for (int i = 0; i < 2; ++i) {
        lr->addWidget(new QLabel(QString::fromUtf8(i == 0 ? "Da:" : "A:"), confronta), i, 0);
        TextColUsc_[i] = new QLineEdit(QStringLiteral("0"), confronta);
        TextColUsc_[i]->setObjectName(QStringLiteral("TextColUsc_%1").arg(i));
        // This holds back typed characters other than digits. It does not bound the number, and
        // setText bypasses it, so TestoIntervallo still has to bring the value into range.
        TextColUsc_[i]->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]*")), TextColUsc_[i]));
        TextColUsc_[i]->setMaximumWidth(70);
        TextColUsc_[i]->installEventFilter(this);
        lr->addWidget(TextColUsc_[i], i, 1);
        // The maximum waits until the archive has been read; up to then the bar has Qt's default
        // of 99.
        Scrol1_[i] = new QScrollBar(Qt::Horizontal, confronta);
        Scrol1_[i]->setMinimum(0);
        Scrol1_[i]->setMinimumWidth(180);
        Scrol1_[i]->installEventFilter(this);
        lr->addWidget(Scrol1_[i], i, 2);
        LabelData_[i] = new QLabel(QStringLiteral("Anno "), confronta);
        lr->addWidget(LabelData_[i], i, 3);
    }
    const char* titoli[] = {
        "Estrazione iniziale Anno:", "Estrazione finale   Anno:", "Estrazioni  Nell'intervallo:"};
    for (int i = 0; i < 3; ++i) {
        lr->addWidget(new QLabel(QString::fromUtf8(titoli[i]), confronta), 2 + i, 0, 1, 2);
        // Slots 0 and 1 describe the two ends of the range and slot 2 its length; slot 3, made
        // below, is the total in play.
        LabelEstrazioni_[static_cast<size_t>(i)] = new QLabel(confronta);
        lr->addWidget(LabelEstrazioni_[static_cast<size_t>(i)], 2 + i, 2, 1, 2);
    }
    lc->addWidget(confronta);
    LabelEstrazioni_[3] = new QLabel(QString::fromUtf8("Concorsi in Gioco = "), concorsi);
    LabelEstrazioni_[3]->setObjectName(QStringLiteral("LabelEstrazioni_3"));
    QFont grassetto = LabelEstrazioni_[3]->font();
    grassetto.setBold(true);
    LabelEstrazioni_[3]->setFont(grassetto);
    lc->addWidget(LabelEstrazioni_[3]);
    layout->addWidget(concorsi, 0, 0, 2, 1);

    auto* mesi = new QGroupBox(QString::fromUtf8("Estrazioni del mese:"), this);
    auto* lm = new QGridLayout(mesi);
    for (int m = 1; m <= 12; ++m) {
        CheMese_[static_cast<size_t>(m)] = new QCheckBox(QString::fromUtf8(Mesi[m - 1]), mesi);
        // Two columns of six: August, m = 8, lands on row 7 % 6 = 1 of column 7 / 6 = 1.
        lm->addWidget(CheMese_[static_cast<size_t>(m)], (m - 1) % 6, (m - 1) / 6);
    }
    layout->addWidget(mesi, 0, 1);
    auto* giorni = new QGroupBox(QString::fromUtf8("Giorni della settimana"), this);
    auto* lg = new QVBoxLayout(giorni);
    for (int g = 1; g <= 7; ++g) {
        CheGiorno_[static_cast<size_t>(g)] =
            new QCheckBox(QString::fromUtf8(Giorni[g - 1]), giorni);
        lg->addWidget(CheGiorno_[static_cast<size_t>(g)]);
    }
    layout->addWidget(giorni, 0, 2, 2, 1);
    auto* mensile = new QGroupBox(QString::fromUtf8("Concorso mensile:"), this);
    auto* ls = new QGridLayout(mensile);
    for (int n = 1; n <= 14; ++n) {
        CheSettimane_[static_cast<size_t>(n)] =
            new QCheckBox(QString::fromUtf8("%1° Concorso Mensile").arg(n), mensile);
        ls->addWidget(CheSettimane_[static_cast<size_t>(n)], (n - 1) % 7, (n - 1) / 7);
    }
    layout->addWidget(mensile, 1, 1);

    auto* seleziona = new QHBoxLayout;
    CommApri_[0] = new QPushButton(QString::fromUtf8("Seleziona Tutto"), this);
    CommApri_[1] = new QPushButton(QString::fromUtf8("Deseleziona Tutto"), this);
    seleziona->addWidget(CommApri_[0]);
    seleziona->addWidget(CommApri_[1]);
    seleziona->addStretch();
    layout->addLayout(seleziona, 2, 1, 1, 2);

    auto* personali = new QGroupBox(QString::fromUtf8("Archivi Personali::"), this);
    auto* lp = new QHBoxLayout(personali);
    lp->addWidget(new QLabel(QString::fromUtf8("Seleziona Archivio:"), personali));
    DataSchede_ = new QComboBox(personali);
    DataSchede_->setObjectName(QStringLiteral("DataSchede"));
    DataSchede_->setMinimumWidth(140);
    lp->addWidget(DataSchede_);
    auto* aprimi = new QPushButton(QString::fromUtf8("Aprimi questo Archivio"), personali);
    auto* crea = new QPushButton(QString::fromUtf8("Crea Archivio Personale"), personali);
    lp->addWidget(aprimi);
    lp->addWidget(crea);
    layout->addWidget(personali, 2, 0);

    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Cancella_0"));
    auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("Cancella_1"));
    ok->setDefault(true);
    bottoni->addWidget(ok);
    bottoni->addWidget(annulla);
    layout->addLayout(bottoni, 3, 0, 1, 3);

    // What narrows the archive is listed here so that ModoScelto can switch it on and off
    // together. Disabling a group box disables its children too, so the single boxes need no
    // entry.
    gruppiSelezione_ = {confronta, mesi, mensile, giorni, CommApri_[0], CommApri_[1]};

    // Every box is ticked when the window is made; the settings file then has its say.
    for (QCheckBox* b : Caselle())
        b->setChecked(true);
    // The boxes are connected after their first ticking, because archivio_ is still null at this
    // point and a count would read through it.
    auto conta = [this] { ContaSelezione(); };
    for (QCheckBox* b : Caselle()) {
        connect(b, &QCheckBox::toggled, this, conta);
        // A greyed box, as the settings file may hold it, becomes a plain one once it changes:
        // the player only ticks and unticks.
        connect(b, &QCheckBox::stateChanged, this, [b](int stato) {
            // Setting PartiallyChecked puts a QCheckBox into three-state mode by itself. Without
            // this line a box that was once greyed would keep passing through grey as the player
            // clicks it.
            if (stato != Qt::PartiallyChecked) b->setTristate(false);
        });
    }
    // One connection serves both buttons, since choosing the second unchecks the first. On
    // loading, the second may be chosen while the first was never checked, which emits nothing
    // here; the constructor therefore calls ModoScelto itself at the end.
    connect(OptEsaminare_[1], &QRadioButton::toggled, this, [this] { ModoScelto(); });
    connect(CommApri_[0], &QPushButton::clicked, this, [this] { SelezionaTutto(true); });
    connect(CommApri_[1], &QPushButton::clicked, this, [this] { SelezionaTutto(false); });
    for (int i = 0; i < 2; ++i) {
        // The bar writes to the box by setText, which does not emit textEdited, so the two do not
        // chase each other. With the bar at 0, typing 7 after the box's 0 gives "07"; the bar
        // moves to 7 and the box is rewritten as "7".
        connect(Scrol1_[i], &QScrollBar::valueChanged, this, [this, i](int v) {
            const QString t = QString::number(v);
            if (TextColUsc_[i]->text() != t) TextColUsc_[i]->setText(t);
            MostraEstremiIntervallo();
            ContaSelezione();
        });
        connect(TextColUsc_[i], &QLineEdit::textEdited, this, [this, i] { TestoIntervallo(i); });
    }
    connect(ok, &QPushButton::clicked, this, &Ricerca::Ok);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(aprimi, &QPushButton::clicked, this, &Ricerca::AprimiQuestoArchivio);
    connect(crea, &QPushButton::clicked, this, &Ricerca::CreaArchivioPersonale);

    // SalvaPosizione in done is given the same number; change the two together.
    RipristinaPosizione(this, c_.stato, 71);
    // Applica may alter 33 boxes and both bars, and their signals would each start a count. With
    // the flag up those calls return at once, and the labels are filled once after it drops.
    CaricamentoInCorso_ = true;
    archivio_ = EstrazioniDi(c_.cartella, FileArchivioVincenti);
    NumeroEstrazioniArchivio_ = static_cast<int64_t>(archivio_->estrazioni.size());
    // A scroll bar works in int, so the limit is cut to what an int can hold.
    const int massimo = static_cast<int>(std::min<int64_t>(NumeroEstrazioniArchivio_, INT32_MAX));
    // Both limits must be set before Applica, because a bar clamps the values it is given: with
    // the default maximum a stored end of 3000 would turn into 99.
    for (auto* s : Scrol1_)
        s->setMaximum(massimo);
    Applica(CaricaRicerca(c_.cartella, NumeroEstrazioniArchivio_));
    CaricamentoInCorso_ = false;
    ContaSelezione();
    MostraEstremiIntervallo();
    ModoScelto();
    ElencaArchiviDisponibili();
}

void Ricerca::Applica(const ImpostazioniRicerca& imp) {
    for (int m = 1; m <= 12; ++m)
        ImpostaCasella(CheMese_[static_cast<size_t>(m)], imp.mesi[m]);
    for (int n = 1; n <= 14; ++n)
        ImpostaCasella(CheSettimane_[static_cast<size_t>(n)], imp.ordinali[n]);
    for (int g = 1; g <= 7; ++g)
        ImpostaCasella(CheGiorno_[static_cast<size_t>(g)], imp.giorni[g]);
    (imp.selezione != 0 ? OptEsaminare_[2] : OptEsaminare_[1])->setChecked(true);
    // The mode above comes from imp.selezione alone; imp.tutti is not consulted.
    ImpostaIntervallo(imp.inizio, imp.fine);
}

// The ends pass through the bars, which clamp them to the archive: with 3000 draws, -5 and 5000
// become 0 and 3000. They are cast to int first, so they must fit one.
void Ricerca::ImpostaIntervallo(int64_t inizio, int64_t fine) {
    Scrol1_[0]->setValue(static_cast<int>(inizio));
    Scrol1_[1]->setValue(static_cast<int>(fine));
    // Written even though the bars' signals also fill the boxes: a bar already at the wanted value
    // emits nothing, and the box could keep an older text.
    TextColUsc_[0]->setText(QString::number(Scrol1_[0]->value()));
    TextColUsc_[1]->setText(QString::number(Scrol1_[1]->value()));
}

ImpostazioniRicerca Ricerca::Impostazioni() const {
    ImpostazioniRicerca imp;
    for (int m = 1; m <= 12; ++m)
        imp.mesi[m] = ValoreCasella(CheMese_[static_cast<size_t>(m)]);
    for (int n = 1; n <= 14; ++n)
        imp.ordinali[n] = ValoreCasella(CheSettimane_[static_cast<size_t>(n)]);
    for (int g = 1; g <= 7; ++g)
        imp.giorni[g] = ValoreCasella(CheGiorno_[static_cast<size_t>(g)]);
    // These two flags use -1 for yes and 0 for no, unlike the boxes with their 0, 1 and 2.
    imp.tutti = OptEsaminare_[1]->isChecked() ? -1 : 0;
    imp.selezione = OptEsaminare_[2]->isChecked() ? -1 : 0;
    // The range is read from the boxes, not the bars, so code that moves one has to keep the other
    // in step.
    imp.inizio = Conteggio(TextColUsc_[0]);
    imp.fine = Conteggio(TextColUsc_[1]);
    return imp;
}

// Turning a greyed box into a ticked one emits stateChanged but not toggled, so no count follows;
// none is needed, as both states count as ticked.
void Ricerca::SelezionaTutto(bool spunta) {
    // A greyed box is ticked already for the selection, but it turns into a plain ticked one.
    for (QCheckBox* b : Caselle())
        b->setCheckState(spunta ? Qt::Checked : Qt::Unchecked);
}

std::vector<QCheckBox*> Ricerca::Caselle() const {
    std::vector<QCheckBox*> tutte;
    // The arrays are indexed from 1 and their slot 0 is null, hence the test in each loop.
    for (auto* b : CheMese_)
        if (b) tutte.push_back(b);
    for (auto* b : CheGiorno_)
        if (b) tutte.push_back(b);
    for (auto* b : CheSettimane_)
        if (b) tutte.push_back(b);
    return tutte;
}

// The settings file holds 0 for an unticked box, 1 for a ticked one and 2 for a greyed one,
// which counts as ticked.
void Ricerca::ImpostaCasella(QCheckBox* casella, int32_t valore) {
    // Values outside these three tick the box as well, and ValoreCasella then gives back 1: a 5 in
    // the settings does not survive a round trip.
    casella->setCheckState(valore == 0   ? Qt::Unchecked
                           : valore == 2 ? Qt::PartiallyChecked
                                         : Qt::Checked);
}

int32_t Ricerca::ValoreCasella(const QCheckBox* casella) {
    switch (casella->checkState()) {
    case Qt::Unchecked:
        return 0;
    case Qt::PartiallyChecked:
        return 2;
    case Qt::Checked:
        break;
    }
    return 1;
}

void Ricerca::ModoScelto() {
    const bool selezione = !OptEsaminare_[1]->isChecked();
    for (auto* w : gruppiSelezione_)
        w->setEnabled(selezione);
}

// Brings the typed number into range, then moves the bar, whose signal refreshes the labels. With
// 3000 draws, 9999 becomes 3000 in the box and on the bar.
void Ricerca::TestoIntervallo(int quale) {
    QLineEdit* box = TextColUsc_[static_cast<size_t>(quale)];
    const int64_t v = Conteggio(box);
    if (v > NumeroEstrazioniArchivio_)
        box->setText(QString::number(NumeroEstrazioniArchivio_));
    else if (v < 1)
        box->setText(QStringLiteral("0"));
    // The box is read again because its text may just have been replaced; the earlier v could
    // still lie beyond the archive.
    Scrol1_[static_cast<size_t>(quale)]->setValue(static_cast<int>(Conteggio(box)));
}

bool Ricerca::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        for (auto* box : TextColUsc_)
            if (o == box && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
                box->setText(QStringLiteral("0"));
                // setText does not emit textEdited, so the bar has to be brought to 0 by hand.
                // Returning true then keeps the blank from reaching the box.
                TestoIntervallo(box == TextColUsc_[0] ? 0 : 1);
                return true;
            }
    }
    // Crossed ends are settled on leaving a control, not while typing: on the way to 3000 a final
    // draw passes through 3, 30 and 300, and would pull the first draw down with it. With 500 and
    // 200, leaving the first gives 500 and 500, leaving the second 200 and 200.
    if (e->type() == QEvent::FocusOut) {
        // Leaving one end of the range drags the other along when they crossed.
        if ((o == TextColUsc_[0] || o == Scrol1_[0]) && Scrol1_[1]->value() < Scrol1_[0]->value())
            Scrol1_[1]->setValue(Scrol1_[0]->value());
        if ((o == TextColUsc_[1] || o == Scrol1_[1]) && Scrol1_[1]->value() < Scrol1_[0]->value())
            Scrol1_[0]->setValue(Scrol1_[1]->value());
    }
    return QDialog::eventFilter(o, e);
}

void Ricerca::ContaSelezione() {
    if (CaricamentoInCorso_) return;
    // The namespace is spelled out because this method hides the free function of the same name,
    // which does the counting.
    const auto r = numelio::ContaSelezione(archivio_->estrazioni, Impostazioni());
    LabelEstrazioni_[3]->setText(QString::fromUtf8("Concorsi in Gioco = ") + Q(Str(r.conteggio)));
    LabelData_[0]->setText(QStringLiteral("Anno ") + Q(r.dataInizio));
    LabelData_[1]->setText(QStringLiteral("Anno ") + Q(r.dataFine));
}

void Ricerca::MostraEstremiIntervallo() {
    if (CaricamentoInCorso_) return;
    const auto imp = Impostazioni();
    int i = 0;
    for (int64_t n : {imp.inizio, imp.fine}) {
        const auto [anno, ordinale] = OrdinaleNellAnno(archivio_->estrazioni, n);
        LabelEstrazioni_[static_cast<size_t>(i++)]->setText(
            Q(anno) + QStringLiteral("  Concorso  ") + Q(Str(ordinale)));
    }
    // Both ends belong to the range, so 10 to 12 is three draws.
    LabelEstrazioni_[2]->setText(Q(Str(imp.fine - imp.inizio + 1)));
}

void Ricerca::ElencaArchiviDisponibili() {
    DataSchede_->clear();
    for (const auto& nome : ElencaArchiviPersonali(c_.cartella))
        DataSchede_->addItem(Q(nome));
    // With no personal archives the index is -1 and currentText is empty, which is the name done
    // would then pass on.
    DataSchede_->setCurrentIndex(DataSchede_->count() > 0 ? 0 : -1);
}

void Ricerca::Ok() {
    // Must be set before accept, which runs done straight away, and done reads it.
    uscita_ = Uscita::Ok;
    accept();
}

void Ricerca::AprimiQuestoArchivio() {
    uscita_ = Uscita::Personale;
    accept();
}

void Ricerca::CreaArchivioPersonale() {
    Ricercapersonale finestra(c_, this);
    finestra.exec();
    // Archives may have been saved or deleted in that window, so the list is read anew; the choice
    // goes back to the first name.
    ElencaArchiviDisponibili();
}

void Ricerca::done(int r) {
    // Accept, Escape and the window's close button all end up here. The flag is never lowered
    // again, so the closing step runs once in the life of the window.
    if (!chiuso_) {
        chiuso_ = true;
        SalvaPosizione(this, c_.stato, 71);
        Esito e;
        switch (uscita_) {
        case Uscita::Ok:
            e = ConfermaRicerca(c_.stato, c_.cartella, Impostazioni());
            break;
        case Uscita::Personale:
            e = ConfermaArchivioPersonale(c_.stato, c_.cartella,
                                          DataSchede_->currentText().toStdString(), c_.messaggi);
            break;
        // This is the initial value of uscita_, so leaving without one of the two buttons needs no
        // code of its own.
        case Uscita::Annulla:
            ChiusuraRicerca(c_.stato, c_.cartella);
            break;
        }
        // A failure is reported but does not keep the window open: QDialog::done below runs in
        // either case.
        if (!e)
            c_.messaggi.Avviso(113,
                               "Errore:", {"", "Archivio in gioco non scritto:", e.messaggio, ""});
    }
    QDialog::done(r);
}

} // namespace numelio
