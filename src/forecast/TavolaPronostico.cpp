/*
 * Turns pointer and key events into changes of NumeriPronostico. Each event first settles the
 * current cell and the marking mode, then ApplicaSegno carries out the mode and refreshes the
 * counters; ImpostaStato is the single place where a number's state is written. Events that change
 * the forecast leave a recalculation request in ricalcolo_, which the caller collects through
 * PrendiRicalcolo. A release must be reported through Rilascio before Click, because Click reads
 * the button stored there.
 */
#include "forecast/TavolaPronostico.h"

#include "common/Costo.h"
#include "common/StatoProgramma.h"

namespace numelio {

TavolaPronostico::TavolaPronostico(StatoProgramma& stato, std::function<void()> AzzeraColonne)
    : stato_(stato), azzeraColonne_(std::move(AzzeraColonne)) {}

void TavolaPronostico::ImpostaCorrente(int riga, int colonna) {
    // A cell off the board is ignored and the current one stays, so callers may pass a neighbour
    // without checking the edges.
    if (riga < 0 || riga > 6 || colonna < 0 || colonna > 6) return;
    riga_ = riga;
    colonna_ = colonna;
}

// Reads and clears the request together, so one request leads to one recalculation.
bool TavolaPronostico::PrendiRicalcolo() {
    const bool richiesto = ricalcolo_;
    ricalcolo_ = false;
    return richiesto;
}

int TavolaPronostico::ContaFissi() const {
    return ContaNumeriPronostico(stato_).Fissi;
}

void TavolaPronostico::ImpostaStato(int numero, int32_t valore) {
    // An unchanged number neither resets the results of the system nor triggers a repaint.
    if (stato_.NumeriPronostico[numero] == valore) return;
    stato_.NumeriPronostico[numero] = valore;
    AzzeraRisultatiSistema(stato_);
    if (Cambiata) Cambiata(numero);
}

void TavolaPronostico::Rilascio(uint8_t pulsante) {
    if (bloccata_) return;
    tastoMouse_ = pulsante;
}

bool TavolaPronostico::Click(int riga, int colonna) {
    if (bloccata_) return false;
    // Both marks of a drag are tested because a further move inside the painted cell clears
    // segnoTrascinato_ but leaves the mode. Without this, releasing the left button after painting
    // number 10 as played would toggle it back to free.
    if (!segnoTrascinato_ && modo_ != ModoSegno::Trascinato) {
        ImpostaCorrente(riga, colonna);
        modo_ = (tastoMouse_ == PulsanteDestro || tastoMouse_ == PulsanteCentrale)
                    ? ModoSegno::Fisso
                    : ModoSegno::Alterna;
    } else {
        modo_ = ModoSegno::FineTrascina;
    }
    ApplicaSegno();
    ricalcolo_ = true;
    return true;
}

bool TavolaPronostico::Movimento(int riga, int colonna, uint8_t pulsantiPremuti) {
    if (bloccata_) return false;
    ImpostaCorrente(riga, colonna);
    segnoTrascinato_ = false;
    const int n = Numero(riga_, colonna_);
    int32_t obiettivo;
    // The comparison is exact, so left and right held together (3) paint nothing and fall into the
    // last branch.
    if (pulsantiPremuti == PulsanteSinistro) {
        obiettivo = 1;
    } else if (pulsantiPremuti == PulsanteDestro) {
        obiettivo = 0;
    } else {
        // Leaves the drag mode, so the next release counts as an ordinary click.
        modo_ = ModoSegno::Fisso;
        return true;
    }
    if (n > stato_.NumeroMassimo || stato_.NumeriPronostico[n] == obiettivo) return false;
    // Set before ApplicaSegno, which in this mode only recounts and leaves the number alone.
    modo_ = ModoSegno::Trascinato;
    ImpostaStato(n, obiettivo);
    segnoTrascinato_ = true;
    stato_.SistemaModificato = true;
    ricalcolo_ = true;
    ApplicaSegno();
    // The request stays pending in ricalcolo_ while the button is held, so painting ten cells does
    // not start ten recalculations.
    return false;
}

bool TavolaPronostico::Carattere(char tasto) {
    if (bloccata_) return false;
    switch (tasto) {
    case 'S':
    case 's':
    case '+':
    case ' ':
        modo_ = ModoSegno::Giocato;
        ApplicaSegno();
        break;
    case 'C':
    case 'c':
    case '-':
    case '\b':
        modo_ = ModoSegno::Libero;
        ApplicaSegno();
        break;
    case 'F':
    case 'f':
        modo_ = ModoSegno::FissaSe;
        ApplicaSegno();
        break;
    // An unknown character marks nothing but still moves the cell and requests a recalculation.
    default:
        break;
    }
    // Every character key moves on to the next cell in reading order, wrapping at 49.
    if (++colonna_ > 6) {
        colonna_ = 0;
        if (++riga_ > 6) riga_ = 0;
    }
    ricalcolo_ = true;
    return true;
}

void TavolaPronostico::ApplicaSegno() {
    if (modo_ != ModoSegno::Trascinato) {
        // The dropped change clears the code and leaves before the counters, so the next one works
        // normally.
        if (stato_.CodiceScambio == CodiceSistemaScelto) {
            stato_.CodiceScambio = 0;
            return;
        }
        if (stato_.ColonneCondizionate > 0 || stato_.SistemaSviluppato) {
            if (azzeraColonne_) azzeraColonne_();
        }
        stato_.SistemaModificato = true;
        const int n = Numero(riga_, colonna_);
        if (n <= stato_.NumeroMassimo) {
            const int32_t attuale = stato_.NumeriPronostico[n];
            switch (modo_) {
            case ModoSegno::Fisso:
                // Only a free number can become fixed, and only while fewer than four are. A
                // played or fixed number is freed.
                ImpostaStato(n, attuale == 0 && ContaFissi() < MassimoFissi ? 2 : 0);
                break;
            case ModoSegno::Giocato:
                ImpostaStato(n, 1);
                break;
            case ModoSegno::FissaSe:
                if (ContaFissi() < MassimoFissi) ImpostaStato(n, 2);
                break;
            case ModoSegno::Libero:
                ImpostaStato(n, 0);
                break;
            case ModoSegno::Alterna:
                // A fixed number is freed as well, not turned into a played one.
                ImpostaStato(n, attuale != 0 ? 0 : 1);
                break;
            default:
                break;
            }
        }
    }
    AggiornaContatori();
    if (StatisticheDaAggiornare) StatisticheDaAggiornare();
}

// TestoCosto ends up with the cost of the full development, whatever count was priced before.
ContatoriTavola TavolaPronostico::AggiornaContatori() {
    ContatoriTavola c;
    const ContoPronostico conto = ContaNumeriPronostico(stato_);
    c.Fissi = conto.Fissi;
    c.InGioco = conto.InGioco;
    stato_.NumeriFissi = c.Fissi;
    c.Integrali = stato_.ColonneIntegrali[c.InGioco];
    CalcolaCosto(stato_, c.Integrali);
    c.TestoCosto = stato_.TestoCosto;
    if (Contatori) Contatori(c);
    return c;
}

bool TavolaPronostico::SegnaTutti() {
    return ImpostaTutti(1);
}

bool TavolaPronostico::LiberaTutti() {
    return ImpostaTutti(0);
}

bool TavolaPronostico::ImpostaTutti(int32_t valore) {
    // Fixed numbers are overwritten too: marking all turns a 2 into a 1. The counters are
    // refreshed once, after the loop.
    for (int n = 1; n <= stato_.NumeroMassimo; ++n)
        ImpostaStato(n, valore);
    AggiornaContatori();
    if (StatisticheDaAggiornare) StatisticheDaAggiornare();
    ricalcolo_ = true;
    return true;
}

} // namespace numelio
