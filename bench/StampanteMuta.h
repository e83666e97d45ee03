/*
 * Lets code that needs a printer and message boxes run with no device and no user. The printer's
 * getters return constants and its setters report success without storing anything, while both
 * dialogs return false and a new job counts as cancelled.
 */
#pragma once
// A printer for the benchmarks: it gives the facts of an A4 sheet at 600 dots an inch and
// prints nothing; its message boxes answer OK.

#include "print/Stampante.h"

namespace numelio::bench {

class StampanteMuta : public Stampante {
public:
    bool Fatti(FattiStampante& f, ErroreStampa&) const override {
        f = FattiA4(600, "Muta");
        return true;
    }
    std::string DeviceName() const override { return "Muta"; }
    std::vector<std::string> Installate() const override { return {"Muta"}; }
    // Accepts any name, yet DeviceName goes on returning "Muta". The setters below work alike:
    // after ImpostaPaperSize(8), PaperSize still returns 9.
    bool Seleziona(const std::string&) override { return true; }
    int16_t Orientation() const override { return 1; }
    bool ImpostaOrientation(int16_t) override { return true; }
    int16_t PaperSize() const override { return 9; }
    bool ImpostaPaperSize(int16_t) override { return true; }
    int16_t Copies() const override { return 1; }
    bool ImpostaCopies(int16_t) override { return true; }
    int16_t PrintQuality() const override { return -4; }
    bool ImpostaPrintQuality(int16_t) override { return true; }
    int16_t ColorMode() const override { return 1; }
    bool ImpostaColorMode(int16_t) override { return true; }
    bool MostraProprieta(const std::string&) override { return false; }
    bool MostraImpostazioni(const std::string&) override { return false; }
    // Cancellation is reported through annullato with the error left untouched, so the null result
    // can be told from a failure.
    std::unique_ptr<LavoroStampa> NuovoLavoro(bool& annullato, ErroreStampa&) override {
        annullato = true;
        return nullptr;
    }
};

class Muti : public MessaggiStandard {
public:
    int MsgBox(int, const std::string&, const std::string&) override { return 1; }
};

} // namespace numelio::bench
