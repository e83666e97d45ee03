#pragma once
// The archive editor: the last 5,000 draws with their 62 condition values, the statistics of the
// column the player stands on with the bar chart of the small counts, and the fields to append
// a draw. Draws are appended at the end or removed from the end; "OK" and "Sì" to the closing
// question save the archive, rebuild what depends on it and let the player choose the draws in
// play again. Ctrl+Alt+C also writes the maintainer's update files.

#include "archive/EditorArchivio.h"
#include "archive/ui/ContestoArchivio.h"
#include "archive/ui/ModelloColonneUscite.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <array>

namespace numelio {

class CorniceGriglia;
class GraficoValori;
class ModelloStatisticaColonna;

class ColonneUscite : public QDialog {
    Q_OBJECT
public:
    ColonneUscite(ContestoArchivio contesto, QWidget* parent = nullptr);

    QTableView* Griglia() const { return MSFlexGrid6_; }
    QTableView* Statistica() const;
    QGroupBox* CornicStatistica() const { return Frame1_; }
    const ArchivioEditor& Archivio() const { return archivio_; }
    ModelloColonneUscite& Modello() const { return *modello_; }

    // The buttons: 0 "Elimina", 1 "Aggiungi", 2 "Annulla", 3 "OK".
    void Bottone(int indice);
    void ScriviCampi(const CampiEstrazione& campi);
    void MostraStatistica(int colonna);
    void EsportaPerInternet();

protected:
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Aggiungi();
    void Elimina();
    void VaiA(int riga, int colonna);
    std::pair<int, int> IntervalloRighe() const;

    ContestoArchivio c_;
    ArchivioEditor archivio_;
    ModelloColonneUscite* modello_;
    bool ConfermaOK_ = false;
    bool chiuso_ = false;
    int ColonnaStatistica_ = 0;
    QTableView* MSFlexGrid6_;
    QGroupBox* Frame1_;
    ModelloStatisticaColonna* modelloStatistica_;
    CorniceGriglia* MSFlexGrid1_;
    GraficoValori* grafico_;
    std::array<QLineEdit*, 3> TextNumUsc_{};
    std::array<QLineEdit*, 8> TextNumCol_{};
};

} // namespace numelio
