/*
 * Reads and writes the settings files as ordered runs of numbers. A reader builds a list of steps,
 * one for each value, and Esegui runs them in turn until one fails, which gives the count returned
 * to the caller. The writers build the whole text first and only then hand it to the atomic file
 * write. Readers and writers share no table of the layout, so a change of order has to be made on
 * both sides.
 */
#include "print/ImpostazioniStampa.h"

#include "common/FileTesto.h"
#include "systems/LettoreControllato.h"

#include <functional>
#include <vector>

namespace numelio {

namespace {

std::function<void()> Long(LettoreControllato& l, int32_t& v) {
    // Nothing is read when the step is built, only when it runs. It holds references, so the
    // reader and the target must outlive it. A failed read throws before the assignment and leaves
    // v untouched.
    return [&l, &v] { v = static_cast<int32_t>(l.Long("valore")); };
}
// Reads a reserved value and drops it. The step still counts as a value taken, so a complete
// second line of a .txx file gives 20 and not 4.
std::function<void()> Scarta(LettoreControllato& l) {
    return [&l] { (void)l.Long("valore riservato"); };
}

// Also ends the line, which is why callers can put their own values in front of the zeros on the
// same line.
void Zeri(ScrittoreTesto& w, int n) {
    for (int i = 0; i < n; ++i)
        w.Numero(0);
    w.FineRiga();
}

// Must keep the order of PassiRiga1. The line is left open so that TestoSchedinaGenerica can add a
// ninth value to it.
void Riga1(ScrittoreTesto& w, const ValoriTaratura& v) {
    w.Numero(v.PosizioneVerticale)
        .Numero(v.PosizioneOrizzontale)
        .Numero(v.DistanzaNumeriOriz)
        .Numero(v.DistanzaNumeriVert)
        .Numero(v.AltezzaMarcatore)
        .Numero(v.CommentoOriz)
        .Numero(v.CommentoVert)
        .Numero(v.LarghezzaMarcatore);
}

std::vector<std::function<void()>> PassiRiga1(LettoreControllato& l, ValoriTaratura& v) {
    return {Long(l, v.PosizioneVerticale), Long(l, v.PosizioneOrizzontale),
            Long(l, v.DistanzaNumeriOriz), Long(l, v.DistanzaNumeriVert),
            Long(l, v.AltezzaMarcatore),   Long(l, v.CommentoOriz),
            Long(l, v.CommentoVert),       Long(l, v.LarghezzaMarcatore)};
}

int Esegui(const std::vector<std::function<void()>>& passi) {
    int letti = 0;
    try {
        for (const auto& passo : passi) {
            passo();
            // Counted only after the step has returned: if the third value is bad, the result is
            // 2.
            ++letti;
        }
    } catch (const ErroreLettura&) {
    }
    return letti;
}

} // namespace

std::string FileTaratura(const std::string& NomeTaratura) {
    return "vosk/" + NomeTaratura + ".txx";
}

std::string FileGrigliaTaratura(const std::string& NomeTaratura) {
    return "vosk/" + NomeTaratura + ".txr";
}

LetturaImpostazioni LeggiVarieStampa(const std::filesystem::path& file, VarieStampa& v) {
    LetturaImpostazioni r;
    auto f = LettoreTesto::Apri(SenzaMaiuscole(file));
    // Both counts are still -1 here, which sets an unopened file apart from one that opened but
    // gave no value (0).
    if (!f) return r;
    LettoreControllato l(*f);
    r.riga1 = Esegui({Long(l, v.ProgressivoSchedina), Long(l, v.ModoStampa), Scarta(l),
                      [&] { v.ConsumoInchiostro = static_cast<uint8_t>(l.Byte("inchiostro")); }});
    return r;
}

LetturaImpostazioni LeggiTaratura(const std::filesystem::path& file, ValoriTaratura& v,
                                  PannelliTaratura& p) {
    LetturaImpostazioni r;
    auto f = LettoreTesto::Apri(SenzaMaiuscole(file));
    if (!f) return r;
    LettoreControllato l(*f);
    r.riga1 = Esegui(PassiRiga1(l, v));
    // Runs as a separate group, so a failure in the first line neither skips these steps nor
    // lowers their count.
    std::vector<std::function<void()>> riga2 = {
        Long(l, p.DistanzaOrizPannelli), Long(l, p.DistanzaVertPannelli),
        Long(l, p.PannelliOrizzontali), Long(l, p.PannelliVerticali)};
    for (int i = 0; i < 16; ++i)
        riga2.push_back(Scarta(l));
    r.riga2 = Esegui(riga2);
    return r;
}

LetturaImpostazioni LeggiSchedinaGenerica(const std::filesystem::path& file, ValoriTaratura& v,
                                          int16_t& CorrezionePannello) {
    LetturaImpostazioni r;
    auto f = LettoreTesto::Apri(SenzaMaiuscole(file));
    if (!f) return r;
    LettoreControllato l(*f);
    auto passi = PassiRiga1(l, v);
    // Added last because the correction follows the eight shared values, so a complete line gives
    // 9. It is read through Integer since its target has 16 bits.
    passi.push_back([&] { CorrezionePannello = static_cast<int16_t>(l.Integer("correzione")); });
    r.riga1 = Esegui(passi);
    return r;
}

std::string TestoVarieStampa(const VarieStampa& v) {
    ScrittoreTesto w;
    // The literal 0 fills the third place, which LeggiVarieStampa reads and drops. Without it the
    // ink would be read from the wrong position.
    w.Numero(v.ProgressivoSchedina).Numero(v.ModoStampa).Numero(0).Numero(v.ConsumoInchiostro);
    w.FineRiga();
    Zeri(w, 20);
    return w.Prendi();
}

std::string TestoTaratura(const ValoriTaratura& v, const PannelliTaratura& p) {
    ScrittoreTesto w;
    Riga1(w, v);
    w.FineRiga();
    w.Numero(p.DistanzaOrizPannelli)
        .Numero(p.DistanzaVertPannelli)
        .Numero(p.PannelliOrizzontali)
        .Numero(p.PannelliVerticali);
    // Four values and sixteen zeros make the twenty values that LeggiTaratura expects in its
    // second group.
    Zeri(w, 16);
    return w.Prendi();
}

std::string TestoSchedinaGenerica(const ValoriTaratura& v, int16_t CorrezionePannello) {
    ScrittoreTesto w;
    Riga1(w, v);
    w.Numero(CorrezionePannello).FineRiga();
    Zeri(w, 19);
    return w.Prendi();
}

Esito ScriviVarieStampa(const std::filesystem::path& file, const VarieStampa& v) {
    return ScriviFileAtomico(SenzaMaiuscole(file), TestoVarieStampa(v));
}

Esito ScriviTaratura(const std::filesystem::path& file, const ValoriTaratura& v,
                     const PannelliTaratura& p) {
    return ScriviFileAtomico(SenzaMaiuscole(file), TestoTaratura(v, p));
}

Esito ScriviSchedinaGenerica(const std::filesystem::path& file, const ValoriTaratura& v,
                             int16_t CorrezionePannello) {
    return ScriviFileAtomico(SenzaMaiuscole(file), TestoSchedinaGenerica(v, CorrezionePannello));
}

} // namespace numelio
