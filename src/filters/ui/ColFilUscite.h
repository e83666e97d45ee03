#pragma once
// The small windows that give a range of filter columns their codes and levels, all chosen once
// in the window's presence grid:
// - "Importazione colonne vincenti:" (ColFilUscite): the draws in play of the range become new
//   filter columns after the last row in use (their six numbers, never the bonus);
// - "Modifica Punteggi" (ColFilUscite): the range of the list gets the codes, its numbers stay;
// - "Importa Sistemi:" (ColFilUsciteSistem): the columns of the range of a saved system's columns
//   file (read and checked whole when the window opens, up to 10,000) become new filter columns;
// - "Inserire i punti per le colonne di Testo:" (ColFilUsciteSistem): the rows a text import has
//   just added get the codes.
// "OK" needs some code chosen. The window works on the list it is given and on nothing else;
// the editor adopts the new rows (UltimaImportata) and commits them later.
// On an AND/OR board's list the same windows are ColAndOrUscite (draws, presence change) and
// ColAndOrUsciteSist (systems, text): one presence row, no levels, any key toggles, their own
// messages, and the systems' window stays open after refusing too many rows.

#include "archive/RigaVincente.h"
#include "filters/ElencoFiltri.h"

#include <QDialog>
#include <filesystem>
#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class Messaggi;
class PresenzeFiltro;
class CampoIntervallo;

enum class ModoColFil { Vincenti, CambiaPunteggio, Sistemi, Testo };

struct FonteColFil {
    ModoColFil modo = ModoColFil::Vincenti;
    std::vector<Estrazione> estrazioni; // Vincenti: the draws in play
    std::function<std::vector<Estrazione>()>
        ricerca;                       // Vincenti: the draws chosen anew; none: no button
    std::filesystem::path fileColonne; // Sistemi
    int32_t righe = 0;                 // CambiaPunteggio: the filter columns of the list
    int32_t primaRiga = 0;             // Testo: the rows after this one are the new ones
    int32_t ultimaRiga = 0;            // Testo: the last new row
};

class ColFilUscite : public QDialog {
    Q_OBJECT
public:
    ColFilUscite(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
                 ElencoFiltri& elenco, FonteColFil fonte, QWidget* parent = nullptr);

    void done(int risultato) override;

    // Sistemi: the columns file was read; otherwise the reason, already told, and the window is
    // not to be shown.
    bool Pronta() const { return pronta_; }
    // The list's last row after the import; 0 when nothing was imported.
    int32_t UltimaImportata() const { return ultimaImportata_; }

    PresenzeFiltro* Presenze() const { return presenze_; }
    CampoIntervallo* Da() const { return da_; }
    CampoIntervallo* A() const { return a_; }
    QPushButton* Command1(int i) const;
    QLabel* Label1(int i) const;

private:
    void PreparaIntervallo();
    void Ok();
    // False when the rows did not fit (told, nothing added).
    bool Importa(const std::vector<RigaFiltro>& nuove);

    StatoProgramma& stato_;
    Messaggi& messaggi_;
    ElencoFiltri& elenco_;
    FonteColFil fonte_;
    std::vector<RigaFiltro> colonneSistema_;
    RigaFiltro scelte_;
    bool pronta_ = true;
    int32_t ultimaImportata_ = 0;
    int32_t disponibili_ = 0;

    PresenzeFiltro* presenze_;
    CampoIntervallo* da_;
    CampoIntervallo* a_;
    QGroupBox* frame2_;
    QGroupBox* framCondizione_;
    QLabel* massimo_;
    QPushButton* ok_;
    QPushButton* annulla_;
    QPushButton* ricerca_;
};

} // namespace numelio
