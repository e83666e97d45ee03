#pragma once
// The frame of the program's statistics, listing and report grids: a view over a ModelloTabella,
// the sort on a click in the heading row, and the grid's three outputs, each reading the cell
// texts in the order shown: the text file and the workbook (laid out by the window's profiles,
// written whole under a temporary name and renamed, a failure reported with "Il file non può
// essere scritto:") and the printout, which the print engines serve through a hook. A command
// whose profile or hook the window has not given is disabled.
//
// Sorting comes in the two forms the windows use: each column with a direction of its own (the
// first click on a heading sorts from the largest down, the next on the same heading from the
// smallest up), or one direction for the whole grid that alternates at every click, whatever
// heading is clicked.

#include "common/EsportazioneExcel.h"
#include "common/EsportazioneTesto.h"
#include "shell/ui/ModelloTabella.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QPushButton;
class QTableView;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class Messaggi;

enum class OrdinamentoGriglia { Nessuno, PerColonna, Alternato };

// The commands by their index in the windows' button arrays (ComandiF).
enum class ComandoGriglia { Excel = 0, Testo = 2, Stampa = 3 };

// What the frame needs of the program: the dialogs propose the current system's name in the
// program's folder (and leave the choice in FileScelto), failures go to the message form.
struct ServiziGriglia {
    StatoProgramma* stato = nullptr;
    const CartellaProgramma* cartella = nullptr;
    Messaggi* messaggi = nullptr;
};

// The print hook: lays the rows out on pages and shows them in the preview, owned by the window.
using StampaTabella = std::function<void(const TabellaTesti& tabella, QWidget* finestra)>;

class CorniceGriglia : public QWidget {
    Q_OBJECT
public:
    CorniceGriglia(ModelloTabella* modello, ServiziGriglia servizi, QWidget* parent = nullptr);
    ~CorniceGriglia() override;

    QTableView* Vista() const { return vista_; }
    ModelloTabella* Modello() const { return modello_; }

    void ImpostaOrdinamento(OrdinamentoGriglia modo);
    void ImpostaEsportazioneTesto(ProfiloTesto profilo);
    void ImpostaEsportazioneExcel(ProfiloFoglio profilo);
    void ImpostaStampa(StampaTabella stampa);

    // A click on a heading, as the header reports it.
    void ClicIntestazione(int colonna);

    // The outputs to a chosen path; a failure is reported and the old file stays.
    bool EsportaTesto(const QString& percorso);
    bool EsportaExcel(const QString& percorso);
    // The commands as the buttons run them: the save dialog first (a cancel does nothing).
    void SalvaTesto();
    void SalvaExcel();
    void Stampa();

    bool Disponibile(ComandoGriglia comando) const;
    // A picture button for a command, for the window to place; named "ComandiF<index>", with
    // the command's tooltip, and enabled while the command is available.
    QPushButton* Pulsante(ComandoGriglia comando, QWidget* genitore);

signals:
    // After a sort by a heading click.
    void Ordinata(int colonna);

private:
    QString ChiediFile(const QString& descrizione, const QString& modello);
    bool Riferisci(const numelio::Esito& e, const QString& percorso);
    void AggiornaPulsanti();

    ModelloTabella* modello_;
    ServiziGriglia servizi_;
    QTableView* vista_;
    OrdinamentoGriglia ordinamento_ = OrdinamentoGriglia::Nessuno;
    std::vector<bool> ascendenteProssimo_; // per column: the next click sorts ascending
    int ordineAlternato_ = 0;              // the last sort code given: 4 descending, 3 ascending
    std::optional<ProfiloTesto> testo_;
    std::optional<ProfiloFoglio> foglio_;
    StampaTabella stampa_;
    std::vector<std::pair<ComandoGriglia, QPushButton*>> pulsanti_;
};

} // namespace numelio
