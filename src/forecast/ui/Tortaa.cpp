/*
 * Counts how many columns hold each number and shows the result as a chart and a table sharing one
 * area. ContaSegni starts a job on a copy of the columns; MostraProgresso feeds the chart from
 * shared atomic counts while it runs, and FineConteggio then redraws or closes the window.
 * conteggioInCorso_ guards the cycle: it refuses a second count and turns a close into a request
 * to stop. A complete count must be recorded in the state before the table is refilled, because
 * the table reads it from there.
 */
#include "forecast/ui/Tortaa.h"

#include "common/CartellaProgramma.h"
#include "common/FormatoNumeri.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "forecast/ui/VistaGraficoSegni.h"
#include "print/StampaStatistiche.h"
#include "print/ui/PerAnteprima.h"
#include "print/ui/StampaProgramma.h"
#include "shell/ui/EsecutoreLavori.h"
#include "shell/ui/ServiziFinestre.h"

#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStackedLayout>
#include <QTableWidget>
#include <QTimer>
#include <utility>
#include <QVBoxLayout>

namespace numelio {

Tortaa::Tortaa(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi* messaggi,
               EsecutoreLavori& lavori, QWidget* parent)
    : QDialog(parent), stato_(stato), cartella_(cartella), messaggi_(messaggi), lavori_(lavori) {
    setObjectName("Tortaa");
    setWindowTitle("Distribuzione segni:");
    auto* principale = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    auto* pila = new QStackedLayout(area);
    // Both views stay laid out one over the other. frame1_ is added first, which makes it the
    // current widget and keeps it on top, so hiding or showing it alone switches between chart and
    // table. Its filled background covers the chart.
    pila->setStackingMode(QStackedLayout::StackAll);
    grafico_ = new VistaGraficoSegni(stato_.NumeroMassimo, area);
    frame1_ = new QGroupBox("Distribuzione Segni:", area);
    frame1_->setObjectName("Frame1");
    frame1_->setAutoFillBackground(true);
    auto* lt = new QVBoxLayout(frame1_);
    tabella_ = new QTableWidget(10, 10, frame1_);
    tabella_->setObjectName("MSFLStatistiche");
    QStringList intestazioni;
    for (int k = 0; k < 5; ++k)
        intestazioni << "Val."
                     << "Distribuz.";
    tabella_->setHorizontalHeaderLabels(intestazioni);
    tabella_->verticalHeader()->hide();
    tabella_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabella_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    lt->addWidget(tabella_);
    pila->addWidget(frame1_);
    pila->addWidget(grafico_);
    frame1_->hide();
    principale->addWidget(area, 1);

    auto* tasti = new QHBoxLayout;
    comStampa_ = new QPushButton("Stampa", this);
    comStampa_->setObjectName("ComStampa");
    comStampa_->setToolTip("  Anteprima di Stampa  ");
    tasti->addWidget(comStampa_);
    connect(comStampa_, &QPushButton::clicked, this, &Tortaa::StampaGrafico);
    tasti->addStretch();
    const char* testi[3] = {"Chiudi", "Avvia", "Distribuzione"};
    // The order sets the places from left to right, Distribuzione, Avvia, Chiudi, while the index
    // stays the button's identity.
    for (int i : {2, 1, 0}) {
        esci_[i] = new QPushButton(testi[i], this);
        esci_[i]->setObjectName(QString("Esci%1").arg(i));
        esci_[i]->setAutoDefault(false);
        tasti->addWidget(esci_[i]);
    }
    esci_[1]->setToolTip(" Avvia  elaborazione ");
    principale->addLayout(tasti);
    connect(esci_[2], &QPushButton::clicked, this,
            [this] { frame1_->setVisible(frame1_->isHidden()); });
    connect(esci_[1], &QPushButton::clicked, this, &Tortaa::ContaSegni);
    connect(esci_[0], &QPushButton::clicked, this, &Tortaa::reject);

    // Each k is a pair of columns, value and count, holding ten numbers: k = 3 and r = 7 give 37,
    // in row 6, column 6.
    for (int k = 0; k < 5; ++k)
        for (int r = 1; r <= 10; ++r) {
            auto* c = new QTableWidgetItem(QString::fromStdString(Str(r + 10 * k) + " ="));
            c->setTextAlignment(Qt::AlignCenter);
            tabella_->setItem(r - 1, 2 * k, c);
        }
    // Counts already held for this system are drawn at once, and a nonzero graficoMostrato_ keeps
    // event from starting a new count on activation.
    if (SegniContati(stato_)) {
        for (int n = 0; n <= 90; ++n)
            conteggi_[static_cast<size_t>(n)] = stato_.RisultatiSegni[static_cast<size_t>(n)];
        grafico_->ImpostaConteggi(conteggi_, stato_.ColonneTotali);
        graficoMostrato_ = 1;
    }
    RiempiTabella();
    RipristinaPosizione(this, stato_, 47);
}

// Reads the state and not conteggi_, so RegistraSegni has to run first for new counts to show.
// setItem deletes the item it replaces, so refilling does not pile up cells.
void Tortaa::RiempiTabella() {
    for (int k = 0; k < 5; ++k)
        for (int r = 1; r <= 10; ++r) {
            const int n = r + 10 * k;
            // The last cell, k = 4 and r = 10, stands for 50 and shows 0 whatever the state holds.
            const int32_t v =
                n <= 90 && n != 50 ? stato_.RisultatiSegni[static_cast<size_t>(n)] : 0;
            auto* c = new QTableWidgetItem(QString::fromStdString(Str(v)));
            c->setTextAlignment(Qt::AlignCenter);
            tabella_->setItem(r - 1, 2 * k + 1, c);
        }
}

// The count is put off to the next turn of the event loop, so that the activation is fully handled
// before the window changes.
bool Tortaa::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && graficoMostrato_ == 0 && !conteggioInCorso_)
        QTimer::singleShot(0, this, &Tortaa::ContaSegni);
    return QDialog::event(e);
}

