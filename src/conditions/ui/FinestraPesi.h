#pragma once
// "Generazione e inserimento Picchetto" (PicchettoS): the ten weight tables of the numbers, one
// shown at a time by its tab. The window opens on the player's file "picchetto/picchetto.txt";
// a weight is typed in a box over its cell (any key on a weight cell opens it; the cell follows
// the typing), or a whole table is generated from a statistic of the numbers over the draws in
// play. "OK" keeps the weights: the tables move up over the empty ones (the weighted sums that
// use a table follow it) and the file is written. "Annulla" and the close box give back the
// weights the system had.

#include "conditions/PesiPicchetto.h"
#include "conditions/ui/FinestraModifica.h"

#include <array>
#include <string>

class QButtonGroup;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace numelio {

class EditoreInCella;
class GrigliaPesi;

// The weights of the player's file "picchetto/picchetto.txt" into the system's tables; a
// damaged file is told and read in nothing, a missing one reads as empty tables.
void CaricaPesiDelFile(StatoProgramma& stato, const CartellaProgramma& cartella,
                       Messaggi* messaggi);

class FinestraPesi : public FinestraModifica {
    Q_OBJECT
public:
    FinestraPesi(StatoProgramma& stato, const CartellaProgramma& cartella, ServiziModifica servizi,
                 QWidget* parent = nullptr);
    ~FinestraPesi() override;

    // The table each table of the opening is now (after "OK": the compaction).
    const std::array<uint8_t, 11>& NuoviNumeri() const { return nuoviNumeri_; }

    QTabBar* TabStrip1() const { return schede_; }
    GrigliaPesi* Picchetto90() const { return griglia_; }
    EditoreInCella* Text1() const { return editore_; }
    QPushButton* Cancella(int i) const;
    QRadioButton* OptGenerazione(int i) const { return opzioni_[static_cast<size_t>(i)]; }
    int PicchettoCorrente() const { return corrente_; }
    bool PicchettiModificati() const { return modificati_; }
    QString TestoCella(int numero) const;

    // The routines of the window.
    void MemorizzaPicchetto();
    void MostraPicchetto();
    void GeneraPicchetto();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    bool PuoChiudere() override;

private:
    void Costruisci();
    void ScegliTabella(int tabella);
    void ApriCasella(const QModelIndex& cella);
    void ApplicaValore(const QString& testo);

    std::array<std::string, 91> testi_{};
    std::array<uint8_t, 11> nuoviNumeri_{};
    int corrente_ = 1;
    bool modificati_ = false;
    QTabBar* schede_ = nullptr;
    GrigliaPesi* griglia_ = nullptr;
    EditoreInCella* editore_ = nullptr;
    std::array<QRadioButton*, 5> opzioni_{};
    QButtonGroup* gruppo_ = nullptr;
    std::array<QPushButton*, 7> cancella_{};
};

} // namespace numelio
