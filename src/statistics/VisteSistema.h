#pragma once
// The views of "Condizioni sul sistema in corso:": how the developed columns spread over every
// condition measure, read from the development's tally (common/DistribSistema.h) and never
// measured here. The window's family buttons each open one view: a set of small count grids
// (one line per value: the value and how many columns took it), the grid of the sums, or a bar
// chart over the values 0 to 50 with a grid of the values 1 to 49. Everything the window shows
// is described here as data (the families and their sub-tables, every grid with its caption,
// source row and value range, every chart with its measure and title, and the editor a right
// click opens with the code it is given) and every text is made here; the window only walks
// the tables and places the texts.

#include "common/DistribSistema.h"
#include "common/TabelleCondizioni.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace numelio {

struct StatoPronostico;

inline constexpr const char* TitoloVideo = "Condizioni sul sistema in corso:";
inline constexpr const char* TestoCheckVideo = "Visualizza le condizioni del sistema elaborato:";

// The family a view belongs to, as the sub-table buttons tell them apart.
enum class FamigliaVideo {
    Nessuna = 0,
    Somma = 1,
    Casella = 2,
    Baricentro = 3,
    Distanze = 4,
    DistanzaNumeri = 5
};

// The family buttons in the order they stand, index 10 (the close button) left out.
struct PulsanteVideo {
    int indice;
    const char* titolo;
    FamigliaVideo famiglia;
    std::vector<const char*> sottoTabelle;
};
const std::vector<PulsanteVideo>& PulsantiVideo();
inline constexpr int PulsanteChiudiVideo = 10;
inline constexpr int PulsanteSommaVideo = 3;
const PulsanteVideo* PulsanteVideoDi(int indice);

// The editor a right click opens; `tipo` -1 leaves TipoCondizione as it is.
struct EditoreVideo {
    std::string_view finestra;
    int tipo = -1;
};

enum class SorgenteGriglia { Conteggi, Schemi, Sequele, Resti };

// A count grid: MSFlex(griglia), its caption (empty: built from the pattern of its row), the
// table and row (the divisor for the remainders) it reads, how many values it lists from 0.
struct GrigliaVideo {
    int griglia;
    const char* intestazione;
    SorgenteGriglia sorgente;
    int riga;
    int valori;
    EditoreVideo editore;
};

struct VistaGriglie {
    int pulsante;
    const char* titolo;
    std::vector<GrigliaVideo> griglie;
};
// The views of count grids (Sequele, Resti, Pari dispari, Sequele pari disp., Vortice +
// sequenze) by the index of their family button; nullptr for any other.
const VistaGriglie* VistaGriglieDi(int pulsante);

// The caption a grid has while no view has written its own: the one the window gives every
// grid when it opens.
const char* IntestazioneIniziale(int griglia);

// The caption of a grid, patterns built from the tables.
std::string IntestazioneGriglia(const GrigliaVideo& g, const TabelleCondizioni& t);
// The header of a parity pattern: "D" odd, "P" even, " - " any; of a sequence also " * ".
std::string IntestazioneSchema(const TabelleCondizioni& t, int schema, bool sequela);
// The lines of a grid: "3 = 125", one per value.
std::vector<std::string> RigheGriglia(const GrigliaVideo& g, const DistribSistema& d);
std::string RigaValore(int valore, int64_t conteggio);

// The grid of the sums: 26 rows by 7 columns from the scroll value (0 to 106).
inline constexpr int RigheSomma = 26;
inline constexpr int ColonneSomma = 7;
inline constexpr int ScorrimentoMassimoSomma = 106;
const char* TitoloSomma(int sottoTabella);
std::string CellaSomma(const DistribSistema& d, int sottoTabella, int scorrimento, int riga,
                       int colonna);
EditoreVideo EditoreSomma(int sottoTabella);

// The charts: by family button and sub-table (0 for Picchetto), the measure of DistribValori.
struct TabellaGrafico {
    int pulsante;
    int sottoTabella;
    int misura;
    const char* titolo;
    bool mostraZero; // the count of the value 0 shown apart
    EditoreVideo editore;
};
const std::vector<TabellaGrafico>& TabelleGrafico();
const TabellaGrafico* TabellaGraficoDi(int pulsante, int sottoTabella);

inline constexpr int BarreGrafico = 51;
inline constexpr double AltezzaMassimaBarra = 42.0; // millimetres
// The palette index of bar k: a cycle of fifteen.
int ColoreBarra(int k);

struct BarraGrafico {
    bool visibile = false;
    double altezza = 0; // millimetres, 42 for the greatest count among 0 to 49
    int colore = 0;
    int64_t conteggio = 0;
    std::string suggerimento;
};
struct DatiGrafico {
    std::array<BarraGrafico, BarreGrafico> barre{};
    int64_t massimo = 0;
    // Values 1 to 49 down the columns of the value grid, ten to a column.
    std::array<std::array<std::string, 5>, 10> valori{};
    std::string zero; // " 0 = " and the count of the value 0
};
DatiGrafico Grafico(const DistribSistema& d, int misura);
// The text under the mouse for bar k.
std::string TestoBarra(int k, int64_t conteggio);
// The ruler's numbered marks under the bars.
inline constexpr std::array<int, 11> TacchePrincipali = {1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 49};

// "Col.Elaborate =" and the final columns, or the conditioned ones when there are none.
std::string TestoColonneElaborate(const StatoPronostico& p);

// The statistics option after the check box: bit +1 on or off.
int32_t OpzioniConStatistiche(int32_t opzioni, bool si);

} // namespace numelio
