#pragma once
// The choice of pages to print from a recorded EasyPrint document (the window
// "Seleziona pagine da stampare:", print/ui/F_SelPagine.h): a range from one page to another, or
// any set of pages picked from a list. The chosen pages print in ascending order as one job, a
// new sheet between two pages and none after the last.

#include <cstdint>
#include <string>
#include <vector>

namespace numelio {

class EasyPrint;

// "Pagina " and the page number right-aligned in 7 characters.
std::string VocePagina(int32_t pagina);
// The value of a text box that takes digits only: its leading digits, 0 when there are none.
double ValoreCifre(const std::string& testo);
// "Pagine selezionate " and the count.
std::string TestoSelezionate(int32_t selezionate);

// Why a choice cannot be printed; empty when it can. Range mode: Da, A and the page count.
std::string VerificaRange(double Da, double A, int32_t pagine);
// List mode: the number of selected entries.
std::string VerificaLista(int32_t selezionate);

// The pages of a range, and of the selected entries of the list (entry i is page i + 1).
std::vector<int32_t> PagineRange(double Da, double A);
std::vector<int32_t> PagineLista(const std::vector<bool>& selezionate);

// Prints the pages as one job on the current printer, each replayed with the offsets.
void StampaPagine(EasyPrint& motore, const std::vector<int32_t>& pagine, int32_t nOffX,
                  int32_t nOffY);

} // namespace numelio
