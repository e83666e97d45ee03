/*
 * Runs a preview window around the recording engine it owns: toolbar keys arrive in Comando, which
 * drives the engine, and pages reach the view through MostraPagina. The first show runs Carica,
 * which fills the printer list if there is one, sizes the sheet and shows page 1. Zoom steps and
 * printer choices both pass through ApplicaZoom, which works out the scale and shows the current
 * page again. If the printer's facts cannot be read, it tells the user and sets StampaAnnullata in
 * the caller's StatoStampa.
 */
#include "print/ui/frm_PrinterPreview.h"

#include "print/GeometriaStampa.h"
#include "print/ui/ServizioStampanti.h"
#include "print/ui/StampaProgramma.h"
#include "print/ui/VistaPagina.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace numelio {

namespace {

// A print command of the user: every job of it goes into one PDF file.
std::optional<ServizioStampanti::Comando> ComandoDi(Stampante& s) {
    // Another kind of Stampante gives an empty optional, and its jobs then run without a command
    // around them.
    std::optional<ServizioStampanti::Comando> c;
    if (auto* servizio = dynamic_cast<ServizioStampanti*>(&s)) c.emplace(*servizio);
    return c;
}

} // namespace

frm_PrinterPreview::frm_PrinterPreview(StatoStampa& stato, QWidget* parent,
                                       std::optional<ServiziStampa> servizi)
    : frm_PrinterPreview(stato, parent, servizi, true,
                         QStringLiteral("Anteprima di Stampa:    ZUV-Pavilorn")) {}

frm_PrinterPreview::frm_PrinterPreview(StatoStampa& stato, QWidget* parent,
                                       std::optional<ServiziStampa> servizi, bool listaStampanti,
                                       const QString& titolo)
    : CorniceAnteprima(titolo, parent), stato_(stato),
      servizi_(servizi ? *servizi : ServiziProgramma()) {
    setObjectName(listaStampanti ? "frm_PrinterPreview" : "Frm_P2");
    motore_ = std::make_unique<cPrinterPreview>(servizi_, stato_.StampaAnnullata);
    motore_->PCT = this;
    Costruisci(listaStampanti);
    setWindowState(windowState() | Qt::WindowMaximized);
}

frm_PrinterPreview::~frm_PrinterPreview() {
    // motore_ is destroyed after this body, so the link is cut first and the engine cannot call a
    // window that is being taken apart.
    motore_->PCT = nullptr;
}

void frm_PrinterPreview::Costruisci(bool listaStampanti) {
    AggiungiPulsante("StampaTutto", "  Stampa Tutto  ", QStyle::SP_DialogSaveButton);
    AggiungiPulsante("StampaPagina", "  Stampa Pagina  ", QStyle::SP_FileIcon);
    Spazio(8);
    AggiungiPulsante("PrimaPagina", "  Prima Pagina  ", QStyle::SP_MediaSkipBackward);
    AggiungiPulsante("PaginaMeno", QString(), QStyle::SP_MediaSeekBackward);
    CasellePagine(text1_, text2_, false);
    text1_->setObjectName("Text1");
    text2_->setObjectName("Text2");
    AggiungiPulsante("PaginaPiu", QString(), QStyle::SP_MediaSeekForward);
    AggiungiPulsante("UltimaPagina", "  Ultima Pagina  ", QStyle::SP_MediaSkipForward);
    Spazio(8);
    AggiungiPulsante("ZoomMeno", QString(), QStyle::SP_ArrowDown);
    AggiungiPulsante("ZoomPiu", QString(), QStyle::SP_ArrowUp);
    Spazio(8);
    AggiungiPulsante("Chiudi", "  Chiudi Finestra  ", QStyle::SP_DialogCloseButton);
    if (listaStampanti) {
        Spazio(16);
        auto* box = new QWidget(barra_);
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        combo1_ = new QComboBox(box);
        combo1_->setObjectName("Combo1");
        combo1_->setMinimumWidth(220);
        auto* text3 = new QLabel("Seleziona Stampante", box);
        text3->setObjectName("Text3");
        v->addWidget(combo1_);
        v->addWidget(text3);
        AggiungiWidget(box);
        // This signal fires for a user's choice, not when code sets the index.
        connect(combo1_, &QComboBox::activated, this, [this] { SceltaStampante(); });
    }
    vista_->ImpostaMargine(7); // 100 twips
    vista_->ImpostaSfondo(palette().color(QPalette::Dark));
}

void frm_PrinterPreview::showEvent(QShowEvent* e) {
    Carica();
    CorniceAnteprima::showEvent(e);
}

void frm_PrinterPreview::Carica() {
    // Later shows keep the zoom and the page the user left.
    if (caricato_) return;
    caricato_ = true;
    zoom_ = 100;
    if (combo1_) CaricaStampanti();
    ApplicaZoom();
    motore_->ShowPage(1);
    // The page total is written only here, so the document has to be complete before the load step
    // runs.
    text1_->setText(QString::number(motore_->Pages()));
    text2_->setText(QString::number(motore_->Page()));
}

