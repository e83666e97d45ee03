#pragma once
// What the print engines need of the program: the current printer (its facts, its page
// settings, its driver dialogs and its print jobs), the printer's font metrics and the
// standard message box. The program supplies them (print/ui/ServizioStampanti.h, which always
// offers a "PDF" printer); a test hands in its own.
//
// The page settings keep the old program's codes: Orientation 1 portrait, 2 landscape;
// PaperSize 9 A4 (1 Letter, 5 Legal, 8 A3, 11 A5, ...); PrintQuality -4 high, -3 medium,
// -2 low, -1 draft, or dots per inch; ColorMode 1 monochrome, 2 colour.

#include "print/DocumentoStampa.h"
#include "print/GeometriaStampa.h"
#include "print/MetricheCarattere.h"

#include <memory>
#include <string>
#include <vector>

namespace numelio {

// A failure of the printer: a number and its description, as the error boxes show them.
struct ErroreStampa {
    int32_t numero = 0;
    std::string descrizione;
};
inline constexpr int32_t ErroreStampante = 482;

// One print job: its pages go out in order, each on a sheet of its own.
class LavoroStampa {
public:
    virtual ~LavoroStampa() = default;
    virtual bool Pagina(const DocumentoStampa& documento, size_t pagina, ErroreStampa& errore) = 0;
    virtual bool Fine(ErroreStampa& errore) = 0;
    virtual void Annulla() = 0;
};

class Stampante {
public:
    virtual ~Stampante() = default;

    // The current printer's facts; false with the error when it cannot give them.
    virtual bool Fatti(FattiStampante& fatti, ErroreStampa& errore) const = 0;
    virtual std::string DeviceName() const = 0;
    // The device names of the installed printers, in the system's order.
    virtual std::vector<std::string> Installate() const = 0;
    // Makes the first printer of that exact name current; false (and the current printer
    // stays) when none has it.
    virtual bool Seleziona(const std::string& nome) = 0;

    virtual int16_t Orientation() const = 0;
    virtual bool ImpostaOrientation(int16_t valore) = 0;
    virtual int16_t PaperSize() const = 0;
    virtual bool ImpostaPaperSize(int16_t codice) = 0;
    virtual int16_t Copies() const = 0;
    virtual bool ImpostaCopies(int16_t copie) = 0;
    virtual int16_t PrintQuality() const = 0;
    virtual bool ImpostaPrintQuality(int16_t qualita) = 0;
    virtual int16_t ColorMode() const = 0;
    virtual bool ImpostaColorMode(int16_t modo) = 0;

    // The printer's own dialogs: its properties, and its document settings (on confirmation
    // the chosen paper, margins and orientation are taken over by the current printer). True
    // when the user confirmed.
    virtual bool MostraProprieta(const std::string& nome) = 0;
    virtual bool MostraImpostazioni(const std::string& nome) = 0;

    // A new job on the current printer. Null with `annullato` set when the user dropped it
    // (no file chosen for the PDF printer), null with the error when the printer failed.
    virtual std::unique_ptr<LavoroStampa> NuovoLavoro(bool& annullato, ErroreStampa& errore) = 0;
};

// The standard message box: a style as the old program's (16 critical, 32 question,
// 48 exclamation, 64 information; plus 4 for the Yes and No buttons), a title and a text whose
// lines are joined by line feeds. The answer: 1 OK, 6 Yes, 7 No.
class MessaggiStandard {
public:
    virtual ~MessaggiStandard() = default;
    virtual int MsgBox(int stile, const std::string& titolo, const std::string& testo) = 0;
};
inline constexpr int MsgCritico = 16, MsgDomanda = 32, MsgAttenzione = 48, MsgSiNo = 4;
inline constexpr int RispostaSi = 6, RispostaNo = 7;

struct ServiziStampa {
    Stampante& stampante;
    const MetricheCarattere& metriche;
    MessaggiStandard& messaggi;
    double dpiSchermo = 96; // the screen's logical resolution
};

// The text of the printer error box ("Errore Stampante:").
extern const char* const TitoloErroreStampante;
std::string TestoErroreStampante();

} // namespace numelio
