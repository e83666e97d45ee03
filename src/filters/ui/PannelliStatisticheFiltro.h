#pragma once
// The three statistics frames of a filter column being edited, as the windows of the filter
// columns and of the AND/OR boards show them beside their list:
// - "Statistiche sulla colonna evidenziata:": the measure of the filter column over the draws in
//   play, value by value (with its cycle coloured) or year by year with the "Media" row;
// - "Frequenza Numeri:": the five measures of every number over the draws in play;
// - "Sistema:": how the developed columns held in memory spread over the measure's values,
//   refused above 2,000,000 columns.
// The frames start hidden; the window lays them out, asks for each computation and hides them.
// Without the draws in play no figure is shown and the player is told.

#include "filters/StatisticheFiltro.h"
#include "filters/TestiFiltro.h"

#include <QObject>

class QGroupBox;
class QTableView;
class QWidget;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class Messaggi;
class CorniceGriglia;
class ModelloStatisticheFiltro;
class ModelloAnniConteggi;

class PannelliStatisticheFiltro : public QObject {
    Q_OBJECT
public:
    PannelliStatisticheFiltro(StatoProgramma& stato, const CartellaProgramma& cartella,
                              Messaggi* messaggi, QWidget* finestra);

    QGroupBox* Fram() const { return fram_; }
    QGroupBox* FramFrequenza() const { return framFrequenza_; }
    QGroupBox* Frame1() const { return frame1_; }
    CorniceGriglia* MSFLStatistiche() const { return statistiche_; }
    CorniceGriglia* MSFlexGrid2() const { return anni_; }
    CorniceGriglia* MSFrequenza() const { return frequenza_; }
    QTableView* MSFLStatistiche2() const { return sistema_; }

    // The frame of the filter column, by value (`perAnno` false) or by year; false without the
    // draws in play.
    bool StatisticheColonna(const InsiemeNumeri& filtro, MisuraFiltro misura, bool perAnno);
    void DistribuzioneSistema(const InsiemeNumeri& filtro, MisuraFiltro misura);
    void FrequenzaNumeri();
    // Hides the three frames; false when none was shown.
    bool Nascondi();

private:
    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    Messaggi* messaggi_;
    QGroupBox* fram_;
    QGroupBox* framFrequenza_;
    QGroupBox* frame1_;
    ModelloStatisticheFiltro* modelloStatistiche_;
    ModelloAnniConteggi* modelloAnni_;
    ModelloStatisticheFiltro* modelloFrequenza_;
    ModelloStatisticheFiltro* modelloSistema_;
    CorniceGriglia* statistiche_;
    CorniceGriglia* anni_;
    CorniceGriglia* frequenza_;
    QTableView* sistema_;
};

} // namespace numelio
