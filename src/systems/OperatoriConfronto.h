#pragma once
// The operations between saved systems of "Confronta Colonne:": fourteen operators that read
// one or two saved systems and write a third, a system of columns only. They are described
// once, as data (OperatoriConfronto): the name the list shows, whether the second system is
// read, the fields the window shows for it, the forecast line the new system gets and the
// routine that runs it. The window's list, its layouts and the run all walk that table.
//
// Columns are compared as keys: the six numbers as read, packed into 48 bits, so that two
// columns are equal when their texts in the columns file are; the set operators and the
// removal of repeats look keys up in a hash set, keeping the written order, the repeats and
// the counts of the plain column-by-column scan. The coverage operators ask "shares more than
// T numbers with a held column" of an index of the held columns' (T + 1)-subsets; the point
// comparison counts the held columns by points through subset counts and inclusion-exclusion,
// and scans them in parallel when the consecutiveness is asked for.
//
// A run writes nothing until it has ended: the new system's columns file and settings file
// (the header of a system of columns, title "Sistema Colonnare") reach the disk together. A
// stop or a failure leaves every file as it was; the two source systems are never changed, and
// nor is the current system.

#include "common/ControlloLavoro.h"
#include "systems/NuovoSistemaColonnare.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace numelio {

// The entry fields the operators read when the run starts (their entry rules are the window's).
struct CampiConfronto {
    // "Da:" and "A:" of the range of the second system ("Confronta Colonne") or of the first
    // ("Spezza Colonne"), counted from 1.
    int64_t da = 0, a = 0;
    // "Da:" and "A:" of "Sostituisci dalla alla...".
    int64_t daSegni = 0, aSegni = 0;
    // "Punti da Realizzare:": for 0 to 5 common numbers the least and the most columns of the
    // second system; and "Consecutivita Differenziata:", the digits 0 to 6 admitted per row.
    std::array<int64_t, 6> puntiMin{}, puntiMax{};
    std::array<std::string, 6> consecutivi{"0", "01", "012", "0123", "01234", "012345"};
    // "Sostituzione Segni:": the number of Tex1(k) is replaced by that of Tex2(k); 0 is empty.
    std::array<int64_t, 5> sostituito{}, sostituto{};
};

enum class CampiOperatore {
    Nessuno,
    Punti,     // "Punti da Realizzare:" and the range of the second system, "Secondo Sistema:"
    Spezza,    // the range of the first system, "Spezza Colonne:"
    Sostituzione, // "Sostituzione Segni:", the range of the first system and "Mostra Segni:"
};

// Line 2 of the new system's header.
enum class PronosticoNuovo {
    DelPrimo,     // the first system's forecast line as it stands
    Sostituito,   // the first system's marks, each replaced number's mark on its replacement
    Uniti,        // a number fixed in either system fixed, else played in either played
};

struct IngressoConfronto;
struct EsitoConfronto;
class ContestoConfronto;

struct DescrizioneOperatore {
    std::string_view nome;
    bool dueSistemi;
    CampiOperatore campi;
    PronosticoNuovo pronostico;
    void (*esegui)(ContestoConfronto&);
};

inline constexpr size_t NumeroOperatori = 14;
extern const std::array<DescrizioneOperatore, NumeroOperatori> OperatoriConfronto;

// The operator of a list text, or NumeroOperatori when none is called so.
size_t OperatoreDi(std::string_view nome);

struct IngressoConfronto {
    std::filesystem::path radice; // the program's folder
    std::string primo, secondo;   // the systems' names (the second read only when needed)
    std::string nuovo;
    size_t operatore = 0;
    CampiConfronto campi;
    int32_t NumeroMassimo = 49;
    int64_t CapacitaColonne = 0; // the largest first system a coverage may hold, and so on
    int64_t seme = 0;            // "Mescola Colonne"
};

enum class EsitoConfrontoTipo {
    Fatto,
    SistemaVuoto,        // "Un sistema non e stato elaborato:"
    NonElaborato,        // "Sistema non....?": a file missing, short or damaged, or not written
    PrimoTroppoGrande,   // a coverage's first system above the store's capacity
    SecondoTroppoGrande, // the point comparison's second system above it
    SegnoMancante,       // a replacement pair with one number only
    Fermato,
};

struct EsitoConfronto {
    EsitoConfrontoTipo esito = EsitoConfrontoTipo::Fatto;
    int64_t colonnePrimo = 0, colonneSecondo = 0; // the headers' totals
    int64_t scritte = 0, eliminate = 0;
    int64_t conflitti = 0; // "Sostituzione di Segni": columns left as they were
    std::string motivo;
    explicit operator bool() const { return esito == EsitoConfrontoTipo::Fatto; }
};

// What a run would refuse before it reads any column: an empty settings file, a system too
// large for its operator, an incomplete replacement pair. Cheap: headers and fields only.
EsitoConfronto VerificaConfronto(const IngressoConfronto& ingresso);

// The run: the operator over the systems' columns, then the new system's two files.
EsitoConfronto EseguiOperatore(const IngressoConfronto& ingresso, ControlloLavoro& controllo,
                               ContatoriColonne* contatori = nullptr);

// How many columns of a system hold each number ("Mostra Segni:"): entries 1 to
// NumeroMassimo, over at most the system's column total. False when its files cannot be read.
bool ContaSegni(const std::filesystem::path& radice, const std::string& nome,
                int32_t NumeroMassimo, std::array<int64_t, 91>& conteggi,
                ControlloLavoro& controllo);

} // namespace numelio
