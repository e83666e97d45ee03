#pragma once
// The Internet update of the archive and the files it reads. For each country the update server
// holds, under archivi/<archive id>/, "archivio.txt" (the draws after the shipped ones, one
// archive line each, oldest first) and "versione.txt" (three lines: the published program
// version, the archive's draw count when the file was written, an information text).
//
// The merge accepts the server's draws only when every downloaded line is a draw and the local
// draws after the shipped baseline are, key by key (the first 19 characters), the first of the
// server's draws, none included; the new archive is then the local baseline lines followed by
// the server's lines. A server line dated before the last draw held, or equal to a draw held
// (the same numbers, bonus and date), is refused and reported with its line number; the rest
// merge. Anything else changes nothing and says why.

#include "archive/RigaVincente.h"
#include "common/CartellaProgramma.h"
#include "common/Esito.h"

#include <cstdint>
#include <string>
#include <vector>

namespace numelio {

inline constexpr const char* IndirizzoSitoPredefinito = "https://www.numelio.example.org";
inline constexpr const char* FileScaricatoArchivio = "vosk/cambiasn.zuw";
inline constexpr const char* FileScaricatoVersione = "vosk/versione.zuw";

// The server's address: the setting, or the built-in address when it is empty; no trailing "/".
std::string IndirizzoServer(const std::string& IndirizzoSito);
// <site>/archivi/<id>/<file>; empty when the id is not one of the six archives.
std::string IndirizzoFileServer(const std::string& IndirizzoSito, const std::string& IdArchivio,
                                const std::string& file);

struct VersioneServer {
    std::string versione;     // line 1, as written
    std::string estrazioni;   // line 2
    std::string informazioni; // line 3, blanks at both ends removed
};
VersioneServer LeggiVersione(const std::string& byte);

enum class EsitoUnione {
    Aggiornato,    // new draws merged
    NienteDiNuovo, // the server has no draw the local archive lacks
    Conflitto,     // local draws after the baseline that the server does not have
    ArchivioCorto, // the local archive is shorter than its baseline
    RigaNonValida, // a downloaded line that is no draw (an error page, a cut download)
};

enum class MotivoRifiuto { PrimaDellUltima, GiaPresente };

struct RigaRifiutata {
    int64_t riga = 0; // of the downloaded file, from 1
    MotivoRifiuto motivo = MotivoRifiuto::GiaPresente;
};

struct RisultatoUnioneArchivio {
    EsitoUnione esito = EsitoUnione::NienteDiNuovo;
    std::string nuovoArchivio; // for Aggiornato: the whole new archive, CR LF
    int64_t nuove = 0;         // draws the local archive did not have
    int64_t riga = 0;          // for RigaNonValida: the downloaded line, from 1
    std::vector<RigaRifiutata> rifiutate; // server draws left out, in file order
};

// The report of one refused line, as the update window shows it.
std::string TestoRifiuto(const RigaRifiutata& r);

RisultatoUnioneArchivio UnisciArchivio(const std::vector<Estrazione>& locale, int64_t EstrazioniBase,
                               const std::string& scaricato);

// Puts a merged archive in place: the working archive, the country's master copy, the archive
// as a system.
Esito RiportaArchivio(const CartellaProgramma& cartella, const std::string& nuovoArchivio,
                      const std::string& FileArchivioPaese);

} // namespace numelio
