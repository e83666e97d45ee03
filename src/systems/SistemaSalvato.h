#pragma once
// What a window outside the current system reads of a saved system: the header of its
// settings file (line 1's twenty values, of which the ninth is the column total, the forecast
// line and the title) and its columns, one line at a time. The merge, the operations between
// saved systems, the pickers and the column viewer all read saved systems this way, and none
// of them touches the current system.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numelio {

struct TestataSalvata {
    bool vuota = true;           // the file holds nothing at all
    std::vector<int64_t> valori; // line 1: the values read up to the first that is no number
    bool conPronostico = false;  // line 2 is there
    std::string rigaPronostico;  // as it stands, without its line end
    // The marks of the numbers 1 to NumeroMassimo read from line 2 (0 free, 1 played, 2
    // fixed); a missing value is 0, and so is any other.
    std::array<int32_t, 91> segni{};
    int32_t segniLetti = 0; // the values line 2 holds, up to NumeroMassimo
    bool conTitolo = false;
    std::string titolo; // line 3, its quotes dropped

    // Item 9, the system's column total (0 when the line is shorter).
    int64_t Colonne() const { return valori.size() >= 9 ? valori[8] : 0; }
    bool Intera() const { return valori.size() >= 20; }
};

// Reads the header of a settings file; nothing when it cannot be opened.
std::optional<TestataSalvata> LeggiTestataSalvata(const std::filesystem::path& fileSistema,
                                                  int32_t NumeroMassimo);

// The columns of a columns file in their order. Blank lines are passed over; every other line
// must be a column (see LeggiRigaColonna), and the first that is not stops the reading with
// its line number in Motivo().
class LettoreColonne {
public:
    LettoreColonne(const std::filesystem::path& fileColonne, int32_t NumeroMassimo);
    ~LettoreColonne();
    LettoreColonne(const LettoreColonne&) = delete;
    LettoreColonne& operator=(const LettoreColonne&) = delete;

    bool Aperto() const;
    // The next column's six numbers; false at the end of the file or at a line that is no
    // column (then Guasto()).
    bool Prossima(uint8_t sei[6]);
    // The line of the last column, as it stands in the file (without its line end).
    std::string_view Riga() const;
    int64_t NumeroRiga() const;
    bool Guasto() const { return !motivo_.empty(); }
    const std::string& Motivo() const { return motivo_; }

private:
    struct Righe;
    std::unique_ptr<Righe> righe_;
    int32_t N_;
    std::string_view riga_;
    std::string motivo_;
    std::string nome_;
};

} // namespace numelio
