/*
 * Runs the preview window of an EasyPrint engine: moving between pages, zoom, grid, choice of
 * printer, deletion and printing. Init must bind the engine before the commands work, and
 * ShowFirstPage then shows page 1. Toolbar clicks arrive in Comando, which updates the page number
 * or the offsets and calls VisualizzaPagina; that has the engine compose the page and hands it to
 * the view. The two combo boxes work through their change signals, held back by flags while the
 * code fills them.
 */
#include "print/ui/F_Anteprima.h"

#include "common/Arrotondamenti.h"
#include "print/EasyPrint.h"
#include "print/SceltaPagine.h"
#include "print/ZoomAnteprima.h"
#include "print/ui/F_SelPagine.h"
#include "print/ui/PerAnteprima.h"
#include "print/ui/ServizioStampanti.h"
#include "print/ui/VistaPagina.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolBar>
#include <cmath>
#include <optional>

namespace numelio {

namespace {

QColor Colore(ColoreRGB c) {
    return QColor(Rosso(c), Verde(c), Blu(c));
}

} // namespace

F_Anteprima::F_Anteprima(QWidget* parent) : CorniceAnteprima("Anteprima di stampa", parent) {
    setObjectName("F_Anteprima");
    AggiungiPulsante("Stampa", "  Stampa  ", QStyle::SP_DialogSaveButton);
    AggiungiPulsante("PaginaCorrente", "  Stampa pagina Corrente  ", QStyle::SP_FileIcon);
    Spazio(13);
    AggiungiPulsante("Prima", "  Prima Pagina  ", QStyle::SP_MediaSkipBackward);
    AggiungiPulsante("Indietro", "Indietro", QStyle::SP_MediaSeekBackward);
    CasellePagine(text1_, txtPag_, true);
    text1_->setObjectName("Text1");
    txtPag_->setObjectName("TxtPag");
    // Lets eventFilter see the keys typed in the page box before the box does.
    txtPag_->installEventFilter(this);
    AggiungiPulsante("Avanti", "Avanti", QStyle::SP_MediaSeekForward);
    AggiungiPulsante("Ultima", "Ultima pagina", QStyle::SP_MediaSkipForward);
    Spazio(13);
    AggiungiPulsante("Adatta", "Adatta dimensione", QStyle::SP_TitleBarNormalButton);
    AggiungiPulsante("Zoom", "Zoom al 100 %", QStyle::SP_TitleBarMaxButton);
    cmbZoom_ = new QComboBox(barra_);
    cmbZoom_->setObjectName("CmbZoom");
    cmbZoom_->setFixedWidth(80);
    AggiungiWidget(cmbZoom_);
    AggiungiPulsante("Elimina", "Elimina pagina", QStyle::SP_TrashIcon);
    AggiungiPulsante("Griglia", "Griglia", QStyle::SP_FileDialogListView, true);
    AggiungiPulsante("Margini", "Reimposta margini", QStyle::SP_BrowserReload);
    Spazio(13);
    cmbPrinter_ = new QComboBox(barra_);
    cmbPrinter_->setObjectName("CmbPrinter");
    cmbPrinter_->setFixedWidth(180);
    AggiungiWidget(cmbPrinter_);
    AggiungiPulsante("ShowPrinter", "Apri finestra selezione stampante",
                     QStyle::SP_FileDialogDetailedView);
    AggiungiPulsante("Chiudi", "  Chiudi Finestra  ", QStyle::SP_DialogCloseButton);
    // Filling the list also changes its index, so the flag keeps those changes from redrawing the
    // page.
    connect(cmbZoom_, &QComboBox::currentIndexChanged, this, [this] {
        if (!riempiZoom_) CambiaZoom();
    });
    connect(cmbPrinter_, &QComboBox::currentIndexChanged, this, [this] {
        if (!riempiStampanti_) CambiaStampante();
    });
    vista_->ImpostaOmbre(true);
    vista_->ImpostaTrascinamento(true);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void F_Anteprima::Init(EasyPrint& cEasy) {
    // Only the address is kept, so the engine must outlive its use by the window.
    motore_ = &cEasy;
    QPalette p = palette();
    p.setColor(QPalette::Window, Colore(motore_->ColoreSfondoFormAnteprima));
    setPalette(p);
    vista_->ImpostaSfondo(Colore(motore_->ColoreSfondoAreaAnteprima));
    // No page is chosen yet; 0 makes VisualizzaPagina show an empty view.
    pagina_ = 0;
    CaricaZoom();
    // Held until the current printer is selected below, otherwise filling the list would run
    // CambiaStampante and alter the printer.
    riempiStampanti_ = true;
    std::vector<std::string> nomi;
    int scelto = -1;
    motore_->LoadComboPrinters(nomi, scelto);
    cmbPrinter_->clear();
    for (const std::string& n : nomi)
        cmbPrinter_->addItem(QString::fromStdString(n));
    cmbPrinter_->setCurrentIndex(scelto);
    riempiStampanti_ = false;
    // Comes after CaricaZoom because the sheet size depends on the zoom selected.
    DimensionaPagina();
    text1_->setText(QString::number(motore_->PagineTotAnteprima()));
}

// Each entry carries its percentage as item data, which ZoomCorrente reads back, so the visible
// text is never parsed for it.
void F_Anteprima::CaricaZoom() {
    riempiZoom_ = true;
    cmbZoom_->clear();
    for (int i = 0; i < VociZoom; ++i)
        cmbZoom_->addItem(QString::fromStdString(TestoVoceZoom(i)), PercentualeVoce(i));
    ImpostaZoomCento();
    riempiZoom_ = false;
}

void F_Anteprima::ImpostaZoomCento() {
    CercaVoceCombo("100 %", cmbZoom_);
}

int F_Anteprima::ZoomCorrente() const {
    // With nothing selected in the list the zoom counts as 100.
    return cmbZoom_->currentIndex() >= 0 ? cmbZoom_->currentData().toInt() : 100;
}

void F_Anteprima::DimensionaPagina() {
    if (!motore_) return;
    // The sheet from paper edge to paper edge, at the screen's resolution times the zoom.
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    // The unprintable strip is added on both sides, taking the two as equal: a printable width of
    // 200 with an offset of 5 gives a sheet of 210. The offset may be negative, hence the absolute
    // value.
    const double larghezza =
        motore_->Stampante().ScaleWidth() + 2 * std::abs(motore_->AreaNonStampabileX());
    const double altezza =
        motore_->Stampante().ScaleHeight() + 2 * std::abs(motore_->AreaNonStampabileY());
    const int z = ZoomCorrente();
    const double mm = dpi / 25.4;
    // The zoom factor, taken from the width as the engine scales it. It applies to both
    // directions, so the sheet keeps its proportions.
    const double k = EasyPrint::ScalaZoom(larghezza, z) / larghezza;
    vista_->ImpostaMargine(static_cast<int>(std::lround(10 * mm))); // 10 mm free around it
    vista_->ImpostaFoglio(larghezza, altezza, mm * k);
}

void F_Anteprima::GestioneLimitiScroll() {
    vista_->AzzeraScroll();
}

void F_Anteprima::ShowFirstPage() {
    pagina_ = 1;
    VisualizzaPagina();
}

void F_Anteprima::VisualizzaPagina() {
    if (!motore_) return;
    // Page 0 stands for no page, as before ShowFirstPage or after the last page is deleted.
    if (pagina_ <= 0) {
        txtPag_->setText(QString());
        vista_->Mostra(nullptr, 0);
    } else {
        // The engine has to compose the page first, since the view is then given the page it
        // holds.
        motore_->VisualizzaPaginaAnteprima(pagina_, ZoomCorrente(), offX_, offY_);
        vista_->Mostra(&motore_->PaginaAnteprima(), 0);
        txtPag_->setText(QString::number(pagina_));
    }
    AbilitaControlli();
}

void F_Anteprima::AbilitaControlli() {
    const int32_t n = motore_ ? motore_->PagineTotAnteprima() : 0;
    const bool pagine = n >= 1;
    vista_->MostraFoglio(pagine);
    vista_->horizontalScrollBar()->setEnabled(pagine);
    vista_->verticalScrollBar()->setEnabled(pagine);
    cmbZoom_->setEnabled(pagine);
    cmbPrinter_->setEnabled(pagine);
    // Typing a page number makes sense only with more than one page.
    txtPag_->setEnabled(n > 1);
}

void F_Anteprima::DisegnaGriglia() {
    if (!motore_) return;
    // Lines every 5 units of the printer's scale from the sheet's edge (rounded), over the
    // whole sheet, in millimetres of the paper.
    const double ax = motore_->AreaNonStampabileX(), ay = motore_->AreaNonStampabileY();
    const double alto = ArrotondaPari(motore_->Stampante().ScaleHeight());
    const double largo = ArrotondaPari(motore_->Stampante().ScaleWidth());
    std::vector<double> xs, ys;
    // With ay = -4 and alto = 290, y runs -4, 1, 6 up to 286, and subtracting ay puts the lines at
    // 0, 5, 10 up to 290.
    for (double y = ArrotondaPari(ay); y <= alto; y += 5)
        ys.push_back(y - ay);
    for (double x = ArrotondaPari(ax); x <= largo; x += 5)
        xs.push_back(x - ax);
    vista_->ImpostaGriglia(std::move(xs), std::move(ys), Colore(motore_->ColoreGrigliaAnteprima));
}

void F_Anteprima::Comando(const QString& chiave) {
    // Until Init has bound an engine, closing is the one command that works.
    if (!motore_) {
        if (chiave == "Chiudi") reject();
        return;
    }
    const int32_t n = motore_->PagineTotAnteprima();
    // The forward commands take the total from the box, so its text must be refreshed whenever the
    // number of pages changes, as the Elimina branch does.
    const int32_t totale = static_cast<int32_t>(ValoreCifre(text1_->text().toStdString()));
    if (chiave == "Prima") {
        if (pagina_ < 2) return;
        pagina_ = 1;
        vista_->AzzeraScroll();
        VisualizzaPagina();
    } else if (chiave == "Indietro") {
        if (pagina_ < 2) return;
        --pagina_;
        vista_->AzzeraScroll();
        VisualizzaPagina();
    } else if (chiave == "Avanti") {
        if (totale <= pagina_) return;
        ++pagina_;
        vista_->AzzeraScroll();
        VisualizzaPagina();
    } else if (chiave == "Ultima") {
        if (totale <= pagina_) return;
        pagina_ = n;
        vista_->AzzeraScroll();
        VisualizzaPagina();
    } else if (chiave == "Stampa") {
        StampaConSelezione();
    } else if (chiave == "PaginaCorrente") {
        StampaPaginaCorrente();
    } else if (chiave == "Elimina") {
        EliminaPaginaCorrente();
        text1_->setText(QString::number(motore_->PagineTotAnteprima()));
    } else if (chiave == "Zoom") {
        // The redraw comes from the combo's signal through CambiaZoom, so nothing happens if 100 %
        // is already selected.
        cmbZoom_->setCurrentIndex(VoceCento);
    } else if (chiave == "ShowPrinter") {
        ApriImpostaStampante();
    } else if (chiave == "Adatta") {
        AdattaZoom();
    } else if (chiave == "Margini") {
        vista_->AzzeraScroll();
        // Brings the print offsets back to zero; the same offsets are used for the preview and for
        // printing.
        offX_ = offY_ = 0;
        VisualizzaPagina();
    } else if (chiave == "Griglia") {
        // Qt toggles a checkable action before it emits triggered, so this is already the new
        // state.
        if (Pulsante("Griglia")->isChecked())
            DisegnaGriglia();
        else
            vista_->ImpostaGriglia({}, {}, QColor());
        VisualizzaPagina();
    } else if (chiave == "Chiudi") {
        reject();
    }
}

void F_Anteprima::VaiAPagina() {
    const double v = ValoreCifre(txtPag_->text().toStdString());
    // The range is checked on the double, before the conversion, so a long run of digits is
    // refused here instead of overflowing int32_t. The page shown does not change.
    if (v <= 0 || v > motore_->PagineTotAnteprima()) {
        motore_->Messaggi().MsgBox(MsgAttenzione, TitoloProgramma, "Numero di pagina non valido");
        return;
    }
    pagina_ = static_cast<int32_t>(v);
    VisualizzaPagina();
}

bool F_Anteprima::eventFilter(QObject* o, QEvent* e) {
    // The test on motore_ also covers VaiAPagina, which uses the engine without checking it.
    if (o == txtPag_ && e->type() == QEvent::KeyPress && motore_) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            VaiAPagina();
            // Stops Enter here, so that the dialog does not treat it as its own key.
            return true;
        }
        const QString t = k->text();
        const bool cifra = t.size() == 1 && t[0] >= '0' && t[0] <= '9';
        // Keys that produce text are swallowed unless they are a digit, Backspace or Escape; keys
        // without text, such as the arrows, pass through.
        if (!cifra && k->key() != Qt::Key_Backspace && !t.isEmpty() && k->key() != Qt::Key_Escape)
            return true;
    }
    return CorniceAnteprima::eventFilter(o, e);
}

