#include "systems/NuovoSistemaColonnare.h"

#include "common/CartellaProgramma.h"
#include "common/TestataColonnare.h"
#include "systems/ElencoSistemi.h"
#include "systems/FileColonne.h"

namespace numelio {

namespace {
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
    : cna_(c("zuv") / FileDelSistema(c, nome, ".cna")),
      sse_(c("zuv") / FileDelSistema(c, nome, ".sse")) {}

NuovoSistemaColonnare::~NuovoSistemaColonnare() = default;

Esito NuovoSistemaColonnare::Apri() {
    colonne_ = 0;
    buffer_.clear();
    guasto_ = Esito::Ok();
    buffer_.reserve(Blocco + 64);
    return cna_.Apri();
}

Esito NuovoSistemaColonnare::Svuota() {
    if (!guasto_) return guasto_;
    if (!buffer_.empty()) {
        guasto_ = cna_.Scrivi(buffer_);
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
    if (Esito e = Svuota(); !e) {
        Abbandona();
        return e;
    }
    FileAtomico sse(sse_);
    if (Esito e = sse.Apri(); !e) {
        Abbandona();
        return e;
    }
    if (Esito e = sse.Scrivi(TestataSistemaColonnare(colonne_, rigaPronostico, titolo)); !e) {
        Abbandona();
        return e;
    }
    // The columns first: a settings file never names columns its columns file lacks.
    if (Esito e = cna_.Conferma(); !e) return e;
    return sse.Conferma();
}

void NuovoSistemaColonnare::Abbandona() {
    buffer_.clear();
    cna_.Abbandona();
}

} // namespace numelio
