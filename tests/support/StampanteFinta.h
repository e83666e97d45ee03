#pragma once
// A printer for the tests of the print engines: its facts are set by the test, its jobs are
// kept (each page as the texts and shapes it holds, in millimetres on the paper), and it can be
// told to fail. Its message boxes answer as the test says and remember what they showed.

#include "print/Stampante.h"

#include <deque>
#include <string>
#include <vector>

namespace numelio::test {

struct TestoStampato {
    std::string testo;
    float x = 0, y = 0;
    Carattere font;
    int32_t angolo = 0;
};

struct PaginaStampata {
    std::vector<ComandoDisegno> comandi;
    std::vector<TestoStampato> testi;
    std::vector<StileComando> stili; // the style of each command
};

PaginaStampata CopiaPagina(const DocumentoStampa& d, size_t pagina);

class StampanteFinta : public Stampante {
public:
    FattiStampante fatti = FattiA4(600, "Finta");
    std::vector<std::string> nomi = {"Finta"};
    bool fattiFalliscono = false;
    bool nuovoFallisce = false;
    bool nuovoRifiutato = false;
    int paginaFallisce = 0; // the sheet (from 1, over all jobs) that fails; 0 none
    bool fineFallisce = false;
    int16_t orientamento = 1, carta = 9, copie = 1, qualita = -4, colore = 2;
    int dialoghi = 0;

    std::vector<std::vector<PaginaStampata>> lavori; // finished jobs
    int annullati = 0;
    int fogli = 0;

    bool Fatti(FattiStampante& f, ErroreStampa& e) const override {
        if (fattiFalliscono) {
            e = {ErroreStampante, "guasta"};
            return false;
        }
        f = fatti;
        return true;
    }
    std::string DeviceName() const override { return fatti.nome; }
    std::vector<std::string> Installate() const override { return nomi; }
    bool Seleziona(const std::string& nome) override {
        for (const auto& n : nomi)
            if (n == nome) {
                fatti.nome = n;
                return true;
            }
        return false;
    }
    int16_t Orientation() const override { return orientamento; }
    bool ImpostaOrientation(int16_t v) override {
        if (v != 1 && v != 2) return false;
        orientamento = v;
        return true;
    }
    int16_t PaperSize() const override { return carta; }
    bool ImpostaPaperSize(int16_t c) override {
        carta = c;
        return true;
    }
    int16_t Copies() const override { return copie; }
    bool ImpostaCopies(int16_t c) override {
        copie = c;
        return true;
    }
    int16_t PrintQuality() const override { return qualita; }
    bool ImpostaPrintQuality(int16_t q) override {
        qualita = q;
        return true;
    }
    int16_t ColorMode() const override { return colore; }
    bool ImpostaColorMode(int16_t m) override {
        colore = m;
        return true;
    }
    bool MostraProprieta(const std::string&) override { return ++dialoghi > 0; }
    bool MostraImpostazioni(const std::string&) override { return ++dialoghi > 0; }
    std::unique_ptr<LavoroStampa> NuovoLavoro(bool& annullato, ErroreStampa& errore) override;
};

class MessaggiFinti : public MessaggiStandard {
public:
    struct Mostrato {
        int stile;
        std::string titolo, testo;
    };
    std::vector<Mostrato> mostrati;
    std::deque<int> risposte; // answered in order; then 1 (OK) or 6 (Yes)
    int MsgBox(int stile, const std::string& titolo, const std::string& testo) override {
        mostrati.push_back({stile, titolo, testo});
        if (!risposte.empty()) {
            const int r = risposte.front();
            risposte.pop_front();
            return r;
        }
        return (stile & MsgSiNo) ? RispostaSi : 1;
    }
};

} // namespace numelio::test
