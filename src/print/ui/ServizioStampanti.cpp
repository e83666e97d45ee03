/*
 * Keeps one QPrinter, for a real printer or for PDF output, translates its settings to and from
 * numeric codes, and hands out print jobs. A job on paper has its own painter, while PDF jobs
 * share one painter and one file. While a Comando object lives, successive PDF jobs add their
 * pages to that same file; it is closed when the last Comando ends, or with the job if there is
 * none. The PDF is written under a temporary name and takes its final name only when complete.
 */
#include "print/ui/ServizioStampanti.h"

#include "common/Arrotondamenti.h"
#include "print/ui/PittorePagina.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <filesystem>

namespace numelio {

namespace {

// The table is read in both directions, and the first match counts. Codes 9 and 10 both set A4,
// but an A4 page is always reported as 9, so the order of the rows matters.
struct Formato {
    int16_t codice;
    QPageSize::PageSizeId id;
};
// The paper codes of the old program and their sizes.
constexpr Formato Formati[] = {
    {1, QPageSize::Letter},      {2, QPageSize::Letter},      {3, QPageSize::Tabloid},
    {4, QPageSize::Ledger},      {5, QPageSize::Legal},       {7, QPageSize::Executive},
    {8, QPageSize::A3},          {9, QPageSize::A4},          {10, QPageSize::A4},
    {11, QPageSize::A5},         {12, QPageSize::B4},         {13, QPageSize::B5},
    {14, QPageSize::Folio},      {20, QPageSize::Envelope10}, {27, QPageSize::EnvelopeDL},
    {28, QPageSize::EnvelopeC5}, {34, QPageSize::EnvelopeB5}, {37, QPageSize::EnvelopeMonarch},
};

// An open modal window comes first, so that a new dialog lies above it. The result can be null,
// which gives a dialog without a parent.
QWidget* Genitore() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    return QApplication::activeWindow();
}

// The PDF printer has no driver of its own: its settings dialog offers the orientation, the one
// setting the engines take over. True when confirmed; the choice is left in `orizzontale`.
bool DialogoPdf(bool& orizzontale) {
    QDialog d(Genitore());
    d.setWindowTitle("PDF");
    auto* l = new QVBoxLayout(&d);
    auto* gruppo = new QGroupBox("Orientamento", &d);
    auto* g = new QVBoxLayout(gruppo);
    auto* verticale = new QRadioButton("Verticale", gruppo);
    auto* orizz = new QRadioButton("Orizzontale", gruppo);
    g->addWidget(verticale);
    g->addWidget(orizz);
    (orizzontale ? orizz : verticale)->setChecked(true);
    l->addWidget(gruppo);
    auto* tasti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    tasti->button(QDialogButtonBox::Cancel)->setText("Annulla");
    QObject::connect(tasti, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(tasti, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    l->addWidget(tasti);
    // Cancelling returns before the choice is written, so the caller's value is untouched.
    if (d.exec() != QDialog::Accepted) return false;
    orizzontale = orizz->isChecked();
    return true;
}

} // namespace

// The PDF file shared by the jobs of a command. `pagine` tells whether a page has been drawn yet,
// and `fallito` marks the whole file to be thrown away.
struct ServizioStampanti::FilePdf {
    QString destinazione, temporaneo;
    QPainter painter;
    bool pagine = false;
    bool fallito = false;
};

ServizioStampanti::ServizioStampanti() {
    // The system's default printer is preferred, then the first one installed; the PDF printer is
    // the last resort, so there is always one selected.
    const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
    std::string nome = NomePdf;
    if (!predefinita.isNull())
        nome = predefinita.printerName().toStdString();
    else if (!QPrinterInfo::availablePrinterNames().isEmpty())
        nome = QPrinterInfo::availablePrinterNames().front().toStdString();
    NuovoPrinter(nome);
}

ServizioStampanti::~ServizioStampanti() {
    ChiudiPdf();
}

ServizioStampanti& ServizioStampanti::Programma() {
    // Never destroyed: a printer must not outlive the application's print plugins, which go
    // before the program's static objects do. Every PDF file is closed when its command ends.
    static ServizioStampanti* servizio = new ServizioStampanti;
    return *servizio;
}

// Builds a fresh QPrinter, so orientation, paper, copies and colour set on the previous one are
// not carried over.
void ServizioStampanti::NuovoPrinter(const std::string& nome) {
    nome_ = nome;
    pdf_ = nome == NomePdf;
    if (pdf_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setPageSize(QPageSize(QPageSize::A4));
    } else {
        printer_ = std::make_unique<QPrinter>(
            QPrinterInfo::printerInfo(QString::fromStdString(nome)), QPrinter::HighResolution);
    }
    // Puts the painter's origin at the paper's corner instead of the printable area's, as
    // DipingiPagina expects.
    printer_->setFullPage(true);
}

std::vector<std::string> ServizioStampanti::Installate() const {
    std::vector<std::string> r;
    for (const QString& n : QPrinterInfo::availablePrinterNames())
        r.push_back(n.toStdString());
    r.push_back(NomePdf);
    return r;
}

// Selecting the current printer again keeps it with its settings; another installed name replaces
// it. An unknown name changes nothing.
bool ServizioStampanti::Seleziona(const std::string& nome) {
    for (const std::string& n : Installate())
        if (n == nome) {
            if (n != nome_) NuovoPrinter(n);
            return true;
        }
    return false;
}

std::string ServizioStampanti::DeviceName() const {
    return nome_;
}

bool ServizioStampanti::Fatti(FattiStampante& f, ErroreStampa& errore) const {
    if (!pdf_ && !printer_->isValid()) {
        errore = {ErroreStampante, "La stampante " + nome_ + " non risponde"};
        return false;
    }
    const double dpi = printer_->resolution();
    QPageLayout layout = printer_->pageLayout();
    // This is a copy, so the printer's layout is unaffected. The unit has to be set because
    // minimumMargins() answers in the layout's unit.
    layout.setUnits(QPageLayout::Millimeter);
    const QRectF carta = layout.fullRect(QPageLayout::Millimeter);
    // The printable area is what the printer can reach; the PDF file reaches the whole sheet.
    const QMarginsF minimi = pdf_ ? QMarginsF() : layout.minimumMargins();
    f.nome = nome_;
    f.dpiX = f.dpiY = dpi;
    f.cartaLarghezzaMm = carta.width();
    f.cartaAltezzaMm = carta.height();
    f.margineXPx = CLng(PixelDaMm(minimi.left(), dpi));
    f.margineYPx = CLng(PixelDaMm(minimi.top(), dpi));
    // With 5 mm margins on A4 at 600 dpi, 200 mm remain across, about 4724 pixels.
    f.larghezzaPx = CLng(PixelDaMm(carta.width() - minimi.left() - minimi.right(), dpi));
    f.altezzaPx = CLng(PixelDaMm(carta.height() - minimi.top() - minimi.bottom(), dpi));
    if (f.larghezzaPx <= 0 || f.altezzaPx <= 0) {
        errore = {ErroreStampante, "La stampante " + nome_ + " non dà il formato della carta"};
        return false;
    }
    return true;
}

// 1 stands for portrait and 2 for landscape, here and in ImpostaOrientation.
int16_t ServizioStampanti::Orientation() const {
    return printer_->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

bool ServizioStampanti::ImpostaOrientation(int16_t valore) {
    if (valore != 1 && valore != 2) return false;
    return printer_->setPageOrientation(valore == 2 ? QPageLayout::Landscape
                                                    : QPageLayout::Portrait);
}

int16_t ServizioStampanti::PaperSize() const {
    const QPageSize::PageSizeId id = printer_->pageLayout().pageSize().id();
    for (const Formato& f : Formati)
        if (f.id == id) return f.codice;
    return 256; // a size of the printer's own
}

bool ServizioStampanti::ImpostaPaperSize(int16_t codice) {
    for (const Formato& f : Formati)
        if (f.codice == codice) {
            if (!pdf_) {
                const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(nome_));
                // A driver that lists no sizes is taken to accept any of the table; otherwise the
                // size must be among those it lists.
                bool offerto = info.supportedPageSizes().isEmpty();
                for (const QPageSize& s : info.supportedPageSizes())
                    if (s.id() == f.id) offerto = true;
                if (!offerto) return false;
            }
            return printer_->setPageSize(QPageSize(f.id));
        }
    return false;
}

int16_t ServizioStampanti::Copies() const {
    return static_cast<int16_t>(printer_->copyCount());
}

bool ServizioStampanti::ImpostaCopies(int16_t copie) {
    if (copie < 1) return false;
    printer_->setCopyCount(copie);
    return true;
}

// A positive value is a resolution in dpi and is applied to real printers only. Values from -1 to
// -4 are stored without touching the resolution; 0 and anything below -4 are refused.
bool ServizioStampanti::ImpostaPrintQuality(int16_t qualita) {
    if (qualita == 0 || qualita < -4) return false;
    qualita_ = qualita;
    if (qualita > 0 && !pdf_) printer_->setResolution(qualita);
    return true;
}

int16_t ServizioStampanti::ColorMode() const {
    return printer_->colorMode() == QPrinter::GrayScale ? 1 : 2;
}

bool ServizioStampanti::ImpostaColorMode(int16_t modo) {
    if (modo != 1 && modo != 2) return false;
    printer_->setColorMode(modo == 1 ? QPrinter::GrayScale : QPrinter::Color);
    return true;
}

bool ServizioStampanti::MostraProprieta(const std::string& nome) {
    // The dialog shows the named printer's settings; nothing chosen there is kept.
    if (nome == NomePdf) {
        bool orizzontale = Orientation() == 2;
        return DialogoPdf(orizzontale);
    }
    QPrinter copia(QPrinterInfo::printerInfo(QString::fromStdString(nome)));
    copia.setPageLayout(printer_->pageLayout());
    QPageSetupDialog d(&copia, Genitore());
    return d.exec() == QDialog::Accepted;
}

bool ServizioStampanti::MostraImpostazioni(const std::string& nome) {
    // Only the selected printer can be set up, because the choices go into printer_.
    if (nome != nome_) return false;
    if (pdf_) {
        bool orizzontale = Orientation() == 2;
        if (!DialogoPdf(orizzontale)) return false;
        return ImpostaOrientation(orizzontale ? 2 : 1);
    }
    // The dialog works on a second QPrinter, so cancelling leaves the selected one as it was.
    QPrinter copia(QPrinterInfo::printerInfo(QString::fromStdString(nome)));
    copia.setPageLayout(printer_->pageLayout());
    QPageSetupDialog d(&copia, Genitore());
    if (d.exec() != QDialog::Accepted) return false;
    // The paper, its margins and its orientation as chosen, for the prints that follow.
    printer_->setPageLayout(copia.pageLayout());
    return true;
}

// ---- jobs ----

class LavoroQt : public LavoroStampa {
public:
    // The job keeps a reference to the service and draws through its printer, so the service must
    // outlive it.
    explicit LavoroQt(ServizioStampanti& s) : s_(s) {}
    // A paper job dropped without Fine is aborted. aperto_ is set only in Inizia, which PDF jobs
    // do not go through, so dropping one of those leaves the shared file alone.
    ~LavoroQt() override {
        if (aperto_) Annulla();
    }

    bool Inizia(ErroreStampa& errore) {
        if (!painter_.begin(s_.printer_.get())) {
            errore = {ErroreStampante, "La stampante " + s_.nome_ + " non accetta la stampa"};
            return false;
        }
        aperto_ = true;
        return true;
    }

    bool Pagina(const DocumentoStampa& d, size_t pagina, ErroreStampa& errore) override {
        // A PDF job uses the painter and the page flag of the shared file, not its own.
        QPainter& p = s_.pdf_ ? s_.file_->painter : painter_;
        bool& pagine = s_.pdf_ ? s_.file_->pagine : pagine_;
        // begin() already provides the first page, so newPage() is needed only from the second on.
        // Two PDF jobs of 2 and 1 pages in one command give three pages and two calls, since the
        // flag passes from job to job.
        if (pagine && !s_.printer_->newPage()) {
            errore = {ErroreStampante, "Errore della stampante al cambio di pagina"};
            return false;
        }
        DipingiPagina(p, d, pagina, s_.printer_->resolution() / 25.4);
        pagine = true;
        return true;
    }

    bool Fine(ErroreStampa& errore) override {
        if (s_.pdf_) {
            // Inside a command the file stays open for the jobs that may follow; the end of the
            // command closes it.
            if (s_.comandi_ == 0) s_.ChiudiPdf();
            return true;
        }
        // Cleared before end(), so that a failure there does not make the destructor abort a job
        // that is already over.
        aperto_ = false;
        if (!painter_.end()) {
            errore = {ErroreStampante, "Errore della stampante alla fine della stampa"};
            return false;
        }
        return true;
    }

    void Annulla() override {
        if (s_.pdf_) {
            // The mark concerns the whole file: pages of earlier jobs in the same command are
            // discarded too. The file may already be closed, hence the test.
            if (s_.file_) s_.file_->fallito = true;
            if (s_.comandi_ == 0) s_.ChiudiPdf();
            return;
        }
        if (aperto_) {
            // The abort must come while the painter is still active, since end() would complete
            // the job.
            s_.printer_->abort();
            painter_.end();
            aperto_ = false;
        }
    }

private:
    ServizioStampanti& s_;
    QPainter painter_;
    bool aperto_ = false;
    bool pagine_ = false;
};

// Makes sure the shared file is open, asking for its name if none was set. A false result means
// either a refusal, told by `annullato`, or a failure described in `errore`.
bool ServizioStampanti::ApriPdf(ErroreStampa& errore, bool& annullato) {
    if (file_) return true;
    // After a refusal the remaining jobs of the command are cancelled without asking: three jobs
    // show the file dialog once, not three times.
    if (rifiutatoNelComando_) {
        annullato = true;
        return false;
    }
    QString percorso = filePdf_;
    if (percorso.isEmpty()) {
        QString cartella = CartellaPdf;
        if (cartella.isEmpty())
            cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // getSaveFileName gets the home folder to start from when the chosen one does not exist.
        if (!QDir(cartella).exists()) cartella = QDir::homePath();
        percorso = QFileDialog::getSaveFileName(Genitore(), "Salva ", cartella, "File PDF (*.pdf)");
        if (!percorso.isEmpty() && !percorso.endsWith(".pdf", Qt::CaseInsensitive))
            percorso += ".pdf";
    }
    if (percorso.isEmpty()) {
        annullato = true;
        // Outside a command there is nothing to remember the refusal for, and the next job asks
        // again.
        if (comandi_ > 0) rifiutatoNelComando_ = true;
        return false;
    }
    file_ = std::make_unique<FilePdf>();
    file_->destinazione = percorso;
    // Writing beside the destination leaves an existing file of that name intact until the new one
    // is finished, and keeps the later rename within one folder.
    file_->temporaneo = percorso + ".tmp";
    printer_->setOutputFileName(file_->temporaneo);
    if (!file_->painter.begin(printer_.get())) {
        errore = {ErroreStampante, "Il file non può essere scritto: " + percorso.toStdString()};
        // The painter and the file record go first, then whatever was left on disk; the error code
        // keeps a missing file from throwing.
        file_.reset();
        std::error_code ec;
        std::filesystem::remove(percorso.toStdString() + ".tmp", ec);
        return false;
    }
    return true;
}

void ServizioStampanti::ChiudiPdf() {
    if (!file_) return;
    // Ending the painter completes the file, so it has to happen before the rename.
    const bool finito = file_->painter.end();
    const std::filesystem::path tmp = file_->temporaneo.toStdString();
    const std::filesystem::path dest = file_->destinazione.toStdString();
    std::error_code ec;
    // The file gets its final name only if it ended well, no job was cancelled and at least one
    // page was drawn.
    if (finito && !file_->fallito && file_->pagine) {
        std::filesystem::rename(tmp, dest, ec);
        if (ec && messaggi)
            messaggi->MsgBox(MsgAttenzione, "Salva ",
                             "Il file non può essere scritto:\n" + dest.string());
    }
    // After a successful rename there is nothing left under this name and the call does nothing;
    // in the other cases it removes the unfinished file.
    std::filesystem::remove(tmp, ec);
    printer_->setOutputFileName(QString());
    file_.reset();
}

// A null result has two meanings: with `annullato` true the user refused the file, otherwise
// `errore` says what failed.
std::unique_ptr<LavoroStampa> ServizioStampanti::NuovoLavoro(bool& annullato,
                                                             ErroreStampa& errore) {
    annullato = false;
    auto lavoro = std::make_unique<LavoroQt>(*this);
    if (pdf_) {
        if (!ApriPdf(errore, annullato)) return nullptr;
        return lavoro;
    }
    if (!lavoro->Inizia(errore)) return nullptr;
    return lavoro;
}

// Commands are counted, so one may run inside another; only the end of the outermost closes the
// PDF.
ServizioStampanti::Comando::Comando(ServizioStampanti& s) : s_(s) {
    ++s_.comandi_;
}

ServizioStampanti::Comando::~Comando() {
    if (--s_.comandi_ == 0) {
        s_.ChiudiPdf();
        // The refusal holds for one command, so the next one may ask for a file again.
        s_.rifiutatoNelComando_ = false;
    }
}

} // namespace numelio
