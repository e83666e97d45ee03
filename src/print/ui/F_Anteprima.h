#pragma once
// "Anteprima di stampa": the preview window of the command-recording engine. EasyPrint's
// EndDoc opens it over the recorded pages: it replays one page at a time on its page view,
// pages through them, zooms from 10 % to 250 % (or to fit), scrolls by the bars or by dragging
// the page, lays a 5-millimetre grid over it, deletes pages, chooses the printer and its
// settings, and prints the page on view or a choice of pages (F_SelPagine).

#include "print/ui/CorniceAnteprima.h"

#include <array>
#include <cstdint>

class QComboBox;
class QLineEdit;

namespace numelio {

class EasyPrint;

class F_Anteprima : public CorniceAnteprima {
    Q_OBJECT
public:
    explicit F_Anteprima(QWidget* parent = nullptr);

    void Init(EasyPrint& cEasy);
    void ShowFirstPage();
    void GestioneLimitiScroll();
    void VisualizzaPagina();
    void StampaConSelezione();
    void DisegnaGriglia();
    void Comando(const QString& chiave) override;

    int32_t PaginaCorrente() const { return pagina_; }
    EasyPrint* Motore() const { return motore_; }
    int ZoomCorrente() const;
    QLineEdit* Text1() const { return text1_; }
    QLineEdit* TxtPag() const { return txtPag_; }
    QComboBox* CmbZoom() const { return cmbZoom_; }
    QComboBox* CmbPrinter() const { return cmbPrinter_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // A resize lays the page out again at its rest place, both bars at their start.
    void resizeEvent(QResizeEvent* e) override;

private:
    void CaricaZoom();
    void ImpostaZoomCento();
    void DimensionaPagina();
    void AbilitaControlli();
    void EliminaPaginaCorrente();
    void StampaPaginaCorrente();
    void CambiaZoom();
    void AdattaZoom();
    void CambiaStampante();
    void AggiornaDopoStampante();
    void ApriImpostaStampante();
    void MemImpParamPrinter(bool salva);
    void ImpostaFormatoCarta(int16_t codice);
    void VaiAPagina();

    EasyPrint* motore_ = nullptr;
    int32_t pagina_ = 0;
    int32_t offX_ = 0, offY_ = 0;
    bool riempiZoom_ = false, riempiStampanti_ = false;
    std::array<int16_t, 5> ParametriStampante{};
    QLineEdit* text1_ = nullptr;
    QLineEdit* txtPag_ = nullptr;
    QComboBox* cmbZoom_ = nullptr;
    QComboBox* cmbPrinter_ = nullptr;
};

} // namespace numelio
