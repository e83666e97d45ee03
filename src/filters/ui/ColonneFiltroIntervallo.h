#pragma once
// The two range windows of a list of filter columns (the editor's list, or a board's):
// - "Elimina Colonne:" (ColonneFiltroElimona) deletes the filter columns "Da" to "A"; the later
//   ones move up. It opens on 0 to 0, which deletes nothing.
// - "Sostituzione di Segni:" (ColonneFiltroCambia) replaces the number of "Ricerca:" (1 to 49)
//   by that of "Sostituisci con:" (0 to 49; 0 only takes the number out) in the filter columns
//   of the range, which opens on all of them; a filter column that already holds the new number
//   is left as it is, and the refused ones are counted in a notice. Both numbers are needed.
// The window works on the list it is given; the caller commits it and refreshes afterwards.

#include <QDialog>
#include <cstdint>

class QLineEdit;
class QPushButton;

namespace numelio {

struct StatoProgramma;
class Messaggi;
class ElencoFiltri;
class CampoIntervallo;

enum class OperazioneIntervallo { Elimina, Sostituisci };

class ColonneFiltroIntervallo : public QDialog {
    Q_OBJECT
public:
    // `righe`: the filter columns of the list, the range's bound.
    ColonneFiltroIntervallo(StatoProgramma& stato, Messaggi& messaggi, ElencoFiltri& elenco,
                            int32_t righe, OperazioneIntervallo operazione,
                            QWidget* parent = nullptr);

    CampoIntervallo* Da() const { return da_; }
    CampoIntervallo* A() const { return a_; }
    QLineEdit* TexPicche() const { return ricerca_; }
    QLineEdit* TexPiccheDue() const { return sostituisci_; }
    QPushButton* Command1(int i) const { return i == 0 ? ok_ : annulla_; }
    // The rows the window changed: deleted or rewritten (0 when none).
    bool Cambiata() const { return cambiata_; }

    void done(int risultato) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Ok();

    StatoProgramma& stato_;
    Messaggi& messaggi_;
    ElencoFiltri& elenco_;
    OperazioneIntervallo operazione_;
    bool cambiata_ = false;
    CampoIntervallo* da_;
    CampoIntervallo* a_;
    QLineEdit* ricerca_ = nullptr;
    QLineEdit* sostituisci_ = nullptr;
    QPushButton* ok_;
    QPushButton* annulla_;
};

} // namespace numelio
