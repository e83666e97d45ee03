#pragma once
// The preview window of the page-recording engine ("Anteprima di Stampa:    ZUV-Pavilorn"),
// with the printer list, and its twin Frm_P2 ("Anteprima Tabulato:") without it. Each owns its
// engine (Preview, Preview2): a print window records its document into it, makes page 1
// current and shows the window modally; closing the window releases the engine. The page is
// shown at the paper's size at the screen's resolution times the zoom (20 % to 200 %).
//
//     frm_PrinterPreview anteprima(stato, this);
//     cPrinterPreview& p = anteprima.Preview();
//     p.StartDoc(); ... p.EndDoc(); p.ShowReport();
//     if (stato.StampaAnnullata != 1) anteprima.exec();

#include "common/StatoStampa.h"
#include "print/cPrinterPreview.h"
#include "print/ui/CorniceAnteprima.h"

#include <memory>
#include <optional>

class QComboBox;
class QLineEdit;

namespace numelio {

class frm_PrinterPreview : public CorniceAnteprima, public SuperficieAnteprima {
    Q_OBJECT
public:
    // Without services the engine prints on the program's printers.
    explicit frm_PrinterPreview(StatoStampa& stato, QWidget* parent = nullptr,
                                std::optional<ServiziStampa> servizi = std::nullopt);
    ~frm_PrinterPreview() override;

    cPrinterPreview& Preview() { return *motore_; }
    int PercentualeZoom() const { return zoom_; }
    QLineEdit* Text1() const { return text1_; }
    QLineEdit* Text2() const { return text2_; }
    QComboBox* Combo1() const { return combo1_; }

    void Comando(const QString& chiave) override;
    void MostraPagina(const DocumentoStampa& documento, int32_t pagina) override;
    // The load step; it runs once, when the window is first shown if no one ran it before.
    void Carica();

protected:
    frm_PrinterPreview(StatoStampa& stato, QWidget* parent, std::optional<ServiziStampa> servizi,
                       bool listaStampanti, const QString& titolo);
    void showEvent(QShowEvent* e) override;

private:
    void Costruisci(bool listaStampanti);
    void CaricaStampanti();
    void ApplicaZoom();
    void SceltaStampante();
    void AggiornaPagina();

    StatoStampa& stato_;
    ServiziStampa servizi_;
    std::unique_ptr<cPrinterPreview> motore_;
    int zoom_ = 100;
    bool caricato_ = false;
    bool riempimento_ = false;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QComboBox* combo1_ = nullptr;
};

class Frm_P2 : public frm_PrinterPreview {
    Q_OBJECT
public:
    explicit Frm_P2(StatoStampa& stato, QWidget* parent = nullptr,
                    std::optional<ServiziStampa> servizi = std::nullopt);
    cPrinterPreview& Preview2() { return Preview(); }
};

} // namespace numelio