void frm_PrinterPreview::CaricaStampanti() {
    // While the flag is set SceltaStampante returns at once, so filling the list selects no
    // printer.
    riempimento_ = true;
    combo1_->clear();
    for (const std::string& n : servizi_.stampante.Installate())
        combo1_->addItem(QString::fromStdString(n));
    if (stato_.StampanteTabulato.empty() && combo1_->count() > 0)
        stato_.StampanteTabulato = combo1_->itemText(0).toStdString();
    // A name that is not in the list leaves the list without a selection.
    combo1_->setCurrentIndex(combo1_->findText(QString::fromStdString(stato_.StampanteTabulato)));
    riempimento_ = false;
}

void frm_PrinterPreview::SceltaStampante() {
    if (riempimento_) return;
    const std::string nome = combo1_->currentText().toStdString();
    // A name that matches no printer leaves the current printer as it is.
    if (servizi_.stampante.Seleziona(nome)) stato_.StampanteTabulato = nome;
    // The new printer may have another paper, which changes the sheet only while no document is
    // open or finished.
    ApplicaZoom();
}

void frm_PrinterPreview::ApplicaZoom() {
    FattiStampante f;
    ErroreStampa errore;
    if (!servizi_.stampante.Fatti(f, errore)) {
        servizi_.messaggi.MsgBox(MsgAttenzione, TitoloErroreStampante, TestoErroreStampante());
        stato_.StampaAnnullata = 1;
        return;
    }
    // At 100 % the sheet has the paper's size at the screen's logical resolution.
    const double mm = servizi_.dpiSchermo / 25.4 * zoom_ / 100.0;
    const DocumentoStampa& d = motore_->Documento();
    // An open or finished document is shown on its own recorded paper size; without one the
    // current printer's paper is used.
    const bool registrato = motore_->Finito() || motore_->Aperto();
    vista_->ImpostaFoglio(registrato ? d.cartaLarghezzaMm : f.cartaLarghezzaMm,
                          registrato ? d.cartaAltezzaMm : f.cartaAltezzaMm, mm);
    // With no current page (0) page 1 is shown; otherwise the same page is shown again at the new
    // scale.
    motore_->ShowPage(motore_->Page() == 0 ? 1 : motore_->Page());
}

void frm_PrinterPreview::MostraPagina(const DocumentoStampa& documento, int32_t pagina) {
    // The engine counts pages from 1 and the view from 0, so page 3 becomes index 2.
    vista_->Mostra(&documento, static_cast<size_t>(pagina - 1));
}

void frm_PrinterPreview::AggiornaPagina() {
    text2_->setText(QString::number(motore_->Page()));
}

void frm_PrinterPreview::Comando(const QString& chiave) {
    cPrinterPreview& p = *motore_;
    if (chiave == "StampaTutto") {
        if (stato_.ContestoStampa == "Cedolina") stato_.ContestoStampa = "Stampato";
        // The local variable keeps the command open until the branch ends, after PrintReport has
        // returned; a discarded temporary would close it before the printing starts.
        auto comando = ComandoDi(servizi_.stampante);
        p.PrintReport();
    } else if (chiave == "StampaPagina") {
        auto comando = ComandoDi(servizi_.stampante);
        p.PrintPage();
    } else if (chiave == "PrimaPagina") {
        p.ShowPage(1);
        AggiornaPagina();
    } else if (chiave == "PaginaMeno") {
        if (p.Page() == 1) return;
        p.ShowPage(p.Page() - 1);
        AggiornaPagina();
    } else if (chiave == "PaginaPiu") {
        if (p.Page() == p.Pages()) return;
        p.ShowPage(p.Page() + 1);
        AggiornaPagina();
    } else if (chiave == "UltimaPagina") {
        p.ShowPage(p.Pages());
        AggiornaPagina();
    } else if (chiave == "ZoomMeno") {
        // Steps of 20 stop at 20 and 200, so from 100 there are four down and five up. At 96 dots
        // per inch, 120 % gives about 4.54 pixels per millimetre and an A4 sheet 952 pixels wide.
        if (zoom_ > 20) zoom_ -= 20;
        ApplicaZoom();
    } else if (chiave == "ZoomPiu") {
        if (zoom_ < 200) zoom_ += 20;
        ApplicaZoom();
    } else if (chiave == "Chiudi") {
        reject();
    }
}

// The false leaves out the printer list, so combo1_ stays null and Carica skips filling it.
Frm_P2::Frm_P2(StatoStampa& stato, QWidget* parent, std::optional<ServiziStampa> servizi)
    : frm_PrinterPreview(stato, parent, servizi, false, QStringLiteral("Anteprima Tabulato:")) {}

} // namespace numelio
