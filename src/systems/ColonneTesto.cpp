/*
 * Moves columns between text files and the column store. The check and the load both run through
 * Scorri, which differs only in whether it has a store to fill, so the same line rules decide both
 * times. A refusal ends the scan and travels back in VerificaTesto, from which AvvisoImportazione
 * builds the notice. An import goes through RigheAmmesse, VerificaColonneTesto, CaricaColonneTesto
 * and then ApplicaImportazione, since the system's counters take in the loaded rows only in that
 * last step. The export formats rows into a buffer and confirms the file last.
 */
#include "systems/ColonneTesto.h"

#include "common/FileTesto.h"
#include "common/MemoriaColonne.h"
#include "common/StatoProgramma.h"

#include <algorithm>

namespace numelio {

namespace fs = std::filesystem;

namespace {

constexpr int64_t Passo = 4096;
constexpr size_t Blocco = 1 << 20;

bool Cifra(char c) {
    return c >= '0' && c <= '9';
}

// One line of an imported file: its first six numbers, each checked as it is read.
EsitoTesto LeggiRigaTesto(std::string_view riga, int32_t N, uint8_t sei[6], int& quanti,
                          std::array<bool, 91>& segnati) {
    ScansioneNumeri s(riga);
    quanti = 0;
    int n = 0;
    // The count is tested first, so whatever follows the sixth number on a line is neither scanned
    // nor checked.
    while (quanti < 6 && s.Prossimo(n)) {
        // The range check also guards the index below: segnati ends at 90, so N must not exceed
        // that.
        if (n < 1 || n > N) return EsitoTesto::NumeroFuori;
        segnati[static_cast<size_t>(n)] = true;
        sei[quanti++] = static_cast<uint8_t>(n);
    }
    // A short line is accepted with quanti below 6, which tells Scorri to store nothing; a
    // repeated number in it is not looked for.
    if (quanti < 6) return EsitoTesto::Buono;
    // Sorting puts equal numbers side by side for the check below and gives the store its
    // ascending order.
    std::sort(sei, sei + 6);
    for (int k = 1; k < 6; ++k)
        if (sei[k] == sei[k - 1]) return EsitoTesto::NumeroRipetuto;
    return EsitoTesto::Buono;
}

VerificaTesto Scorri(const fs::path& file, int64_t ammesse, int32_t N, ControlloLavoro& c,
                     MemoriaColonne* memoria, int64_t primaRiga) {
    VerificaTesto v;
    auto l = LettoreTesto::Apri(file);
    if (!l) {
        v.esito = EsitoTesto::Illeggibile;
        v.motivo = "Il file " + file.filename().string() + " non si puo aprire.";
        return v;
    }
    std::string riga;
    uint8_t sei[6];
    while (l->LeggiRiga(riga)) {
        // The line is counted before the test, so righe is also the 1-based number of the line
        // being judged.
        if (++v.righe > ammesse) {
            v.esito = EsitoTesto::TroppeColonne;
            return v;
        }
        int quanti = 0;
        const EsitoTesto e = LeggiRigaTesto(riga, N, sei, quanti, v.segnati);
        if (e != EsitoTesto::Buono) {
            v.esito = e;
            v.riga = v.righe;
            v.testoRiga = riga.substr(0, 60);
            return v;
        }
        if (quanti == 6) {
            if (memoria) {
                // The row follows the columns stored so far, not the lines read, so passed-over
                // lines leave no gaps: with primaRiga 301, the third column goes to row 303.
                const int64_t r = primaRiga + v.colonne;
                if (r > memoria->Capacita()) {
                    v.esito = EsitoTesto::TroppeColonne;
                    return v;
                }
                std::copy(sei, sei + 6, memoria->Riga(static_cast<int32_t>(r)));
            }
            ++v.colonne;
        }
        // The stop request is polled once every 4,096 lines, whether or not they gave a column.
        if (v.righe % Passo == 0 && c.Fermato()) {
            v.esito = EsitoTesto::Fermato;
            return v;
        }
    }
    return v;
}

} // namespace

bool ScansioneNumeri::Prossimo(int& numero) {
    while (pos_ < riga_.size() && !Cifra(riga_[pos_]))
        ++pos_;
    // The position stays at the end, so further calls keep returning false.
    if (pos_ == riga_.size()) return false;
    numero = riga_[pos_++] - '0';
    if (pos_ < riga_.size() && Cifra(riga_[pos_])) numero = numero * 10 + (riga_[pos_++] - '0');
    return true;
}

void AggiungiRigaTesto(std::string& t, const uint8_t sei[6]) {
    for (int k = 0; k < 6; ++k) {
        // The tens digit is written even when it is 0, so 5 becomes "05" and every line takes 20
        // bytes: six groups of three characters plus CR LF.
        t += static_cast<char>('0' + sei[k] / 10 % 10);
        t += static_cast<char>('0' + sei[k] % 10);
        t += ' ';
    }
    t += "\r\n";
}

VerificaTesto VerificaColonneTesto(const fs::path& file, int64_t ammesse, int32_t N,
                                   ControlloLavoro& c) {
    return Scorri(file, ammesse, N, c, nullptr, 0);
}

VerificaTesto CaricaColonneTesto(const fs::path& file, MemoriaColonne& memoria, int64_t primaRiga,
                                 int64_t massimo, int32_t N, ControlloLavoro& c) {
    // No line limit applies here, only limits on columns: Scorri stops before a row beyond the
    // store's capacity, and massimo is compared after the scan. Rows written before a refusal stay
    // in the store, but no counter includes them yet.
    VerificaTesto v = Scorri(file, INT64_MAX, N, c, &memoria, primaRiga);
    if (v && v.colonne > massimo) v.esito = EsitoTesto::TroppeColonne;
    return v;
}

Esito EsportaColonneTesto(const fs::path& file, const MemoriaColonne& memoria, int64_t colonne,
                          ControlloLavoro& c) {
    FileAtomico f(file);
    if (Esito e = f.Apri(); !e) return e;
    std::string buffer;
    // The spare 64 bytes hold the line that carries the buffer past Blocco, so it does not have to
    // grow.
    buffer.reserve(Blocco + 64);
    for (int64_t r = 1; r <= colonne; ++r) {
        AggiungiRigaTesto(buffer, memoria.Riga(static_cast<int32_t>(r)));
        if (buffer.size() >= Blocco) {
            if (Esito e = f.Scrivi(buffer); !e) return e;
            buffer.clear();
            c.Avanzamento(static_cast<double>(r) / static_cast<double>(colonne));
        }
    }
    // Writes the last partial block; with no columns it is empty. Conferma is reached only when
    // every write succeeded.
    if (Esito e = f.Scrivi(buffer); !e) return e;
    return f.Conferma();
}

int64_t RigheAmmesse(const StatoProgramma& s, bool nuovo) {
    // The larger of the two counters is taken as the rows held. With room for 1,000 and 300 held,
    // the result is 698; a full store gives a negative number, and Scorri then refuses the first
    // line.
    const int64_t tenute = nuovo ? 0 : std::max(s.ColonneInMemoria, s.ColonneTotali);
    const int64_t capacita = std::min<int64_t>(s.CapacitaColonne, s.Memoria.Capacita());
    return capacita - tenute - 2;
}

bool EsportazioneTroppoGrande(const StatoProgramma& s) {
    return s.ColonneInMemoria >= s.CapacitaColonne;
}

AvvisoTesto AvvisoTroppeColonne(int32_t capacita) {
    return {"Troppe Colonne:", {"", "Max Colonne =  " + std::to_string(capacita), "", ""}};
}

AvvisoTesto AvvisoImportazione(const VerificaTesto& v, int32_t capacita) {
    const std::string riga =
        "(riga " + std::to_string(v.riga) + " del file: \"" + v.testoRiga + "\")";
    switch (v.esito) {
    case EsitoTesto::TroppeColonne:
        return AvvisoTroppeColonne(capacita);
    case EsitoTesto::NumeroFuori:
        return {"Sistema non Idoneo:",
                {"Le colonne memorizzate non sono valide:", "(qualche numero e superiore a 49)",
                 "Le colonne non possono essere caricate.", riga}};
    case EsitoTesto::NumeroRipetuto:
        return {"Sistema non Idoneo:",
                {"Le colonne memorizzate non sono valide:", "(qualche numero e uguale nel valore)",
                 "Le colonne non possono essere caricate.", riga}};
    // Covers an unreadable file, whose motivo Scorri filled in, and a stopped run, whose motivo is
    // empty. Neither names a line.
    default:
        return {"Sistema non Idoneo:",
                {"Le colonne non possono essere caricate:", v.motivo, "", ""}};
    }
}

void ApplicaImportazione(StatoProgramma& s, const VerificaTesto& caricate,
                         const std::array<bool, 91>& segnati) {
    // Marks are only added; numbers already played stay played even when the file lacks them.
    for (int32_t n = 1; n <= s.NumeroMassimo && n <= 90; ++n)
        if (segnati[static_cast<size_t>(n)]) s.NumeriPronostico[static_cast<size_t>(n)] = 1;
    // Summed before the reset below, so the total does not depend on what that call leaves in the
    // counters: 300 held and 50 loaded give 350.
    const int64_t totale = s.ColonneInMemoria + caricate.colonne;
    AzzeraRisultatiSistema(s);
    s.ColonneInMemoria = s.ColonneTotali = s.ColonneFinali = s.ColonneCondizionate = totale;
    s.ColonneDaRielaborare = totale;
    s.GaranziaSistema = 6;
    s.ModoRielaborazione = 1;
    s.SistemaPresente = true;
    s.ColonneNonSalvate = true;
    s.SistemaModificato = true;
}

} // namespace numelio
