#pragma once
// "Ridotti personali:", the editor of the player's own reduced systems (its model:
// reduced/EditorRidotti.h): the list of columns, the 7 x 7 board on which a column is entered
// or changed, the stated guarantee and the two counts taken from the columns (read-only). A
// child window of the main window, opened from "Editor ridotti" and the toolbar's "Ridotti".
//
// Every close asks to save a changed system, by "Chiudi" or by the close box alike; "Annulla"
// keeps the window open. Opening goes through the picker GestioneRidotto: a personal system,
// or a saved system taken as a new personal one.

#include "reduced/EditorRidotti.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class Messaggi;
class TabelloneNumeri;

class Ridotti : public QWidget {
    Q_OBJECT
public:
    // `scegli` shows the picker and returns the choice (Nothing: the player closed it).
    struct SceltaFile {
        std::string file;
        bool sistema = false;
        int64_t colonne = 0;
    };
    using Scegli = std::function<std::optional<SceltaFile>()>;
    // `nomeNuovo` asks the save-as name (empty: no name); nullptr: the program's own windows.
    using ChiediNome = std::function<std::string(const std::string& proposto)>;

    Ridotti(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
            Scegli scegli, ChiediNome chiediNome, QWidget* parent = nullptr);

    EditorRidotti& Editor() { return editor_; }
    QTableWidget* MSFlexGrid1() const { return elenco_; }
    TabelloneNumeri* MSFCV() const { return tabellone_; }
    QPushButton* TastiColViveo(int i) const { return tasti_[static_cast<size_t>(i)]; }
    QRadioButton* OptGar(int i) const { return garanzie_[static_cast<size_t>(i)]; }
    QLineEdit* Text1(int i) const { return conti_[static_cast<size_t>(i)]; }

    // The commands, as the buttons run them.
    void Apri();
    void Nuovo();
    void Salva();
    void SalvaConNome();
    void EliminaColonna();
    void ModificaColonna();
    void InserisciColonna();
    void ConfermaColonna();
    void ChiudiModifica();

    static constexpr int SlotPosizione = 71;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // The save question: false when the player answered "Annulla".
    bool ChiediSalvataggio();
    void MostraErrore(const Esito& e);
    void Mostra();     // the list, the counts, the caption, the guarantee
    void MostraModo(); // idle or entry: what is enabled
    void ScorriElenco();
    void TastoTabellone(int numero, const QString& testo);

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    Messaggi& messaggi_;
    Scegli scegli_;
    ChiediNome chiediNome_;
    EditorRidotti editor_;
    QTableWidget* elenco_;
    TabelloneNumeri* tabellone_;
    QGroupBox* frameTabellone_;
    QGroupBox* frameGaranzia_;
    std::array<QRadioButton*, 4> garanzie_{};
    std::array<QLineEdit*, 2> conti_{};
    std::array<QPushButton*, 10> tasti_{};
    bool mostrando_ = false;
};

} // namespace numelio
