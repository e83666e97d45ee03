#pragma once
// The three small settings files of slip printing, in the folder vosk/ of the program's folder:
//
//   variestampa.txt   the print options: slip label on or off, print mode, a reserved 0 and the
//                     ink (line 1); twenty reserved zeros (line 2)
//   <name>.txx        the calibration of the universal slip: its eight values (line 1), the
//                     panel distances and counts and sixteen reserved zeros (line 2)
//   generic.txt       the calibration of the built-in slip: the same eight values and the
//                     per-panel correction (line 1), nineteen reserved zeros (line 2)
//
// Every value is a whole number in the print style (" 1  1  0  2 "); only the order binds.
// A reader takes each group of values (a line) one by one: the first value that is missing,
// is not a number or does not fit its type ends that group, the values before it are taken and
// the others keep what they held; the next group is read from where the reading stopped. Each
// reader says how many values of each group it took, so that a printing window can tell a
// calibration it can trust from a missing or damaged one. The writers write a file whole under
// a temporary name and rename it into place, and report a failure.

#include "common/Esito.h"
#include "print/ElencoTarature.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace numelio {

// The print options of a printing window.
struct VarieStampa {
    int32_t ProgressivoSchedina = 0; // 1 every slip carries its label
    int32_t ModoStampa = 0;          // 0 "Solo Schedine", 1 "Con Cedolina", 2 "Cedolina carta"
    uint8_t ConsumoInchiostro = 0;   // 1 black, 2 grey, 3 light grey
};

// The eight calibration values of line 1, in file order, in units of the slip page (20000
// across, 28700 down).
struct ValoriTaratura {
    int32_t PosizioneVerticale = 0;
    int32_t PosizioneOrizzontale = 0;
    int32_t DistanzaNumeriOriz = 0;
    int32_t DistanzaNumeriVert = 0;
    int32_t AltezzaMarcatore = 0;
    int32_t CommentoOriz = 0;
    int32_t CommentoVert = 0;
    int32_t LarghezzaMarcatore = 0;
};
inline constexpr int ValoriRiga1 = 8;

// The first four values of line 2 of a .txx file.
struct PannelliTaratura {
    int32_t DistanzaOrizPannelli = 0;
    int32_t DistanzaVertPannelli = 0;
    int32_t PannelliOrizzontali = 0;
    int32_t PannelliVerticali = 0;
};

// How many values of each group a reader took; -1: the file could not be opened.
struct LetturaImpostazioni {
    int riga1 = -1;
    int riga2 = -1;
    bool Aperto() const { return riga1 >= 0; }
};

// The paths, relative to the program's folder. An empty calibration name gives "vosk/.txx".
inline constexpr const char* FileVarieStampa = "vosk/variestampa.txt";
inline constexpr const char* FileSchedinaGenerica = "vosk/generic.txt";
std::string FileTaratura(const std::string& NomeTaratura);        // vosk/<name>.txx
std::string FileGrigliaTaratura(const std::string& NomeTaratura); // vosk/<name>.txr

// Line 1 of variestampa.txt: the label flag, the mode, a value read and dropped, the ink.
LetturaImpostazioni LeggiVarieStampa(const std::filesystem::path& file, VarieStampa& v);
// The eight values of line 1 and the twenty of line 2 (the sixteen reserved ones dropped).
LetturaImpostazioni LeggiTaratura(const std::filesystem::path& file, ValoriTaratura& v,
                                  PannelliTaratura& p);
// The nine values of line 1 (riga2 stays -1: line 2 is never read).
LetturaImpostazioni LeggiSchedinaGenerica(const std::filesystem::path& file, ValoriTaratura& v,
                                          int16_t& CorrezionePannello);

Esito ScriviVarieStampa(const std::filesystem::path& file, const VarieStampa& v);
Esito ScriviTaratura(const std::filesystem::path& file, const ValoriTaratura& v,
                     const PannelliTaratura& p);
Esito ScriviSchedinaGenerica(const std::filesystem::path& file, const ValoriTaratura& v,
                             int16_t CorrezionePannello);

// The bytes each writer writes.
std::string TestoVarieStampa(const VarieStampa& v);
std::string TestoTaratura(const ValoriTaratura& v, const PannelliTaratura& p);
std::string TestoSchedinaGenerica(const ValoriTaratura& v, int16_t CorrezionePannello);

} // namespace numelio
