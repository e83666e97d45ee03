/*
 * Loads a reduced system from a text file and makes it the current system of the forecast.
 * LeggiFileRidotto parses and checks the file into a FileRidotto; ApplicaRidottoPersonale then
 * turns its labels into forecast numbers, sorts the columns, copies them to the column store and
 * sets the counters. Every refusal returns before the first assignment to the program state, so
 * new checks belong above that point.
 */
#include "forecast/RidottoPersonale.h"

#include "common/Costo.h"
#include "common/FileTesto.h"
#include "common/StatoProgramma.h"

#include <algorithm>

namespace numelio {

namespace {

std::string SenzaBlanchi(const std::string& s) {
    const auto inizio = s.find_first_not_of(' ');
    if (inizio == std::string::npos) return "";
    return s.substr(inizio, s.find_last_not_of(' ') - inizio + 1);
}

} // namespace

// Starts from an empty FileRidotto, so nothing of an earlier read remains. After a refusal the
// structure may be partly filled, and only Applicato makes its contents usable.
EsitoRidotto LeggiFileRidotto(const std::filesystem::path& percorso, int64_t NumeriInGioco,
                              int64_t NumeriFissi, FileRidotto& file) {
    file = FileRidotto{};
    auto lettore = LettoreTesto::Apri(percorso);
    if (!lettore) return EsitoRidotto::NonAdatto;
    if (!lettore->LeggiIntero(file.Colonne) || !lettore->LeggiIntero(file.Numeri) ||
        !lettore->LeggiIntero(file.Fissi) || !lettore->LeggiIntero(file.Garanzia))
        return EsitoRidotto::NonAdatto;
    if (file.Numeri != NumeriInGioco || file.Fissi != NumeriFissi) return EsitoRidotto::NonAdatto;
    // Checked before the column count is used to size the vector below, so a huge or negative
    // count never reaches the allocation.
    if (file.Colonne > MassimoColonneRidotto || file.Colonne < 1) return EsitoRidotto::Manomesso;

    bool asterisco = false;
    std::string valore;
    // Values between the head and the asterisk are skipped. The limit bounds the search in a long
    // file that has no asterisk.
    for (int letti = 0; letti < MassimoRigheAsterisco && lettore->LeggiTesto(valore); ++letti)
        if (SenzaBlanchi(valore) == "*") {
            asterisco = true;
            break;
        }
    if (!asterisco) return EsitoRidotto::NonAdatto;

    file.Etichette.resize(static_cast<size_t>(file.Colonne));
    for (auto& colonna : file.Etichette) {
        for (auto& etichetta : colonna) {
            int64_t v = 0;
            if (!lettore->LeggiIntero(v)) return EsitoRidotto::NonAdatto;
            // Clamping before the narrowing stops a large value from wrapping into a plausible
            // label: 4294967297 would become 1, but is held at 1000.
            etichetta = static_cast<int32_t>(std::clamp<int64_t>(v, -1, 1000));
        }
        // A column is six different labels: a repeated one would repeat a number.
        auto ordinate = colonna;
        // Sorts a copy, which brings equal labels side by side. The column itself keeps its order
        // because the fixed labels are recognised by their place at the end.
        std::sort(ordinate.begin(), ordinate.end());
        if (std::adjacent_find(ordinate.begin(), ordinate.end()) != ordinate.end())
            return EsitoRidotto::Manomesso;
    }
    return EsitoRidotto::Applicato;
}

int32_t OpzioneDaGaranzia(int64_t garanzia) {
    // The two scales run in opposite directions: guarantee 5 gives 7 - 5 = 2, while 7 lies outside
    // the range and gives 1.
    return garanzia >= 2 && garanzia <= 6 ? static_cast<int32_t>(7 - garanzia) : 1;
}

EsitoRidotto ApplicaRidottoPersonale(StatoProgramma& stato, const std::filesystem::path& percorso,
                                     RidottoApplicato& applicato,
                                     const std::function<void()>& AzzeraRisultatiCondizioni) {
    const ContoPronostico conto = ContaNumeriPronostico(stato);
    FileRidotto file;
    EsitoRidotto esito = LeggiFileRidotto(percorso, conto.InGioco, conto.Fissi, file);
    if (esito != EsitoRidotto::Applicato) return esito;

    // Replaces the labels in file.Etichette with numbers of the forecast, so from here on the
    // columns hold real numbers.
    switch (AssegnaNumeriEtichette(file.Etichette, stato.NumeriPronostico, stato.NumeroMassimo,
                                   EtichetteFisse::UltimeInOgniColonna)) {
    case EsitoEtichette::Assegnate:
        break;
    case EsitoEtichette::EtichettaSenzaNumero:
        return EsitoRidotto::NonAdatto;
    case EsitoEtichette::FissaSenzaNumero:
        return EsitoRidotto::Manomesso;
    }
    OrdinaColonneRidotto(file.Etichette);
    const int64_t N = file.Colonne;
    // The last check before the state changes: the store must exist and have room for all N
    // columns.
    if (!stato.Memoria.Allocata() || stato.Memoria.Capacita() < N) return EsitoRidotto::Manomesso;

    // The file fits: only now does the current system change.
    stato.DifferenzaAttiva = 0;
    stato.DifferenzaColonne = 0;
    stato.CoperturaSistema = 100;
    // The resets run before the new columns and counters are written, so they cannot wipe them.
    AzzeraRisultatiSistema(stato);
    if (AzzeraRisultatiCondizioni) AzzeraRisultatiCondizioni();
    for (int64_t j = 0; j < N; ++j)
        for (int p = 0; p < 6; ++p)
            stato.Memoria(static_cast<int32_t>(j + 1), p + 1) =
                static_cast<uint8_t>(file.Etichette[static_cast<size_t>(j)][p]);
    stato.ColonneInMemoria = stato.ColonneTotali = stato.ColonneFinali = N;
    stato.ColonneCondizionate = 0;
    stato.OpzioneGaranzia = OpzioneDaGaranzia(file.Garanzia);
    CalcolaCosto(stato, N);
    stato.GaranziaSistema = static_cast<int32_t>(file.Garanzia);
    stato.SistemaModificato = true;
    stato.ColonneNonSalvate = true;
    stato.ModoOrtogonale = 0;
    applicato.ColonneRidotto = N;
    applicato.GaranziaRidotto = file.Garanzia;
    return EsitoRidotto::Applicato;
}

} // namespace numelio
