#pragma once
// "Condizioni sul sistema in corso:", the statistics of the developed system: a child of the
// main window that shows, view by view, how the developed columns spread over every condition
// measure (statistics/VisteSistema.h holds the views and makes their texts). The family buttons
// switch views, the sub-table buttons the table of a family, a right click on a grid opens the
// editor of the condition shown and draws the view again when it closes, and the check box
// switches the development's statistics option; the print button shows the window's picture in
// the print preview. The counts are read only when a view is drawn;
// the callers open the window anew after a development.

#include "statistics/VisteSistema.h"

#include <QWidget>
#include <array>
#include <functional>
#include <string_view>

class QCheckBox;
class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QScrollBar;
class QStackedBarSeries;
class QTableView;
class QBarSet;

namespace numelio {

struct StatoProgramma;
class ModelloVideo;

struct ServiziVideo {
    // Whether an editor's window is built, and its opening (modal) under its name.
    std::function<bool(std::string_view)> registrata;
    std::function<void(std::string_view)> apri;
    // The menu entry and the toolbar button of the window, after the check box.
    std::function<void(bool)> abilitaComandi;
    std::function<void()> chiudi; // the close button
};

class video : public QWidget {
    Q_OBJECT
public:
    video(StatoProgramma& stato, ServiziVideo servizi, QWidget* parent = nullptr);
    ~video() override;

    // A family button (Statvideo), a sub-table button (Commvid 1 to 15).
    void Famiglia(int indice);
    void SottoTabella(int k);
    // A right click on grid MSFlex(g).
    void ClicDestro(int griglia);
    // ComStampa: the window's picture in the print preview.
    void Stampa();

    QPushButton* Statvideo(int indice) const { return statvideo_[size_t(indice)]; }
    QPushButton* Commvid(int k) const { return commvid_[size_t(k)]; }
    QPushButton* ComStampa() const { return comStampa_; }
    QTableView* MSFlex(int g) const { return griglie_[size_t(g)]; }
    QScrollBar* Scrol() const { return scrol_; }
    QCheckBox* Check1() const { return check1_; }
    QLabel* Label1() const { return label1_; }
    QLabel* Label2() const { return label2_; }
    QLabel* Label5() const { return label5_; }
    QLabel* Label6() const { return label6_; }
    QChartView* Grafico() const { return vistaGrafico_; }
    int VistaCorrente() const { return vistaCorrente_; }
    FamigliaVideo FamigliaCorrente() const { return famigliaCorrente_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void NascondiTutto();
    void MostraGriglie(const VistaGriglie& v, bool intestazioniIniziali);
    void MostraSomma();
    void DisegnaDistribuzione(const TabellaGrafico& t);
    void Ridisegna();

    StatoProgramma& stato_;
    ServiziVideo servizi_;

    std::array<QPushButton*, 12> statvideo_{};
    std::array<QPushButton*, 16> commvid_{};
    QPushButton* comStampa_;
    QWidget* frame1_;
    std::array<QTableView*, 36> griglie_{};
    std::array<ModelloVideo*, 36> modelli_{};
    QScrollBar* scrol_;
    QCheckBox* check1_;
    QLabel *label1_, *label2_, *label5_, *label6_;
    QWidget* paginaGriglie_;
    QWidget* paginaGrafico_;
    QChart* grafico_;
    QChartView* vistaGrafico_;
    QStackedBarSeries* serie_;
    std::array<QBarSet*, 15> insiemi_{};
    DatiGrafico dati_;
    const TabellaGrafico* tabella_ = nullptr;

    FamigliaVideo famigliaCorrente_ = FamigliaVideo::Nessuna; // FamigliaCorrente
    int vistaCorrente_ = 0;                                   // VistaCorrente
    int sommaCorrente_ = 0;                                   // SommaCorrente
    int pulsanteFamiglia_ = 0;                                // PulsanteFamiglia
    int sottoTabella_ = 0; // the sub-table of a chart family on show
};

} // namespace numelio