void F_Anteprima::resizeEvent(QResizeEvent* e) {
    CorniceAnteprima::resizeEvent(e);
    vista_->AzzeraScroll();
}

void F_Anteprima::CambiaZoom() {
    vista_->AzzeraScroll();
    // The sheet is resized before the page is composed, so both use the new zoom.
    DimensionaPagina();
    if (Pulsante("Griglia")->isChecked()) DisegnaGriglia();
    VisualizzaPagina();
}

void F_Anteprima::AdattaZoom() {
    vista_->AzzeraScroll();
    const double dpi = logicalDpiY() > 0 ? logicalDpiY() : 96;
    // The visible height in millimetres: 960 pixels at 96 dpi are 254 mm.
    const double visibile = vista_->viewport()->height() * 25.4 / dpi;
    // Beyond the list's last entry the fit takes the last, 250 %.
    cmbZoom_->setCurrentIndex(VoceAdatta(motore_->Stampante().ScaleHeight(), visibile));
}

void F_Anteprima::EliminaPaginaCorrente() {
    const int r = motore_->Messaggi().MsgBox(MsgDomanda + MsgSiNo, "Conferma eliminazione pagina",
                                             "Eliminare la pagina corrente n° " +
                                                 std::to_string(pagina_) + " ?");
    if (r != RispostaSi) return;
    if (!motore_->EliminaPagina(pagina_)) {
        motore_->Messaggi().MsgBox(MsgAttenzione, TitoloProgramma, "Errore pagina non eliminata");
        return;
    }
    // Deleting page 5 of 5 moves to page 4, and deleting the only page gives 0, which shows the
    // empty view. Deleting an inner page keeps the number, so the following page takes its place.
    if (motore_->PagineTotAnteprima() < pagina_) pagina_ = motore_->PagineTotAnteprima();
    VisualizzaPagina();
}