void Tortaa::ContaSegni() {
    if (conteggioInCorso_) return;
    esci_[1]->setEnabled(false);
    esci_[0]->setText("Annulla calcolo");
    grafico_->Azzera();
    // With no columns the cycle ends here without a job, through the same ending that gives the
    // buttons back.
    if (stato_.ColonneTotali <= 0) {
        FineConteggio(EsitoConteggio::Contato);
        return;
    }
    conteggioInCorso_ = true;
    // The count works on its own copy of the columns; what it has counted so far is shared with
    // the window through the atomic counts, which the window reads as the count goes on.
    auto parziali = std::make_shared<Parziali>();
    // Shared with the job, so the buffer lives as long as either side needs it. Each count gets a
    // new one, starting from zeros.
    parziali_ = parziali;
    struct Esito {
        EsitoConteggio esito = EsitoConteggio::Interrotto;
        ConteggiSegni conteggi{};
    };
    EsecutoreLavori::Opzioni o;
    o.intervallo = 40;
    o.avanzamento = [this](double) { MostraProgresso(); };
    // A count that failed has been reported: the window stays, ready for another.
    o.dopo = [this] {
        lavoro_ = 0;
        // FineConteggio clears the flag, so if it is still set here no result has reached that
        // method and the buttons must be given back now.
        if (conteggioInCorso_) RiprendiComandi();
    };
    lavoro_ = lavori_.Avvia(
        this,
        [ingresso = FotografiaSegni(stato_, cartella_("zuv/zuv.zuv")),
         parziali](ControlloLavoro& c) {
            Esito e;
            // Kept as a double so that the progress is a fraction: column 250 of 1000 gives 0.25,
            // where integer division would give 0.
            const double totali = static_cast<double>(ingresso.ColonneTotali);
            // The namespace is needed: a plain ContaSegni would find the member function of this
            // class.
            e.esito = numelio::ContaSegni(
                ingresso, c.SegnaleStop(),
                [&](int64_t colonna, const ConteggiSegni& k) {
                    // Relaxed order is enough because each count stands alone. A redraw may mix
                    // two steps, and a later one replaces it.
                    for (size_t n = 0; n < k.size(); ++n)
                        (*parziali)[n].store(k[n], std::memory_order_relaxed);
                    c.Avanzamento(static_cast<double>(colonna) / totali);
                },
                e.conteggi);
            return e;
        },
        [this](Esito e) {
            conteggi_ = e.conteggi;
            // Only a complete count enters the state; a partial one would otherwise be taken later
            // for the system's result.
            if (e.esito == EsitoConteggio::Contato) RegistraSegni(stato_, conteggi_);
            FineConteggio(e.esito);
        },
        std::move(o));
}

