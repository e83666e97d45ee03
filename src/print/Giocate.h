#pragma once
// The play records of the folder giocate/, which the coupon and shop windows read back.
//
// A play block: "***"; the forecast flags of the numbers in ascending order (0, 1 played, 2
// fixed: 49 values for the current play, 90 in the shop windows' blocks); the system's title;
// the cost text; the date and the time it was written; nine whole numbers (numbers in play,
// columns, fixed numbers, a guarantee code, 0, the progressive number or 0, the shares, 0, 0);
// in the shop generator's blocks the system's columns follow, one a line. Numbers are in the
// print style.
//
// giocate/cedolina.txt holds the current play, one block. giocate/c<N>.txt holds the
// progressive number of the shop systems of contest N, one line.

#include "common/Esito.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace numelio {

inline constexpr const char* FileCedolinaStampa = "giocate/cedolina.txt";
// "giocate/c120.txt" for contest 120.
std::string FileProgressivo(int32_t NumeroConcorso);

struct BloccoGiocata {
    std::vector<int32_t> segni; // the flags, numbers 1 on
    std::string titolo;
    std::string costo;
    std::string data;
    std::string ora;
    std::array<int32_t, 9> numeri{};
    std::vector<std::array<int32_t, 6>> colonne;
};

std::string TestoBloccoGiocata(const BloccoGiocata& b);

// The current play of the slip printing command: the forecast's 49 flags (the flags of 1 to 48
// and then that of the highest number), the title, the cost, the date and time given, and the
// counts: in play, the columns, fixed, 49, 0, 0, the shares, 0, 0.
BloccoGiocata GiocataCorrente(const std::array<int32_t, 91>& NumeriPronostico,
                              int32_t NumeroMassimo, const std::string& TipoSistema,
                              const std::string& TestoCosto, int64_t ColonneInMemoria,
                              int32_t QuoteSistema, const std::string& data,
                              const std::string& ora);
Esito SalvaCedolina(const std::filesystem::path& file, const BloccoGiocata& b);

// What the coupon designer reads of the current play: 49 flags (of a longer flag line the first
// 49, the rest of the line skipped), the title, the cost, and the counts of positions 1, 2, 3
// and 6. Fails on a missing, empty or damaged file.
struct GiocataLetta {
    std::array<int32_t, 50> segni{};
    std::string titolo;
    std::string costo;
    int32_t inGioco = 0;
    int32_t colonne = 0;
    int32_t fissi = 0;
    int32_t progressivo = 0;
};
Esito LeggiCedolina(const std::filesystem::path& file, GiocataLetta& g);

// The progressive number of contest N's shop systems.
Esito SalvaProgressivo(const std::filesystem::path& cartella, int32_t N,
                       int32_t ProgressivoSistemi);
// 1 when the file is missing or empty or damaged.
int32_t LeggiProgressivo(const std::filesystem::path& cartella, int32_t N);

} // namespace numelio