void F_Anteprima::StampaPaginaCorrente() {
    // Created only when the device is a ServizioStampanti. Being declared at function level, it
    // lives through both the printing and EndDoc.
    std::optional<ServizioStampanti::Comando> comando;
    if (auto* s = dynamic_cast<ServizioStampanti*>(&motore_->Stampante().Dispositivo()))
        comando.emplace(*s);
    motore_->StampaPaginaAnteprima(pagina_, offX_, offY_);
    motore_->Stampante().EndDoc();
}

void F_Anteprima::StampaConSelezione() {
    F_SelPagine scelta(this);
    // The dialog receives the same offsets as the preview.
    scelta.Init(*motore_, offX_, offY_);
    scelta.exec();
}

// Saves the current printer's settings or applies the saved ones, in the order orientation, paper
// size, copies, quality, colour mode. The indexes below rely on that order.
void F_Anteprima::MemImpParamPrinter(bool salva) {
    Stampante& s = motore_->Stampante().Dispositivo();
    if (salva) {
        ParametriStampante = {s.Orientation(), s.PaperSize(), s.Copies(), s.PrintQuality(),
                              s.ColorMode()};
        return;
    }
    s.ImpostaOrientation(ParametriStampante[0]);
    // Copies, quality and colour mode are passed on only within these ranges; any other saved
    // value leaves the printer's own setting alone.
    if (ParametriStampante[2] > 0) s.ImpostaCopies(ParametriStampante[2]);
    if (ParametriStampante[3] >= -4 && ParametriStampante[3] <= -1)
        s.ImpostaPrintQuality(ParametriStampante[3]);
    if (ParametriStampante[4] == 1 || ParametriStampante[4] == 2)
        s.ImpostaColorMode(ParametriStampante[4]);
    // The paper comes last and goes through the method that tells the user if the printer refuses
    // it.
    ImpostaFormatoCarta(ParametriStampante[1]);
}

