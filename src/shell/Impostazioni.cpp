/*
 * Moves the program's settings and options between StatoProgramma and five small text files in the
 * program folder. The files hold bare values without names, so each save must write its fields in
 * exactly the order the matching load reads them. A missing or damaged file does not stop the
 * start: loading goes on with the values already there or with defaults. Only CaricaOpzioni tells
 * its caller which of the two happened.
 */
#include "shell/Impostazioni.h"

#include "common/FileTesto.h"
#include "common/FormatoNumeri.h"
#include "common/StatoProgramma.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace numelio {

namespace {

constexpr const char* FilePosizioni = "vosk/quadri.csv";
constexpr const char* FileStampanti = "vosk/stampante.csv";
constexpr const char* FileIntervallo = "vosk/couscit2.txt";
constexpr const char* FileUtente = "vosk/cedolina.txt";
constexpr const char* FileOpzioni = "vosk/varie.csv";

// Strips spaces only, not tabs; a text made of nothing but spaces becomes empty.
std::string Spunta(std::string s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// A whole number that must fit its field; false when the file ends or the value does not fit.
template <class T> bool Leggi(LettoreTesto& f, T& valore) {
    double x = 0;
    if (!f.LeggiNumero(x)) return false;
    const double r = std::nearbyint(x);
    // The negated test also catches a NaN, which fails every comparison. An out-of-range value
    // throws and so ends the caller's whole read, whereas false only means there was no number
    // left; CaricaOpzioni treats the two cases differently.
    if (!(r >= double(std::numeric_limits<T>::min()) && r <= double(std::numeric_limits<T>::max())))
        throw std::overflow_error("valore fuori misura");
    valore = static_cast<T>(r);
    return true;
}

// The folder may have gone since the start; the settings are still worth keeping.
void Scrivi(const std::filesystem::path& p, const std::string& byte) {
    // The error code overload keeps a failed creation from throwing. The write is tried anyway and
    // its result dropped, so saving goes on to the next file.
    std::error_code ec;
    std::filesystem::create_directories(p.parent_path(), ec);
    (void)ScriviFileAtomico(p, byte);
}

} // namespace

void CaricaImpostazioni(StatoProgramma& s, const CartellaProgramma& cartella) {
    auto& t = s.Condizioni;
    // The whole table is cleared first, so row 0 and column 0 stay 0 while rows 1 to 11 get 3 in
    // columns 1 to 6.
    for (auto& riga : t.SchemiSequele)
        riga.fill(0);
    for (int i = 1; i <= 11; ++i)
        for (int j = 1; j <= 6; ++j) {
            t.SchemiSequele[i][j] = 3;
            t.SchemiPariDispari[i][j] = 2;
        }

    // One slot more than the entries, so that line i of the file lands at index i. Entries missing
    // from a short file stay 0.
    s.CoordinateFinestre.assign(VociPosizioni + 1, 0);
    if (auto f = LettoreTesto::Apri(cartella(FilePosizioni))) {
        try {
            for (int i = 1; i <= VociPosizioni; ++i) {
                int32_t v = 0;
                if (!Leggi(*f, v)) break;
                s.CoordinateFinestre[i] = v < 0 ? 0 : v;
            }
        } catch (const std::exception&) {
        }
    }
    // Entry 22 of the positions carries this value; SalvaImpostazioni puts it back there before
    // writing.
    s.ValoriRaggiungibili = s.CoordinateFinestre[22];

    if (auto f = LettoreTesto::Apri(cartella(FileStampanti))) {
        for (std::string* p : {&s.StampanteSchedine, &s.StampanteTabulato, &s.StampanteCedolina,
                               &s.StampanteCedolina2})
            if (!f->LeggiTesto(*p)) break;
    }

    if (auto f = LettoreTesto::Apri(cartella(FileIntervallo))) {
        try {
            // The last two numbers of the line are read and dropped; the save writes 121 for both.
            int32_t scarto = 0;
            if (Leggi(*f, s.ConfrontoA) && Leggi(*f, s.ConfrontoDa) &&
                Leggi(*f, s.ConfrontoLimite) && Leggi(*f, scarto))
                Leggi(*f, scarto);
        } catch (const std::exception&) {
        }
    }

    if (auto f = LettoreTesto::Apri(cartella(FileUtente))) {
        try {
            (void)(f->LeggiTesto(s.IntestazioneNome) && Leggi(*f, s.IntestazioneTipo) &&
                   f->LeggiTesto(s.IntestazioneVia) && f->LeggiTesto(s.IntestazioneCitta) &&
                   f->LeggiTesto(s.IntestazioneAltro) && f->LeggiTesto(s.IntestazioneRiserva) &&
                   Leggi(*f, s.IntestazioneRiservaByte) && f->LeggiTesto(s.IntestazioneTelefono));
        } catch (const std::exception&) {
        }
    }
    // Types above 5 fall back to 0, so a stored 6 loads as 0.
    if (s.IntestazioneTipo > 5) s.IntestazioneTipo = 0;
    for (std::string* p : {&s.IntestazioneNome, &s.IntestazioneVia, &s.IntestazioneCitta,
                           &s.IntestazioneAltro, &s.IntestazioneRiserva})
        *p = Spunta(*p);
}

void SalvaImpostazioni(StatoProgramma& s, const CartellaProgramma& cartella,
                       int32_t& saltaPosizioni) {
    // The vector may be too short if nothing was loaded before; without this the write to entry 22
    // could fall outside it. Existing entries are kept.
    if (s.CoordinateFinestre.size() < VociPosizioni + 1)
        s.CoordinateFinestre.resize(VociPosizioni + 1, 0);
    s.CoordinateFinestre[22] = s.ValoriRaggiungibili;
    if (saltaPosizioni == 0) {
        ScrittoreTesto w;
        for (int i = 1; i <= VociPosizioni; ++i)
            w.Numero(s.CoordinateFinestre[i]).FineRiga();
        Scrivi(cartella(FilePosizioni), w.Byte());
    } else {
        // The request to skip holds for one save only: the positions file is left as it is, the
        // flag is cleared, and the other files are written all the same.
        saltaPosizioni = 0;
    }

    ScrittoreTesto st;
    for (const std::string* p :
         {&s.StampanteSchedine, &s.StampanteTabulato, &s.StampanteCedolina, &s.StampanteCedolina2})
        st.Testo(*p).FineRiga();
    Scrivi(cartella(FileStampanti), st.Byte());

    ScrittoreTesto iv;
    iv.Numero(s.ConfrontoA)
        .Numero(s.ConfrontoDa)
        .Numero(s.ConfrontoLimite)
        .Numero(121)
        .Numero(121)
        .FineRiga();
    Scrivi(cartella(FileIntervallo), iv.Byte());

    ScrittoreTesto u;
    u.Testo(s.IntestazioneNome).FineRiga();
    u.Numero(s.IntestazioneTipo).FineRiga();
    u.Testo(s.IntestazioneVia).FineRiga();
    u.Testo(s.IntestazioneCitta).FineRiga();
    u.Testo(s.IntestazioneAltro).FineRiga();
    u.Testo(s.IntestazioneRiserva).FineRiga();
    u.Numero(s.IntestazioneRiservaByte).FineRiga();
    u.Testo(s.IntestazioneTelefono).FineRiga();
    Scrivi(cartella(FileUtente), u.Byte());
}

EsitoOpzioni CaricaOpzioni(StatoProgramma& s, const CartellaProgramma& cartella) {
    // Resets these five fields only; the remaining options keep what they hold, including anything
    // read before a value failed.
    auto predefiniti = [&s] {
        s.NumeroConcorso = 1;
        s.PrezzoColonna = Currency::DaGrezzo(5000);
        s.OpzioniSviluppo = 0;
        s.SalvaColonne = 0;
        s.ModoCalcolo = 0;
        return EsitoOpzioni::Predefiniti;
    };
    auto f = LettoreTesto::Apri(cartella(FileOpzioni));
    if (!f) return predefiniti();
    std::string prezzo;
    try {
        std::string scarto;
        // A file that ends early keeps the start values of what it does not hold.
        (void)(f->LeggiTesto(prezzo) && Leggi(*f, s.OpzioniSviluppo) && Leggi(*f, s.SalvaColonne) &&
               Leggi(*f, s.AvvisoFineCalcolo) && Leggi(*f, s.SceltaSuono) &&
               Leggi(*f, s.NumeroConcorso) && Leggi(*f, s.MescolaColonne) &&
               Leggi(*f, s.ModoCalcolo) && Leggi(*f, s.OpzioneImmediato) && f->LeggiTesto(scarto) &&
               f->LeggiTesto(s.NomeTaratura) && Leggi(*f, s.TipoSchedina) &&
               Leggi(*f, s.SpostaSchedina));
    } catch (const std::exception&) {
        return predefiniti();
    }
    // The price is read as text and converted only here. A price that cannot be converted, or that
    // comes to zero, is replaced by the default amount.
    const auto p = Currency::DaDouble(Val(prezzo));
    s.PrezzoColonna = p && p->Grezzo() != 0 ? *p : Currency::DaGrezzo(5000);
    if (s.SpostaSchedina < 0 || s.SpostaSchedina > 1) s.SpostaSchedina = 0;
    return EsitoOpzioni::Letto;
}

void SalvaOpzioni(const StatoProgramma& s, const CartellaProgramma& cartella) {
    ScrittoreTesto w;
    w.Riga(" " + TestoValuta(s.PrezzoColonna));
    w.Numero(s.OpzioniSviluppo).FineRiga();
    w.Numero(s.SalvaColonne).FineRiga();
    w.Numero(s.AvvisoFineCalcolo).FineRiga();
    w.Numero(s.SceltaSuono).FineRiga();
    w.Numero(s.NumeroConcorso).FineRiga();
    w.Numero(s.MescolaColonne).FineRiga();
    w.Numero(s.ModoCalcolo).FineRiga();
    w.Numero(s.OpzioneImmediato).FineRiga();
    // Fills the tenth line, which CaricaOpzioni reads into a throwaway text; without it
    // NomeTaratura and the fields after it would be read one line off.
    w.Riga("0");
    w.Testo(s.NomeTaratura).FineRiga();
    w.Numero(s.TipoSchedina).FineRiga();
    w.Numero(s.SpostaSchedina).FineRiga();
    for (int i = 14; i <= 18; ++i)
        w.Riga("0");
    Scrivi(cartella(FileOpzioni), w.Byte());
}

} // namespace numelio
