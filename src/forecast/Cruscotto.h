#pragma once
// The dashboard of the forecast window: the eleven counters beside the board (Labba 0 to 10),
// the progress bar and the estimated and elapsed times of the running development. The forecast
// window computes counters 0, 1, 2 and 6 itself; the development engine, the driver and the
// system routines write the others while the forecast window is the one showing the progress.
// A development runs on a worker thread, so an implementation must accept calls from any
// thread (the window's hands them over to the window thread).

#include <cstdint>
#include <string>

namespace numelio {

struct StatoProgramma;

// The counters by the index the old program gave their labels.
enum IndiceContatore : int {
    ContatoreInGioco = 0,
    ContatoreIntegrali = 1,
    ContatoreCosto = 2,
    ContatoreRidotte = 3,
    ContatoreCondizionate = 4,
    ContatoreEliminate = 5,
    ContatoreCapogiochi = 6,
    ContatoreGaranzia = 7,
    ContatoreFattore = 8,
    ContatoreRappresentate = 9,
    ContatoreSu = 10,
};

class Cruscotto {
public:
    virtual ~Cruscotto() = default;
    virtual void Contatore(int indice, const std::string& testo) = 0;
    // The progress bar: hidden, or shown at a fraction 0..1 of its track.
    virtual void Avanzamento(bool visibile, double frazione) = 0;
    // "00.00.00.00" texts (days.hours.minutes.seconds).
    virtual void Tempi(const std::string& stimato, const std::string& trascorso) = 0;
    // "Col. ridotte" takes the colour of the run that starts: a reduction (a guarantee or the
    // difference mode) or an integral system.
    virtual void ColoreRidotte(bool /*riduzione*/) {}
};

// Keeps what it was told (for tests and for work that runs without the window).
class CruscottoMemoria : public Cruscotto {
public:
    void Contatore(int indice, const std::string& testo) override {
        if (indice >= 0 && indice <= 10) contatori[static_cast<size_t>(indice)] = testo;
    }
    void Avanzamento(bool v, double f) override {
        visibile = v;
        frazione = f;
    }
    void Tempi(const std::string& s, const std::string& t) override {
        stimato = s;
        trascorso = t;
    }
    void ColoreRidotte(bool r) override { riduzione = r ? 1 : 0; }
    std::string contatori[11];
    int riduzione = -1; // the colour of "Col. ridotte": 1 a reduction's, 0 the integral one's
    bool visibile = false;
    double frazione = 0;
    std::string stimato, trascorso;
};

// The guarantee counter ("Gar."): GaranziaSistema when it is 1 to 19, else the guarantee of the
// orthogonal mode in force, else "0" in the difference mode (above 20) and "6" otherwise.
std::string TestoGaranzia(const StatoProgramma& stato);
// The "Su." counter: the count of numbers of the orthogonal mode in force, "6" otherwise.
std::string TestoSu(const StatoProgramma& stato);

} // namespace numelio
