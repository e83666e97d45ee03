#pragma once
// The coupon: the summary sheet printed ahead of a system's slips. It shows what the system
// costs (the total, or with shares the amount of one share in large type over the fraction 1/N
// and the total in small type), the system's title, its numbers in play and fixed, its columns,
// its fixed numbers, its name, the firm and version line, the header of the shop, a grid of the
// numbers 1 to 49 with the numbers in play written out, and a thick frame.
//
// Three coupons share these pieces: the system coupon of the slip window (DisegnaCedolina, this
// file), the crossword coupon (print/CedolinaCruciverba.h) and the shop system's coupon
// (print/CedolinaBanco.h). Each is drawn on one of two layouts: turned by 90 degrees and placed
// from the calibrated print position on the universal slip, horizontal on the built-in slip.
// Where every item of a layout stands is a table of its own (SchemaCedolina below); the code
// only chooses among the items.
//
// Every text is drawn from its point to the page's far corner without clipping, in black, in
// the slip scale (20000 across, 28700 down the printable area).

#include "common/Currency.h"
#include "print/DocumentoStampa.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace numelio {

class cPrinterPreview;
struct DatiCruciverba;

// The shop's header as the settings hold it.
struct Intestazione {
    uint8_t Tipo =
        0; // 0 none, 1 "Ricevitoria di:", 2 "Bar di:", 3 "Tabacchi di:", 4 "Edicola di:", 5 Altro
    std::string Altro, Nome, Via, Citta, Telefono;
};

// The six lines of the header block: the firm and version, the owner's label, the name, the
// street, the city and the telephone.
std::array<std::string, 6> RigheIntestazione(const Intestazione& i,
                                             const std::array<int32_t, 3>& versione);

// The amount of one share: columns times price over the shares, cut (never rounded) to two
// decimals with a comma and no zero before it (3,33; 12,50; 4,00; ,33). Empty with fewer
// than two shares or a cost that is not above 0.
std::string TestoQuotaCedolina(int64_t colonne, Currency prezzo, int32_t quote);

// Every number 1 to NumeroMassimo whose mark is 2, each followed by a comma ("3,17,").
std::string ListaFissi(const std::array<int32_t, 91>& segni, int32_t NumeroMassimo);

// The number grid: five rows (1 to 10 ... 41 to 49) of three-character cells, a number in play
// (mark above 0) as " 5 " or " 12", any other as `vuota` padded to three characters.
std::array<std::string, 5> RigheNumeri(const std::array<int32_t, 91>& segni, int32_t NumeroMassimo,
                                       const std::string& vuota);

// A text drawn the coupons' way: from (x, y) to the far corner, no clipping, black, with no back
// colour of its own (or the one given).
void TestoCedolina(cPrinterPreview& m, int32_t x, int32_t y, const std::string& testo);
// The font of the following texts; an empty name or a size of 0 leaves that part as it is.
void FontCedolina(cPrinterPreview& m, const std::string& nome, int16_t dimensione);

// A rectangle of the frame (not filled).
struct Riquadro {
    int32_t x1, y1, x2, y2;
};
void Cornice(cPrinterPreview& m, const std::vector<Riquadro>& riquadri);

// What the coupon of the slip window reads.
struct DatiCedolina {
    int32_t ModoStampa = 0; // only 1 "Con Cedolina" draws a coupon
    int32_t TipoSchedina = 0;
    int32_t PosizioneVerticale = 0;
    int32_t PosizioneOrizzontale = 0;
    std::array<int32_t, 91> NumeriPronostico{};
    int32_t NumeroMassimo = 49;
    int64_t ColonneInMemoria = 0;
    Currency PrezzoColonna;
    int32_t QuoteSistema = 1;
    int32_t GiocaSuperStar = 0;
    int32_t QuantiSuperStar = 0;
    std::string TipoSistema;
    std::string NomeSistema;
    Intestazione intestazione;
    std::array<int32_t, 3> versione{};
    bool fermata = false; // a stop is pending: the coupon's page is not ended
    // Set when the slips come from a crossword development: its coupon is drawn instead.
    const DatiCruciverba* cruciverba = nullptr;
};

// What the preparation works out (for every mode).
struct ContiCedolina {
    int32_t inGioco = 0;
    int32_t fissi = 0;
    std::string listaFissi;
    std::string quota;      // the share amount, empty without one
    std::string testoCosto; // TestoCosto, the cost of the system's columns
    std::string costo;      // "€ " and TestoCosto
};
ContiCedolina PreparaCedolina(const DatiCedolina& d);

// A point of a coupon's table, from the base point of its layout.
struct PuntoCedolina {
    int32_t x = 0;
    int32_t y = 0;
};

// The cost block (the cost text alone, or with shares the fraction, the share and the total).
// Where its items stand on each layout.
struct SchemaCosto {
    // With shares: the fraction bar (in `fontFrazione`, or the font in force when empty), "1",
    // the shares, the share (of more than 5 characters elsewhere and smaller) and the total.
    const char* fontFrazione = "";
    const char* barra = "";
    PuntoCedolina puntoBarra, uno, quote, quota, quotaLunga;
    int16_t dimensioneQuota = 72;
    int16_t dimensioneQuotaLunga = 48;
    bool angoloZeroPrimaDelTotale = false;
    PuntoCedolina totale;
    // Without shares, by the length of the cost text: exactly 7, fewer, 8 or more.
    bool angoloZeroSenzaQuote = false;
    PuntoCedolina sette, meno, piu;
};
// The system coupon's block on the universal slip (the crossword coupon's starts from it).
extern const SchemaCosto CostoCedolinaUniversale;

// Draws the block from the base point (bx, by); `relativoSenzaQuote` false: the points without
// shares are absolute across (the built-in system coupon's).
void BloccoCosto(cPrinterPreview& m, const SchemaCosto& s, int32_t bx, int32_t by,
                 bool relativoSenzaQuote, const ContiCedolina& c, int32_t quote);

// Records the coupon page of the slip window: only in the mode "Con Cedolina", then a page
// break unless a stop is pending. Returns TestoCosto as the preparation left it.
std::string DisegnaCedolina(cPrinterPreview& m, const DatiCedolina& d);

} // namespace numelio
