/*
 * Turns the user's page choice into a list of page numbers and prints it as one job. The choice is
 * checked first with VerificaRange or VerificaLista, then built with PagineRange or PagineLista
 * and passed to StampaPagine; the builders do no checking themselves.
 */
#include "print/SceltaPagine.h"

#include "common/Arrotondamenti.h"
#include "print/EasyPrint.h"

namespace numelio {

std::string VocePagina(int32_t pagina) {
    std::string n = std::to_string(pagina);
    if (n.size() < 7) n.insert(0, 7 - n.size(), ' ');
    return "Pagina " + n;
}

double ValoreCifre(const std::string& testo) {
    // A double lets a long run of digits grow without integer overflow. "12a3" gives 12.
    double v = 0;
    for (char c : testo) {
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
    }
    return v;
}

std::string TestoSelezionate(int32_t selezionate) {
    return "Pagine selezionate " + std::to_string(selezionate);
}

std::string VerificaRange(double Da, double A, int32_t pagine) {
    // Empty text, which ValoreCifre reads as 0, is refused here.
    if (!(Da > 0)) return "Pagina DA non valida";
    if (A < Da) return "Pagina DA non può essere maggiore di Pagina A";
    if (Da > pagine) return "Pagina DA non valida le pagine totali sono " + std::to_string(pagine);
    if (A > pagine) return "Pagina A non valida  le pagine totali sono " + std::to_string(pagine);
    return {};
}

std::string VerificaLista(int32_t selezionate) {
    return selezionate > 0 ? std::string() : "Nessun numero di pagina è stato selezionato";
}

std::vector<int32_t> PagineRange(double Da, double A) {
    std::vector<int32_t> p;
    for (int32_t i = CLng(Da); i <= CLng(A); ++i)
        p.push_back(i);
    return p;
}

std::vector<int32_t> PagineLista(const std::vector<bool>& selezionate) {
    std::vector<int32_t> p;
    for (size_t i = 0; i < selezionate.size(); ++i)
        if (selezionate[i]) p.push_back(static_cast<int32_t>(i + 1));
    return p;
}

void StampaPagine(EasyPrint& motore, const std::vector<int32_t>& pagine, int32_t nOffX,
                  int32_t nOffY) {
    for (size_t i = 0; i < pagine.size(); ++i) {
        motore.StampaPaginaAnteprima(pagine[i], nOffX, nOffY);
        // The sheet changes only between pages, so a single page causes no NewPage.
        if (i + 1 < pagine.size()) motore.Stampante().NewPage();
    }
    motore.Stampante().EndDoc();
}

} // namespace numelio
