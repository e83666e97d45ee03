#pragma once
// The frame of the modal windows that edit the recovery levels, the links, the point boards,
// the weighted sums and the weight tables: the edit cycle (conditions/CicloModifica.h) and, for
// the condition windows, the immediate re-development with its progress frame.
//
// "OK" asks the window whether it may close (a window with checks says no and stays), then the
// window rebuilds its derived tables and, when anything differs from the copy taken at opening,
// the conditions count as changed. "Annulla" and the close box put the copy back, and when an
// immediate development ran from the window the columns it developed are emptied. A close while
// the window's development runs only stops the run; the next one closes.

#include "conditions/CicloModifica.h"
#include "conditions/ui/CicloEditore.h"

#include <QDialog>
#include <functional>
#include <string_view>
#include <vector>

class QGroupBox;
class QLabel;
class QProgressBar;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class CalcoloImmediato;
class ControlloreCalcolo;
class Messaggi;

// What the windows need of the program.
struct ServiziModifica {
    Messaggi* messaggi = nullptr;
    ControlloreCalcolo* controllore = nullptr; // none: no immediate development
    std::function<void()> condizioniModificate;
    std::function<void()> azzeraColonne;
    // Opens a registered window by name (a condition's editor, the search settings); false when
    // nothing is registered under it.
    std::function<bool(std::string_view nome)> apri;
    std::function<bool(std::string_view nome)> registrata;
};

class FinestraModifica : public QDialog {
    Q_OBJECT
public:
    struct Profilo {
        std::vector<ParteTabelle> parti;
        int codiceCalcolo = 0; // FinestraCalcolo of the window; 0 for none
        int slotPosizione = 0; // CoordinateFinestre entries of the window's place
    };

    FinestraModifica(StatoProgramma& stato, const CartellaProgramma& cartella,
                     ServiziModifica servizi, const Profilo& profilo, QWidget* parent = nullptr);
    ~FinestraModifica() override;

    QGroupBox* FramSviluppo() const { return progresso_.frame; }
    QProgressBar* PictCalcolo() const { return progresso_.barra; }
    QLabel* LabSegno() const { return progresso_.segno; }
    CicloModifica& Ciclo() { return ciclo_; }
    bool SviluppoImmediato() const { return calcolo_ != nullptr; }

    // "OK" and "Annulla".
    void ChiudiConOK();
    void ChiudiConAnnulla();

    void done(int risultato) override;

protected:
    // The progress frame, for the window to place; hidden unless the immediate re-development
    // is on.
    QGroupBox* CreaFramSviluppo(QWidget* genitore);
    // The window is built: it takes its remembered place, and the immediate re-development
    // starts when it is on (and the window has its progress frame).
    void Pronta();
    // A change: re-develops when the immediate re-development is on.
    void Cambiato();

    // Before each immediate development and after it (the derived tables, locks).
    virtual void PrimaDelCalcolo() {}
    virtual void DopoIlCalcolo() {}
    // "OK": whether the window may close; it may show its messages and stay.
    virtual bool PuoChiudere() { return true; }
    // Before the comparison with the copy.
    virtual void RicostruisciDerivate() {}
    // "Annulla" and the close box, after the copy is back.
    virtual void DopoRipristino() {}

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    ServiziModifica servizi_;

private:
    CicloModifica ciclo_;
    int codiceCalcolo_;
    int slotPosizione_;
    bool confermato_ = false;
    CalcoloImmediato* calcolo_ = nullptr;
    ProgressoEditore progresso_;
};

} // namespace numelio
