#pragma once
// The cost and printing: the cost text, the shares printed, the printers and the identity
// printed in headers.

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
};

} // namespace numelio