void Tortaa::MostraProgresso() {
    if (!parziali_) return;
    // The bars grow towards their final height, against the final count of columns.
    std::array<int64_t, 91> c{};
    // A number found in 60 columns so far, out of 400 in all, is drawn as 60 of 400 even if only
    // 100 have been examined.
    for (size_t n = 0; n < c.size(); ++n)
        c[n] = (*parziali_)[n].load(std::memory_order_relaxed);
    grafico_->ImpostaConteggi(c, stato_.ColonneTotali);
}

void Tortaa::RiprendiComandi() {
    conteggioInCorso_ = false;
    esci_[1]->setEnabled(true);
    esci_[0]->setText("Chiudi");
}

// The buttons and the flag are restored first, whatever the outcome. Interrotto completes a close
// that reject or closeEvent had put off, and calls the base reject directly.
void Tortaa::FineConteggio(EsitoConteggio esito) {
    RiprendiComandi();
    switch (esito) {
    case EsitoConteggio::Contato:
        grafico_->ImpostaConteggi(conteggi_, stato_.ColonneTotali);
        RiempiTabella();
        break;
    case EsitoConteggio::Interrotto:
        QDialog::reject();
        break;
    case EsitoConteggio::NonSviluppato: {
        const std::string nome = stato_.NomeSistema + ".cna";
        // messaggi_ may be null; the window then closes without a notice.
        if (messaggi_)
            messaggi_->Avviso(
                113, "Sistema senza sviluppato = " + nome,
                {"", "Il sistema  =  " + nome, "non e sviluppato, sviluppa il sistema prima!", ""});
        QDialog::reject();
        break;
    }
    }
}

void Tortaa::StampaGrafico() {
    // The window is printed as it shows itself (the chart, or the table when it is shown),
    // on white and without its buttons, which keep their room.
    const std::vector<QWidget*> bianchi = {this, frame1_, tabella_, grafico_};
    // Holds the old palettes and fill flags in the order of bianchi, since the restore below pairs
    // them by index.
    std::vector<std::pair<QPalette, bool>> prima;
    for (QWidget* w : bianchi) {
        prima.push_back({w->palette(), w->autoFillBackground()});
        QPalette p = w->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Button, Qt::white);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    std::vector<QPushButton*> nascosti = {comStampa_, esci_[0], esci_[1], esci_[2]};
    for (QPushButton* b : nascosti) {
        QSizePolicy sp = b->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        b->setSizePolicy(sp);
        b->hide();
    }
    // The picture has to be taken between whitening and restoring, while the buttons are hidden.
    const Immagine figura = CatturaForm(this);
    const QDate oggi = QDate::currentDate();
    auto ep = NuovoEasyPrint();
    StampaDistribuzioneSegni(*ep, figura, stato_.NomeSistema,
                             DataItalianaEstesa(oggi.year(), static_cast<unsigned>(oggi.month()),
                                                static_cast<unsigned>(oggi.day())));
    for (size_t i = 0; i < bianchi.size(); ++i) {
        bianchi[i]->setPalette(prima[i].first);
        bianchi[i]->setAutoFillBackground(prima[i].second);
    }
    for (QPushButton* b : nascosti)
        b->show();
    // Any value but 0 keeps a later activation, such as the return from the preview, from starting
    // a count.
    graficoMostrato_ = 10;
}

void Tortaa::reject() {
    if (conteggioInCorso_) {
        lavori_.Ferma(lavoro_); // the count stops at its next tenth column and the window closes
        return;
    }
    QDialog::reject();
}

// The close is refused for now; FineConteggio closes the window when the job reports that it
// stopped.
void Tortaa::closeEvent(QCloseEvent* e) {
    if (conteggioInCorso_) {
        lavori_.Ferma(lavoro_);
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// Saves to slot 47, the one the constructor restores from.
void Tortaa::done(int risultato) {
    RicordaPosizione(this, stato_, 47);
    QDialog::done(risultato);
}

} // namespace numelio
