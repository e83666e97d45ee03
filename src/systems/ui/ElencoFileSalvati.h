#pragma once
// The list of saved files that the systems manager, the picker of saved files and the copies
// to and from a drive show: a grid without headings whose first column is painted in two
// alternating colours, the current cell light cyan. Enter and a double click choose the
// current row (Scelta), Delete asks to delete it (Eliminazione), the arrow keys only move;
// every other key does nothing. A row leaves the list by TogliRigaCorrente, except the last
// one, whose cells are emptied instead; a list always holds one row, empty when there is
// nothing to show. Each window configures the columns it shows.

#include <QSize>
#include <QString>
#include <QTableWidget>
#include <string>
#include <vector>

class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace numelio {

class Messaggi;

class ElencoFileSalvati : public QTableWidget {
    Q_OBJECT
public:
    struct Colonna {
        int larghezza; // pixels
        Qt::Alignment allineamento;
    };

    ElencoFileSalvati(std::vector<Colonna> colonne, int altezzaRiga, int colonnaNome,
                      QWidget* parent = nullptr);

    // Fills the list (one empty row when there is nothing) and makes the name of the first row
    // current.
    void Riempi(const std::vector<std::vector<QString>>& righe);
    // The text of a column of the current row.
    QString Testo(int colonna) const;
    // The name of the current row (empty for an empty row).
    QString Nome() const { return Testo(colonnaNome_); }
    // Takes the current row out; the last remaining row is emptied instead.
    void TogliRigaCorrente();

signals:
    // Enter, or a double click (doppioClic).
    void Scelta(bool doppioClic);
    void Eliminazione();
    // The current row changed (not while the list is filled): the name to show under it.
    void RigaCambiata(const QString& nome);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Colora();
    void Evidenzia(int riga, int colonna);

    std::vector<Colonna> colonne_;
    int colonnaNome_;
    bool riempimento_ = false;
    bool ultima_ = false; // "Ultima": one row left
};

// The list in its frame, the name of its current row shown in a read-only box under it, as the
// windows of saved files lay it out (object names "MSFGestioneS" and "Text1").
struct RiquadroFileSalvati {
    QGroupBox* frame;
    ElencoFileSalvati* elenco;
    QLineEdit* nome;
};
RiquadroFileSalvati CreaRiquadroFileSalvati(const QString& titolo,
                                            std::vector<ElencoFileSalvati::Colonna> colonne,
                                            int altezzaRiga, QSize minima, QWidget* parent);

// The row of commands under such a list: "Apri" and "Elimina" with their pictures (object
// names "CommApri" and "CommGestione", the latter with its tooltip), the closing button
// ("ComChiudi", its caption given) and the help ("ImageHelp"), none a default button.
struct PulsantiFileSalvati {
    QPushButton* apri;
    QPushButton* elimina;
    QPushButton* chiudi;
    QPushButton* aiuto;
    QHBoxLayout* riga;
};
PulsantiFileSalvati CreaPulsantiFileSalvati(const QString& chiudi,
                                            const QString& suggerimentoElimina, QWidget* parent);

// The notice of a deletion that did not happen, with its reason (by default the folder's
// refusal); the list then keeps the file's row.
void AvvisoEliminazioneNonRiuscita(Messaggi& messaggi, const std::string& nome,
                                   const std::string& motivo = "Il file non si puo eliminare.");

} // namespace numelio
