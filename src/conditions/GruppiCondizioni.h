#pragma once
// The links and the point boards as their two windows ("Link:", "Punti tra Condizioni:") edit
// them: fifteen groups of condition slots each, one shown at a time, built by moving the
// conditions in force between the list "Condizioni in Gioco" and the group. The two differ only
// in their tables and ranges, so one model serves both, told which it is:
// - a link: PosizioneLink, the range of failures of each link (ErroriLink, 0 to the number of
//   its conditions), and two common ranges, of the summed excess of the wrong links
//   (ErroriTotaliMin/Max, 0 to 2,000) and of their number (LinkSbagliatiMin/Max, 0 to 15);
// - a point board: PosizionePunti, the range of points of each board (PuntiIndovinati, within
//   the scores the board can reach when each of its conditions takes one of its allowed
//   values), and the common range of the number of wrong boards (QuadriSbagliatiMin/Max).
//
// The slots a window offers are those of the catalogue (conditions/CatalogoCondizioni.h). A
// slot whose condition is no longer in force leaves every group when the window opens, and the
// groups in use are moved down over the empty ones, each with its range, so that they stand
// 1 to N; deleting a group does the same. Both lists are in slot order after each showing of a
// group; a condition moved out of the group lands at the end of "Condizioni in Gioco" until the
// next one. Ranges keep Da <= A: picking A below Da moves Da down to it, picking Da above A
// moves A up to it, and every change of a group's conditions clamps its range again.
//
// The membership table is the one edited; the tables derived from it (the link of each slot
// and the links in use; the boards of each slot and the boards in use) are rebuilt by
// RicostruisciDerivate, before a development and when the window closes with "OK".

#include "common/TabelleCondizioni.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace numelio {

enum class TipoGruppo : uint8_t { Link, Punti };

class GruppiCondizioni {
public:
    // The range rows of a window: the current group's own range, the summed excess of the
    // wrong links (links only), the number of wrong groups.
    enum class Riga : uint8_t { Gruppo, Totali, Sbagliati };
    struct Limiti {
        int32_t da = 0, a = 0;
        bool operator==(const Limiti&) const = default;
    };

    // Opens on the tables: the slots no longer in force dropped, the groups compacted, group 1
    // shown.
    GruppiCondizioni(TabelleCondizioni& t, TipoGruppo tipo, int NumeroMassimo);

    TipoGruppo Tipo() const { return tipo_; }
    int Corrente() const { return corrente_; }
    // The two lists, as slots from row 1 down.
    const std::vector<int>& InGioco() const { return inGioco_; }
    const std::vector<int>& NelGruppo() const { return nelGruppo_; }
    int CondizioniNelGruppo() const { return static_cast<int>(nelGruppo_.size()); }
    // The name a slot is listed under.
    std::string_view Nome(int slot) const;

    // Shows the current group again: both lists rebuilt in slot order ("Ordina").
    void Mostra();
    // Moves a row of "Condizioni in Gioco" into the group, or a row of the group out; false
    // when the row holds nothing.
    bool Inserisci(int rigaInGioco);
    bool Togli(int rigaNelGruppo);
    // "--" and "+": the previous group, or the next one while the current one holds a
    // condition; false when the group stays.
    bool Precedente();
    bool Successivo();
    // "+" stays available below group 15.
    bool SuccessivoAbilitato() const { return corrente_ < 15; }
    // "Elimina Link" / "Elimina Quadro": the current group emptied, the groups compacted; the
    // current number now shows the group moved down into it, or an empty one.
    void Elimina();
    // The slots no longer in force out of every group, and the groups in use moved down over
    // the empty ones; then the current group is shown.
    void Compatta();

    bool HaRiga(Riga r) const { return r != Riga::Totali || tipo_ == TipoGruppo::Link; }
    Limiti Valori(Riga r) const;
    // The values the range's two lists offer, in order.
    std::vector<int32_t> Scelte(Riga r) const;
    // The texts of those values: a point board's own range writes them after a blank.
    std::string TestoScelta(Riga r, int32_t valore) const;
    void ImpostaDa(Riga r, int32_t valore);
    void ImpostaA(Riga r, int32_t valore);
    // Whether a row's range differs from the one last applied to an immediate development (all
    // 0 at opening; the group row's pair is shared by every group), and takes it as applied.
    bool RangeDaApplicare(Riga r);

    // The smallest and the largest score the current board can reach (0 and 0 without
    // conditions).
    std::pair<int32_t, int32_t> PuntiRaggiungibili() const;

    // The derived tables rebuilt from the membership.
    void RicostruisciDerivate();

private:
    Tabella2<int16_t, 16, 201>& Posizione() const;
    Tabella2<int16_t, 2, 16>& Intervallo() const;
    std::array<uint8_t, 16>& Usato() const;
    bool Visitato(int slot) const;
    void Scrivi(Riga r, Limiti l);
    void Limita();
    void Riconta();
    // The smallest and the largest allowed value of a slot's table (0 and 0 for none).
    std::pair<int32_t, int32_t> ValoriAmmessi(int slot) const;

    TabelleCondizioni& t_;
    TipoGruppo tipo_;
    int NumeroMassimo_;
    int corrente_ = 1;
    std::vector<int> inGioco_;
    std::vector<int> nelGruppo_;
    std::array<Limiti, 3> applicati_{};
};

} // namespace numelio
