#pragma once
// The model of the personal reduced-system editor ("Ridotti personali:"): the list of columns,
// the number board on which a column is entered or changed, the stated guarantee, the counts
// derived from the columns, and the system's file (FileRidottoPersonale.h). The window shows it
// and asks the player its questions; everything it changes is here.
//
// The list always has a row: an empty system is one empty row. A column is entered on the
// board, six numbers marked, and confirmed; a new one goes at the end of the list. The numbers
// in play and the head numbers are counted from the columns, never typed; the guarantee is the
// player's word, checked against nothing.

#include "common/Esito.h"
#include "reduced/FileRidottoPersonale.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace numelio {

class EditorRidotti {
public:
    explicit EditorRidotti(std::filesystem::path cartellaRidotti, int32_t NumeroMassimo = 49);

    // ---- the system ----
    const std::string& Nome() const { return nome_; }
    // The file the system was last opened from (a ".rid" or a saved system's ".cna"), as listed.
    const std::string& NomeScelto() const { return nomeScelto_; }
    bool Modificato() const { return modificato_; }
    int Garanzia() const { return garanzia_; }
    // The player's choice of guarantee (2 to 5): the system changes.
    void CambiaGaranzia(int garanzia);

    int64_t Righe() const { return static_cast<int64_t>(righe_.size()); }
    // Row r, from 1; an empty row has no column.
    const std::optional<ColonnaSei>& Riga(int64_t r) const {
        return righe_[static_cast<size_t>(r - 1)];
    }
    int64_t RigaCorrente() const { return corrente_; }
    void VaiARiga(int64_t r);
    // The columns of the list, counted as the header shows them: 0 for a list of one empty row.
    int64_t Colonne() const;
    int NumeriInGioco() const; // different numbers in the columns
    int Capogiochi() const;    // numbers in every row (an empty row holds none)

    // The list's text of a column: two blanks, then each number after a blank and followed by
    // four blanks below 10, two from 10.
    static std::string TestoColonna(const ColonnaSei& colonna);

    // ---- the board ----
    enum class Modo { Nessuno, Modifica, Inserimento };
    Modo ModoModifica() const { return modo_; }
    bool Segnato(int numero) const;
    int Segnati() const;
    // Marks or clears a number; a seventh mark is refused. False when nothing changed.
    bool Segna(int numero, bool segna);
    // A click: a marked number is cleared, a clear one marked (not a seventh).
    bool Inverti(int numero) { return Segna(numero, !Segnato(numero)); }

    void Inserisci(); // a new column: the board is cleared
    void Modifica();  // the current row's column on the board
    // Confirms the entry: with six marks the column goes into the list (a new one at its end)
    // and the entry ends; otherwise nothing changes and the count of marks comes back.
    std::optional<int> Conferma();
    void Annulla();
    // Deletes the current row; the only row is emptied instead.
    void Elimina();

    // ---- the files ----
    // The default name, "rzuv" and the first number whose file is not in the folder, and an
    // empty list; the guarantee and the marks stay.
    void NuovoNomeRidotto();
    std::filesystem::path File(const std::string& nome) const;
    bool Esiste(const std::string& nome) const;
    // Writes the system when it changed and has a name; the flag clears on success only.
    Esito Salva();
    // Saves under a new name (the caller has asked before replacing a file of that name).
    Esito SalvaConNome(const std::string& nome);

    enum class EsitoApertura { Aperto, TroppeColonne, Guasto, Mancante };
    struct Apertura {
        EsitoApertura esito = EsitoApertura::Mancante;
        int64_t colonne = 0; // the columns a refused system has
        std::string guasto;
    };
    // Opens a personal system by its file name in the folder ("x.rid"). A refused file (more
    // than 10,000 columns, damaged) leaves the system in the editor as it was.
    Apertura ApriRidotto(const std::string& file);
    // Takes a saved system's columns (`colonne` of them, read from its columns file) as a new
    // personal system of that name, to be saved; more than 10,000 are refused, as above.
    Apertura ApriSistema(const std::string& file, int64_t colonne,
                         const std::vector<ColonnaSei>& righe);

private:
    void Svuota();
    std::filesystem::path cartella_;
    int32_t NumeroMassimo_;
    std::string nome_, nomeScelto_;
    bool modificato_ = false;
    int garanzia_ = 5;
    std::vector<std::optional<ColonnaSei>> righe_;
    int64_t corrente_ = 1;
    Modo modo_ = Modo::Nessuno;
    std::array<bool, 91> segni_{};
};

} // namespace numelio
