/*
 * Gathers the rows of a new system in a memory buffer and passes them in blocks to the columns
 * file of a SalvataggioInsieme, counting them on the way. Apri must come first; Riga and Colonna
 * may then be mixed, and ConfermaTestata or Abbandona ends the work. The count feeds the header,
 * which is why the settings file can only be added at the end.
 */
#include "systems/NuovoSistemaColonnare.h"

#include "common/CartellaProgramma.h"
#include "common/TestataColonnare.h"
#include "systems/ElencoSistemi.h"
#include "systems/FileColonne.h"
#include "systems/SistemaCorrente.h"

namespace numelio {

namespace {
// The buffer is flushed once it reaches 1,048,576 bytes; the 64 bytes reserved beyond that let the
// row that crosses the limit fit without a reallocation.
constexpr size_t Blocco = 1 << 20;
} // namespace

bool NomeFileSemplice(const std::string& nome) {
    if (nome.empty() || nome == "." || nome == "..") return false;
    for (unsigned char c : nome)
        if (c < 32 || c == 127 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
            c == '"' || c == '<' || c == '>' || c == '|')
            return false;
    return true;
}

NuovoSistemaColonnare::NuovoSistemaColonnare(const CartellaProgramma& c, const std::string& nome)
    : cnaFile_(FileColonneDi(c, nome)), sse_(FileSistemaDi(c, nome)),
      marcatore_(MarcatoreSistemaDi(c, nome)) {}

NuovoSistemaColonnare::~NuovoSistemaColonnare() = default;

Esito NuovoSistemaColonnare::Apri() {
    colonne_ = 0;
    buffer_.clear();
    guasto_ = Esito::Ok();
    buffer_.reserve(Blocco + 64);
    insieme_ = std::make_unique<SalvataggioInsieme>(marcatore_);
    cna_ = &insieme_->File(cnaFile_);
    return cna_->Apri();
}

Esito NuovoSistemaColonnare::Svuota() {
    // The first failed write sticks: later flushes return it and write nothing more until Apri
    // resets it.
    if (!guasto_) return guasto_;
    if (!buffer_.empty()) {
        guasto_ = cna_ ? cna_->Scrivi(buffer_) : Esito::Errore("File non aperto: " + cnaFile_.string());
        buffer_.clear();
    }
    return guasto_;
}

Esito NuovoSistemaColonnare::Riga(std::string_view riga) {
    buffer_.append(riga);
    buffer_ += "\r\n";
    ++colonne_;
    return buffer_.size() >= Blocco ? Svuota() : guasto_;
}

Esito NuovoSistemaColonnare::Colonna(const uint8_t sei[6]) {
    AggiungiRigaColonna(buffer_, sei);
    ++colonne_;
    return buffer_.size() >= Blocco ? Svuota() : guasto_;
}

Esito NuovoSistemaColonnare::Conferma(std::string_view rigaPronostico, std::string_view titolo) {
    return ConfermaTestata(TestataSistemaColonnare(colonne_, rigaPronostico, titolo));
}

Esito NuovoSistemaColonnare::ConfermaTestata(const std::string& testata) {
    if (!insieme_) return Esito::Errore("File non aperto: " + cnaFile_.string());
    // The rows still in the buffer must reach the columns file before the set is confirmed, or the
    // last block would be lost.
    if (Esito e = Svuota(); !e) {
        Abbandona();
        return e;
    }
    if (Esito e = insieme_->Aggiungi(sse_, testata); !e) {
        Abbandona();
        return e;
    }
    // The columns file first, then the settings file: the set completes whole or not at all.
    const Esito e = insieme_->Conferma();
    // cna_ was obtained from the set, so it is cleared together with it; a second confirmation
    // then reports that the file is not open.
    insieme_.reset();
    cna_ = nullptr;
    return e;
}

void NuovoSistemaColonnare::Abbandona() {
    buffer_.clear();
    if (insieme_) insieme_->Abbandona();
    insieme_.reset();
    cna_ = nullptr;
}

} // namespace numelio
