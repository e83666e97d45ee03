#pragma once
// The forecast board: the 7 x 7 grid of the numbers 1 to 49 on which the player marks the
// numbers to play and up to four fixed numbers. This is the board's behaviour without its
// window: the marking modes, the drags with the left and the right button, the marking keys, the
// counters the board itself shows and the lock. The window draws the cells from
// NumeriPronostico and forwards its clicks, pointer moves and keys here.
//
// A drag paints numbers played (left button) or frees them (right button) and asks for the
// immediate recalculation only once the pointer moves with no button pressed; a click or a
// marking key discards the developed system (even when the number keeps its state), a drag does
// not. After a system was chosen by a double click in the systems window, whose second click
// reaches the board, CodiceScambio holds 981 and exactly one change is dropped.

#include <cstdint>
#include <functional>
#include <string>

namespace numelio {

struct StatoProgramma;

// Marking modes handed to ApplicaSegno.
enum class ModoSegno : int {
    Fisso = 0,         // right or middle click: fixed toggle
    Giocato = 1,       // keys S s + space
    FissaSe = 2,       // keys F f
    Libero = 3,        // keys C c - backspace
    Alterna = 5,       // left click: played toggle
    Trascinato = 10,   // a pointer move already changed the number
    FineTrascina = 50, // the click that ends a drag: nothing changes
};

// The mouse buttons as the board receives them.
enum Pulsante : uint8_t {
    PulsanteNessuno = 0,
    PulsanteSinistro = 1,
    PulsanteDestro = 2,
    PulsanteCentrale = 4
};

inline constexpr int CodiceSistemaScelto = 981;
inline constexpr int MassimoFissi = 4;

// What the counters beside the board show after a change: Labba(0), (1), (2) and (6).
struct ContatoriTavola {
    int32_t InGioco = 0;   // played or fixed
    int64_t Integrali = 0; // the columns of the full development
    std::string TestoCosto;
    int32_t Fissi = 0;
};

class TavolaPronostico {
public:
    // `AzzeraColonne` empties the current system's columns; `Cambiata` is told of every
    // number whose state changed (the window repaints its cell); `Contatori` of every recount.
    TavolaPronostico(StatoProgramma& stato, std::function<void()> AzzeraColonne);

    std::function<void(int numero)> Cambiata;
    std::function<void(const ContatoriTavola&)> Contatori;
    // Told after each change while the forecast statistics are shown.
    std::function<void()> StatisticheDaAggiornare;

    static int Numero(int riga, int colonna) { return 7 * riga + colonna + 1; }
    static int RigaDi(int numero) { return (numero - 1) / 7; }
    static int ColonnaDi(int numero) { return (numero - 1) % 7; }

    // The events of the board. Those that answer true ask the window to run
    // RichiediRicalcolo now (which acts only when a recalculation was requested).
    void Rilascio(uint8_t pulsante);
    bool Click(int riga, int colonna);
    bool Movimento(int riga, int colonna, uint8_t pulsantiPremuti);
    bool Carattere(char tasto);

    // Commands "mark every number played" and "set every number free": unlike a change on the
    // board they neither discard the developed columns nor mark the system modified.
    bool SegnaTutti();
    bool LiberaTutti();

    // Recounts the forecast into NumeriFissi and the counters (with the cost of the full
    // development of the forecast).
    ContatoriTavola AggiornaContatori();

    // The lock of the board: while it is locked no pointer or key reaches it.
    void Blocca(bool bloccata) { bloccata_ = bloccata; }
    bool Bloccata() const { return bloccata_; }

    int RigaCorrente() const { return riga_; }
    int ColonnaCorrente() const { return colonna_; }
    void ImpostaCorrente(int riga, int colonna);

    ModoSegno Modo() const { return modo_; }
    bool RicalcoloRichiesto() const { return ricalcolo_; }
    // Consumes the pending recalculation request.
    bool PrendiRicalcolo();
    void RichiediRicalcoloPendente() { ricalcolo_ = true; }

private:
    void ApplicaSegno();
    bool ImpostaTutti(int32_t valore);
    void ImpostaStato(int numero, int32_t valore);
    int ContaFissi() const;

    StatoProgramma& stato_;
    std::function<void()> azzeraColonne_;
    ModoSegno modo_ = ModoSegno::Fisso;
    uint8_t tastoMouse_ = 0;
    bool segnoTrascinato_ = false;
    bool ricalcolo_ = false;
    bool bloccata_ = false;
    int riga_ = 0;
    int colonna_ = 0;
};

} // namespace numelio
