/*
 * Writes a grid to an .xlsx file in three stages: the profile is turned into sheet columns and row
 * bounds, libxlsxwriter builds the workbook in a scratch file, and the finished bytes go to the
 * target through ScriviFileAtomico. Failures come back as an Esito with their cause, and the
 * scratch file is removed on the way out. Cell errors are gathered and tested once, after the last
 * cell.
 */
#include "common/EsportazioneExcel.h"

#include "common/EsportazioneTesto.h"
#include "common/FileTesto.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <xlsxwriter.h>

namespace numelio {

namespace fs = std::filesystem;

namespace {

// The library writes to a path of its own choosing only when it closes the workbook; it is
// given a scratch file, whose bytes then go through the program's one atomic writer.
class FileDiLavoro {
public:
    // mkstemp creates the file, which reserves the name; the descriptor is closed at once because
    // the library opens the path itself. On failure percorso_ stays empty, which the export tests.
    FileDiLavoro() {
        std::error_code ec;
        const fs::path cartella = fs::temp_directory_path(ec);
        std::string modello = ((ec ? fs::path("/tmp") : cartella) / "numelio-xlsx-XXXXXX").string();
        const int fd = mkstemp(modello.data());
        if (fd >= 0) {
            close(fd);
            percorso_ = modello;
        }
    }
    ~FileDiLavoro() {
        std::error_code ec;
        if (!percorso_.empty()) fs::remove(percorso_, ec);
    }
    FileDiLavoro(const FileDiLavoro&) = delete;
    FileDiLavoro& operator=(const FileDiLavoro&) = delete;
    const std::string& Percorso() const { return percorso_; }

private:
    std::string percorso_;
};

// Closes the workbook on the early returns, since workbook_close is also what frees it.
struct ChiudiLibro {
    void operator()(lxw_workbook* l) const {
        if (l) workbook_close(l);
    }
};

Esito Errore(const fs::path& percorso, const std::string& causa) {
    return Esito::Errore("Impossibile scrivere il file " + percorso.string() + ": " + causa);
}

} // namespace

Esito ScriviEsportazioneExcel(const fs::path& percorso, const TabellaTesti& t,
                              const ProfiloFoglio& p) {
    std::vector<size_t> colonne;
    if (p.colonne.empty()) {
        for (size_t c = 0; c < t.intestazioni.size(); ++c)
            colonne.push_back(c);
    } else {
        // Negative entries are dropped, so the columns after them move left on the sheet.
        for (int c : p.colonne)
            if (c >= 0) colonne.push_back(static_cast<size_t>(c));
    }
    // With 10 grid rows, righeCorpo = 8 and ultimaRiga = 12, corpo is 8 and ultima 11: the last
    // two grid rows are left out, and sheet rows 9 to 11, counted from 0, are formatted blanks.
    const size_t corpo = p.righeCorpo < 0 ? t.righe.size() : static_cast<size_t>(p.righeCorpo);
    // Sheet rows counted from 0: the headings in 0, the body in 1 to corpo.
    const size_t ultima = p.ultimaRiga < 1 ? corpo : static_cast<size_t>(p.ultimaRiga) - 1;
    if (colonne.size() > LXW_COL_MAX || std::max(corpo, ultima) >= LXW_ROW_MAX)
        return Errore(percorso, "tabella troppo grande per un foglio");

    // Declared before libro, so it is destroyed after it: closing the workbook on an early return
    // can still write to the path, and the removal must come last.
    FileDiLavoro lavoro;
    if (lavoro.Percorso().empty()) return Errore(percorso, "nessun file temporaneo disponibile");
    std::unique_ptr<lxw_workbook, ChiudiLibro> libro(workbook_new(lavoro.Percorso().c_str()));
    if (!libro) return Errore(percorso, "cartella di lavoro non creata");
    lxw_worksheet* foglio = workbook_add_worksheet(libro.get(), nullptr);
    lxw_format* testa = workbook_add_format(libro.get());
    format_set_font_name(testa, p.carattere);
    format_set_align(testa, LXW_ALIGN_CENTER);
    format_set_pattern(testa, LXW_PATTERN_SOLID);
    format_set_bg_color(testa, p.coloreIntestazioni);
    lxw_format* cella = workbook_add_format(libro.get());
    format_set_font_name(cella, p.carattere);
    format_set_font_size(cella, p.dimensioneCorpo);
    format_set_align(cella, LXW_ALIGN_CENTER);
    if (!foglio || !testa || !cella) return Errore(percorso, "foglio non creato");

    lxw_error errore = LXW_NO_ERROR;
    // Keeps the first error and lets the loops run on; the size check above makes the narrowing
    // casts exact.
    auto scrivi = [&](size_t r, size_t c, const std::string& testo, lxw_format* f) {
        const lxw_error e = worksheet_write_string(foglio, static_cast<lxw_row_t>(r),
                                                   static_cast<lxw_col_t>(c), testo.c_str(), f);
        if (e != LXW_NO_ERROR && errore == LXW_NO_ERROR) errore = e;
    };
    for (size_t c = 0; c < colonne.size(); ++c)
        scrivi(0, c, t.Intestazione(colonne[c]), testa);
    for (size_t r = 1; r <= std::max(corpo, ultima); ++r) {
        lxw_format* f = r <= ultima ? cella : nullptr;
        if (f) worksheet_set_row(foglio, static_cast<lxw_row_t>(r), p.altezzaRighe, nullptr);
        // The size test comes before righe[r - 1] because righeCorpo may exceed the rows the grid
        // holds.
        const bool separatore = !p.celleSeparatore.empty() && r <= corpo &&
                                r - 1 < t.righe.size() && RigaSeparatore(t.righe[r - 1]);
        for (size_t c = 0; c < colonne.size(); ++c)
            scrivi(r, c,
                   separatore ? p.celleSeparatore
                   : r <= corpo ? t.Cella(r - 1, colonne[c])
                                : std::string(),
                   f);
    }
    // With one column the range would run from 1 back to 0, so the call is skipped.
    if (colonne.size() > 1)
        worksheet_set_column(foglio, 1, static_cast<lxw_col_t>(colonne.size() - 1), p.larghezza,
                             nullptr);
    if (errore != LXW_NO_ERROR) return Errore(percorso, lxw_strerror(errore));
    // release() gives up ownership first: workbook_close frees the workbook even when it fails,
    // and the deleter must not close it again. The file is written here, so this result matters as
    // much as the cell errors.
    const lxw_error chiuso = workbook_close(libro.release());
    if (chiuso != LXW_NO_ERROR) return Errore(percorso, lxw_strerror(chiuso));

    std::ifstream letto(lavoro.Percorso(), std::ios::binary);
    const std::string byte((std::istreambuf_iterator<char>(letto)),
                           std::istreambuf_iterator<char>());
    // The buffer iterators do not touch the stream's flags; a failed open does, and ends here.
    if (!letto.good() && !letto.eof()) return Errore(percorso, "file temporaneo illeggibile");
    return ScriviFileAtomico(percorso, byte);
}

} // namespace numelio
