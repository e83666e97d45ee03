#pragma once
// The cost and printing: the cost text, the shares printed, the printers, the identity
// printed in headers, the SuperStar pool and the geometry of the two slip layouts.

#include <array>
#include <cstdint>
#include <string>

namespace numelio {

struct StatoStampa {
    std::string TestoCosto;
    int32_t GiocaSuperStar = 0;
    int32_t QuantiSuperStar = 0;
    int32_t QuoteStampa = 0;
    std::string ContestoStampa;
    // 1 when the print under way must not go on (a printer that failed when its document
    // started or its page was laid out); the printing windows test it before they show or
    // print, and set it to 0 when they open.
    int32_t StampaAnnullata = 0;
    // The printers of slips, listings and previews, coupons and the second coupon printer.
    std::string StampanteSchedine;
    std::string StampanteTabulato;
    std::string StampanteCedolina;
    std::string StampanteCedolina2;
    // The identity printed in headers: the owner's name, kind (0 a private player, 1 to 4 the
    // shop kinds, 5 IntestazioneAltro), street, city, label of kind 5 and telephone; two more
    // values of the same file are only kept and written back.
    std::string IntestazioneNome;
    uint8_t IntestazioneTipo = 0;
    std::string IntestazioneVia;
    std::string IntestazioneCitta;
    std::string IntestazioneAltro;
    std::string IntestazioneRiserva;
    uint8_t IntestazioneRiservaByte = 0;
    std::string IntestazioneTelefono;

    // The SuperStar pool (1 = chosen, numbers 1 to 90) and the SuperStar numbers on each slip.
    std::array<uint8_t, 91> NumeriSuperStar{};

    // The system name while a slip run records its slips, else empty: the slip window then
    // refuses to close.
    std::string StampaInCorso;

    // The built-in slip: the box of number n (0 to 90) in panel p (1 to 7) as the shipped
    // coordinate file gives it, and whether the file gave every value.
    std::array<std::array<int16_t, 91>, 8> CoordinateSchedinaX{};
    std::array<std::array<int16_t, 91>, 8> CoordinateSchedinaY{};
    bool CoordinateSchedinaComplete = false;
    // The universal slip: panels across and down, the extra distances between them, and the
    // shape of one panel: FormaPannello[r + 1][c + 1] is the number printed in the cell at grid
    // row r, column c (0 none), over RighePannello rows and ColonnePannello columns.
    int32_t PannelliOrizzontali = 0;
    int32_t PannelliVerticali = 0;
    int32_t DistanzaOrizPannelli = 0;
    int32_t DistanzaVertPannelli = 0;
    int16_t CorrezionePannello = 0;
    std::array<std::array<int32_t, 23>, 23> FormaPannello{};
    int32_t ColonnePannello = 0;
    int32_t RighePannello = 0;

    // The running number of the systems the shop windows produce, kept per contest.
    int32_t ProgressivoSistemi = 0;
};

} // namespace numelio