void F_Anteprima::ImpostaFormatoCarta(int16_t codice) {
    Stampante& s = motore_->Stampante().Dispositivo();
    if (!s.ImpostaPaperSize(codice))
        motore_->Messaggi().MsgBox(MsgAttenzione, windowTitle().toStdString(),
                                   "Impossibile impostare il formato di carta codice " +
                                       std::to_string(codice) + " su " + s.DeviceName());
}

void F_Anteprima::CambiaStampante() {
    // The order matters: the settings are read from the old printer, the new one is selected, and
    // then they are applied to it.
    MemImpParamPrinter(true);
    // A name that matches no printer leaves the current printer as it is.
    motore_->Stampante().Dispositivo().Seleziona(cmbPrinter_->currentText().toStdString());
    MemImpParamPrinter(false);
    AggiornaDopoStampante();
}

void F_Anteprima::AggiornaDopoStampante() {
    // The engine is refreshed first because the sheet size and the grid below read the printer's
    // area from it.
    motore_->AggiornaStampante();
    // Going back to 100 % must not start CambiaZoom, as the same steps follow here once.
    riempiZoom_ = true;
    ImpostaZoomCento();
    riempiZoom_ = false;
    DimensionaPagina();
    if (Pulsante("Griglia")->isChecked()) DisegnaGriglia();
    VisualizzaPagina();
}

void F_Anteprima::ApriImpostaStampante() {
    std::string nome;
    if (motore_->ShowPrinterSetup(nome)) CambiaStampante();
}

} // namespace numelio
