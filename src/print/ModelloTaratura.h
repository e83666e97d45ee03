#pragma once
// What the calibration editor of the universal slip works on, apart from its window.
//
// The shape: a 22 x 22 grid whose cells either take a number or are left out (the mask, 200
// for a cell left out). The free cells are numbered 1, 2, 3 ... in one of four writing orders,
// up to the count of numbers a panel holds; every other cell shows nothing. With vertical
// writing the grid shows the mask transposed: cell (r, c) uses mask index (c, r), so switching
// the orientation turns the same shape over its diagonal.
//
//   horizontal, direction 1: rows from the top, each from left to right
//   horizontal, direction 0: rows from the top, each from right to left
//   vertical,   direction 1: columns from the left, each from top to bottom
//   vertical,   direction 0: columns from the left, each from bottom to top
//
// The values: positions, distances, mark size, panel gaps, label position, ink and panel
// counts, each checked against its accepted range when a calibration is read (a value outside
// takes its fallback), and stepped by the editor's buttons.

#include "print/GrigliaTaratura.h"
#include "print/ImpostazioniStampa.h"
#include "print/MarcaturaSchedina.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;

struct ValoriEditorTaratura {
    int32_t PosizioneVerticale = 0;
    int32_t PosizioneOrizzontale = 0;
    int32_t PassoOrizzontale = 0;
    int32_t PassoVerticale = 0;
    int32_t AltezzaCasella = 0;
    int32_t LarghezzaCasella = 0;
    int32_t DistanzaOrizPannelli = 0;
    int32_t DistanzaVertPannelli = 0;
    int32_t EtichettaX = 0;
    int32_t EtichettaY = 0;
    int32_t Inchiostro = 0;
    int32_t PannelliOrizzontali = 0;
    int32_t PannelliVerticali = 0;
    bool operator==(const ValoriEditorTaratura&) const = default;
};

// The editor's checks: panels across 1..9 (else 6), down 1..6 (else 1), mark height 1..400
// (else 280), ink 1..3 (else 1), print positions -1000..20000 (else 1), number distances
// 1..4000 (else 30), panel gaps 1..1000 (else 200), label position 1..9999 (else 1); the mark
// width is taken as it is.
void ControllaValori(ValoriEditorTaratura& v);

// The print reset: positions 500, distances 300, marks 150 x 150, label at (1, 1), panel gaps 1;
// then the checks.
void AzzeraValoriStampa(ValoriEditorTaratura& v);

// The value buttons: "ComPosStampa" 1 to 4 move the print position by 10, "ComSpazAB" 1 to 8
// the number distances and the mark size by 1, 12 to 15 the panel gaps by 10, never below
// their floor. False for a button that changes no value (ComSpazAB 0, 9, 10, 11).
enum class GruppoPassi { ComPosStampa, ComSpazAB };
bool ApplicaPasso(ValoriEditorTaratura& v, GruppoPassi gruppo, int indice);

// Between the editor's values and the files of a calibration.
ValoriEditorTaratura ValoriDaFile(const ValoriTaratura& t, const PannelliTaratura& p,
                                  int32_t Inchiostro);
ValoriTaratura TaraturaDaValori(const ValoriEditorTaratura& v);
PannelliTaratura PannelliDaValori(const ValoriEditorTaratura& v);
// The thirteen arguments of the marking for these values (the marks and the label apart).
ArgomentiMarcatura ArgomentiDaValori(const ValoriEditorTaratura& v);

class ModelloTaratura {
public:
    using Cella = std::pair<int, int>; // row, column

    explicit ModelloTaratura(int32_t NumeroMassimo = 49) : NumeroMassimo_(NumeroMassimo) {}

    MascheraTaratura Maschera{};
    int32_t NumeriScheda = 0;
    bool Verticale = false;
    int Direzione = 0; // 0 or 1

    // The mask value of grid cell (r, c) as the orientation reads it.
    int32_t& MascheraCella(int r, int c) { return Verticale ? Maschera[c][r] : Maschera[r][c]; }
    int32_t MascheraCella(int r, int c) const {
        return Verticale ? Maschera[c][r] : Maschera[r][c];
    }
    bool Libera(int r, int c) const { return MascheraCella(r, c) < CellaEsclusa; }

    // The 484 cells in the writing order of the orientation and direction.
    std::vector<Cella> OrdineScrittura() const;
    // Numbers the free cells (what NumeraCaselle shows).
    void NumeraCaselle();
    // A free cell is left out and a cell left out is freed; then the cells are numbered again.
    void InvertiCasella(int r, int c);
    // Every cell free, then numbered.
    void AzzeraForma();
    // The number shown in grid cell (r, c), 0 for none.
    int32_t Numero(int r, int c) const { return numeri_[r][c]; }
    void ImpostaNumero(int r, int c, int32_t v) { numeri_[r][c] = v; }

    // The panel shape for the marking: the numbers shown, and the columns and rows in use (the
    // last cell of a row or column whose number is above 0 and below 200).
    void MemorizChiudiValori2(TabellaFormaPannello& Forma, int32_t& ColonnePannello,
                              int32_t& RighePannello) const;

    // The whole grid file of this shape.
    GrigliaTaratura Griglia() const;
    // Takes the masks, the count and the options that the editor's reader found, and numbers
    // the cells.
    void DaGriglia(const MascheraTaratura& m, int32_t numeri, int32_t verticale, int32_t direzione);

private:
    int32_t NumeroMassimo_;
    std::array<std::array<int32_t, 22>, 22> numeri_{};
};

// The program's panel shape (FormaPannello and its limits) from the current calibration's grid
// file: at start-up as the file holds it, and whenever a printing window opens as the editor
// numbers it (an empty calibration name is "Prova" then). A missing file leaves no shape.
void CaricaFormaPannelloCorrente(StatoProgramma& stato, const CartellaProgramma& cartella);
void RinfrescaFormaPannello(StatoProgramma& stato, const CartellaProgramma& cartella);

} // namespace numelio
