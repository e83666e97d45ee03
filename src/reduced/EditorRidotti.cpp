/*
 * Keeps a reduced system being edited in memory, as a list of optional columns with a current row,
 * a board of marks and a changed flag. Inserisci or Modifica opens an entry, Segna sets the marks,
 * and Conferma turns six of them into a column. Salva recounts the header figures from the rows
 * and writes them with the columns; the two opening methods replace the whole list, but only after
 * the refusals are past. The list is never empty, which is what keeps the current row a valid
 * index.
 */
#include "reduced/EditorRidotti.h"

#include <algorithm>

namespace numelio {

EditorRidotti::EditorRidotti(std::filesystem::path cartella, int32_t NumeroMassimo)
    : cartella_(std::move(cartella)), NumeroMassimo_(std::min<int32_t>(NumeroMassimo, 90)) {
    // Needs the folder already set, since it looks there for a free name; it also creates the
    // first empty row.
    NuovoNomeRidotto();
}

void EditorRidotti::Svuota() {
    righe_.assign(1, std::nullopt);
    corrente_ = 1;
}

void EditorRidotti::CambiaGaranzia(int g) {
    if (g < 2 || g > 5) return;
    garanzia_ = g;
    modificato_ = true;
}

void EditorRidotti::VaiARiga(int64_t r) {
    // The bounds are valid because the list has at least one row.
    corrente_ = std::clamp<int64_t>(r, 1, Righe());
}

int64_t EditorRidotti::Colonne() const {
    return righe_.size() == 1 && !righe_[0] ? 0 : Righe();
}

int EditorRidotti::NumeriInGioco() const {
    std::array<bool, 91> visto{};
    for (const auto& r : righe_)
        if (r)
            for (int32_t n : *r)
                visto[static_cast<size_t>(n)] = true;
    return static_cast<int>(std::count(visto.begin(), visto.end(), true));
}

int EditorRidotti::Capogiochi() const {
    std::array<int64_t, 91> volte{};
    for (const auto& r : righe_)
        if (r)
            for (int32_t n : *r)
                ++volte[static_cast<size_t>(n)];
    // A column holds six different numbers, so a count equal to the rows means the number is in
    // every one: with 3 rows, a number counted 3 times qualifies, one counted 2 times does not.
    return static_cast<int>(std::count_if(volte.begin(), volte.end(),
                                          [&](int64_t v) { return v > 0 && v == Righe(); }));
}

std::string EditorRidotti::TestoColonna(const ColonnaSei& c) {
    std::string t = "  ";
    for (int32_t n : c)
        t += " " + std::to_string(n) + (n < 10 ? "    " : "  ");
    return t;
}

bool EditorRidotti::Segnato(int n) const {
    return n >= 1 && n <= NumeroMassimo_ && segni_[static_cast<size_t>(n)];
}

int EditorRidotti::Segnati() const {
    return static_cast<int>(std::count(segni_.begin(), segni_.end(), true));
}

bool EditorRidotti::Segna(int n, bool segna) {
    // The range test comes first, so the index below stays inside the board.
    if (n < 1 || n > NumeroMassimo_ || Segnato(n) == segna) return false;
    if (segna && Segnati() >= 6) return false;
    segni_[static_cast<size_t>(n)] = segna;
    return true;
}

void EditorRidotti::Inserisci() {
    modo_ = Modo::Inserimento;
    segni_.fill(false);
}

void EditorRidotti::Modifica() {
    modo_ = Modo::Modifica;
    // Old marks must go first, or they would mix with the row's own; an empty row leaves the board
    // blank.
    segni_.fill(false);
    if (const auto& r = Riga(corrente_))
        for (int32_t n : *r)
            segni_[static_cast<size_t>(n)] = true;
}

std::optional<int> EditorRidotti::Conferma() {
    if (modo_ == Modo::Nessuno) return std::nullopt;
    // The mode stays open, so the player can go on marking and confirm again.
    if (Segnati() != 6) return Segnati();
    ColonnaSei c{};
    size_t k = 0;
    // Walking the board upwards gives the column in ascending order.
    for (int n = 1; n <= NumeroMassimo_; ++n)
        if (segni_[static_cast<size_t>(n)]) c[k++] = n;
    modificato_ = true;
    if (modo_ == Modo::Modifica) {
        // The current row counts from 1, the vector from 0.
        righe_[static_cast<size_t>(corrente_ - 1)] = c;
    } else if (corrente_ == 1 && Colonne() == 0) {
        righe_[0] = c;
    } else {
        righe_.emplace_back(c);
        // The new row becomes the current one.
        corrente_ = Righe();
    }
    modo_ = Modo::Nessuno;
    return std::nullopt;
}

void EditorRidotti::Annulla() {
    // The marks stay, but the next Inserisci or Modifica resets them.
    modo_ = Modo::Nessuno;
}

void EditorRidotti::Elimina() {
    if (Righe() == 1) {
        righe_[0].reset();
        return;
    }
    modificato_ = true;
    righe_.erase(righe_.begin() + (corrente_ - 1));
    // Deleting the last row would leave the current one past the end: with 3 rows and row 3
    // deleted, it becomes 2.
    corrente_ = std::min(corrente_, Righe());
}

void EditorRidotti::NuovoNomeRidotto() {
    int n = 0;
    // With rzuv0 and rzuv1 present, the name becomes rzuv2.
    while (Esiste("rzuv" + std::to_string(n)))
        ++n;
    nome_ = "rzuv" + std::to_string(n);
    nomeScelto_.clear();
    modificato_ = false;
    modo_ = Modo::Nessuno;
    Svuota();
}

std::filesystem::path EditorRidotti::File(const std::string& nome) const {
    return cartella_ / (nome + ".rid");
}

bool EditorRidotti::Esiste(const std::string& nome) const {
    std::error_code ec;
    // With the error code, a folder that cannot be examined reads as "not there" instead of
    // throwing, so the search for a free name still ends.
    return std::filesystem::exists(File(nome), ec);
}

Esito EditorRidotti::Salva() {
    if (!modificato_ || nome_.empty()) return Esito::Ok();
    RidottoPersonaleFile f;
    f.N = Colonne();
    f.P = NumeriInGioco();
    f.H = Capogiochi();
    f.G = garanzia_;
    for (const auto& r : righe_)
        if (r) f.colonne.push_back(*r);
    std::error_code ec;
    // Its error is not looked at; the result returned is that of the write.
    std::filesystem::create_directories(cartella_, ec);
    Esito e = ScriviRidottoPersonale(File(nome_), f);
    if (e) modificato_ = false;
    return e;
}

Esito EditorRidotti::SalvaConNome(const std::string& nome) {
    const std::string vecchio = nome_;
    const bool eraModificato = modificato_;
    nome_ = nome;
    // Salva skips an unchanged system, so the flag is forced to get a copy written under the new
    // name. Name and flag are both put back on failure.
    modificato_ = true;
    Esito e = Salva();
    if (!e) {
        nome_ = vecchio;
        modificato_ = eraModificato;
    }
    return e;
}

EditorRidotti::Apertura EditorRidotti::ApriRidotto(const std::string& file) {
    Apertura a;
    const LetturaRidotto l = LeggiRidottoPersonale(cartella_ / file, NumeroMassimo_);
    switch (l.esito) {
    case EsitoLetturaRidotto::Mancante:
        a.esito = EsitoApertura::Mancante;
        return a;
    case EsitoLetturaRidotto::TroppeColonne:
        a.esito = EsitoApertura::TroppeColonne;
        a.colonne = l.file.N;
        return a;
    case EsitoLetturaRidotto::Guasto:
        a.esito = EsitoApertura::Guasto;
        a.guasto = l.guasto;
        return a;
    case EsitoLetturaRidotto::Vuoto:
    case EsitoLetturaRidotto::Letto:
        break;
    }
    // Every refusal has returned by now, so the old system can be dropped.
    Svuota();
    if (!l.file.colonne.empty()) righe_.assign(l.file.colonne.begin(), l.file.colonne.end());
    // An empty file states no guarantee, so the current one stays.
    if (l.esito == EsitoLetturaRidotto::Letto) garanzia_ = static_cast<int>(l.file.G);
    nomeScelto_ = file;
    // Cuts the four characters of the extension: "rzuv0.rid" gives "rzuv0".
    nome_ = file.size() > 4 ? file.substr(0, file.size() - 4) : file;
    modificato_ = false;
    modo_ = Modo::Nessuno;
    a.esito = EsitoApertura::Aperto;
    a.colonne = Colonne();
    return a;
}

EditorRidotti::Apertura EditorRidotti::ApriSistema(const std::string& file, int64_t colonne,
                                                   const std::vector<ColonnaSei>& righe) {
    Apertura a;
    a.colonne = colonne;
    if (colonne > MassimoColonneEditor) {
        a.esito = EsitoApertura::TroppeColonne;
        return a;
    }
    Svuota();
    nomeScelto_ = file;
    nome_ = file.size() > 4 ? file.substr(0, file.size() - 4) : file;
    modo_ = Modo::Nessuno;
    modificato_ = false;
    if (colonne > 0) {
        garanzia_ = 5;
        // The system still has to be saved as a personal one.
        modificato_ = true;
        if (!righe.empty()) righe_.assign(righe.begin(), righe.end());
    }
    a.esito = EsitoApertura::Aperto;
    return a;
}

} // namespace numelio
