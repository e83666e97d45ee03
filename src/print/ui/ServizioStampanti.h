#pragma once
// The program's printers: the installed ones (Qt's QPrinterInfo, in the system's order) and,
// always last, a "PDF" printer that writes a PDF file; the current printer with its page
// settings (orientation, paper, copies, quality, colour) and its dialogs; and the print jobs of
// the engines (print/Stampante.h), each painted by PittorePagina. With no printer installed the
// PDF printer is current, so every printout can still be previewed and saved.
//
// The PDF printer asks for its file once per print command: a window wraps a user's command in
// a ServizioStampanti::Comando, and every job of that command goes into the one file (a job
// outside any command is a command of its own). The file is written under a temporary name in
// its folder and renamed into place when the command ends.
//
//     ServizioStampanti::Comando comando(ServizioStampanti::Programma());
//     motore.PrintReport();

#include "print/Stampante.h"

#include <QPrinter>
#include <QString>
#include <functional>
#include <memory>

class QPainter;

namespace numelio {

class ServizioStampanti : public Stampante {
public:
    static constexpr const char* NomePdf = "PDF";

    ServizioStampanti();
    ~ServizioStampanti() override;

    // The program's one service.
    static ServizioStampanti& Programma();

    bool Fatti(FattiStampante& fatti, ErroreStampa& errore) const override;
    std::string DeviceName() const override;
    std::vector<std::string> Installate() const override;
    bool Seleziona(const std::string& nome) override;
    int16_t Orientation() const override;
    bool ImpostaOrientation(int16_t valore) override;
    int16_t PaperSize() const override;
    bool ImpostaPaperSize(int16_t codice) override;
    int16_t Copies() const override;
    bool ImpostaCopies(int16_t copie) override;
    int16_t PrintQuality() const override { return qualita_; }
    bool ImpostaPrintQuality(int16_t qualita) override;
    int16_t ColorMode() const override;
    bool ImpostaColorMode(int16_t modo) override;
    bool MostraProprieta(const std::string& nome) override;
    bool MostraImpostazioni(const std::string& nome) override;
    std::unique_ptr<LavoroStampa> NuovoLavoro(bool& annullato, ErroreStampa& errore) override;

    // The file of the PDF printer without asking (a test, or a caller that knows it); empty:
    // ask in a save dialog starting in `CartellaPdf` (the user's documents when empty).
    void ImpostaFilePdf(const QString& percorso) { filePdf_ = percorso; }
    QString CartellaPdf;
    // Where a file that cannot be written is reported.
    MessaggiStandard* messaggi = nullptr;

    // One print command of the user.
    class Comando {
    public:
        explicit Comando(ServizioStampanti& s);
        ~Comando();
        Comando(const ComandoDisegno&) = delete;
        ComandoDisegno& operator=(const ComandoDisegno&) = delete;

    private:
        ServizioStampanti& s_;
    };

    bool PdfCorrente() const { return pdf_; }
    QPrinter& Printer() { return *printer_; }

private:
    friend class LavoroQt;
    void NuovoPrinter(const std::string& nome);
    bool ApriPdf(ErroreStampa& errore, bool& annullato);
    void ChiudiPdf();

    std::unique_ptr<QPrinter> printer_;
    std::string nome_;
    bool pdf_ = true;
    int16_t qualita_ = -4;
    QString filePdf_;
    int comandi_ = 0;
    bool rifiutatoNelComando_ = false;
    // The PDF file open during a command.
    struct FilePdf;
    std::unique_ptr<FilePdf> file_;
};

} // namespace numelio
