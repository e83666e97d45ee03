/*
 * Records print jobs in memory. NuovoLavoro returns a job tied to the printer, Pagina copies each
 * page into it, and only a successful Fine adds those pages to the printer's finished jobs.
 */
#include "support/StampanteFinta.h"

namespace numelio::test {

PaginaStampata CopiaPagina(const DocumentoStampa& d, size_t pagina) {
    PaginaStampata p;
    if (pagina >= d.pagine.size()) return p;
    p.comandi = d.pagine[pagina].comandi;
    for (const ComandoDisegno& c : p.comandi) {
        // One style per command, shared styles repeated, so stili[i] belongs to comandi[i].
        p.stili.push_back(d.stili.at(c.stile));
        if (c.tipo == TipoComando::Testo)
            p.testi.push_back({d.testi.at(c.dato), c.x1, c.y1,
                               d.caratteri.at(d.stili.at(c.stile).carattere),
                               d.stili.at(c.stile).angolo});
    }
    return p;
}

namespace {

class LavoroFinto : public LavoroStampa {
public:
    explicit LavoroFinto(StampanteFinta& s) : s_(s) {}
    bool Pagina(const DocumentoStampa& d, size_t pagina, ErroreStampa& e) override {
        // Sheets are counted only while a failure is set, and across jobs: with 3, a two-page job
        // passes and the next job's first page fails.
        if (s_.paginaFallisce && ++s_.fogli == s_.paginaFallisce) {
            e = {ErroreStampante, "foglio"};
            return false;
        }
        pagine_.push_back(CopiaPagina(d, pagina));
        return true;
    }
    bool Fine(ErroreStampa& e) override {
        if (s_.fineFallisce) {
            e = {ErroreStampante, "fine"};
            return false;
        }
        s_.lavori.push_back(pagine_);
        return true;
    }
    void Annulla() override { ++s_.annullati; }

private:
    // Held by reference, so the printer must outlive its jobs.
    StampanteFinta& s_;
    std::vector<PaginaStampata> pagine_;
};

} // namespace

std::unique_ptr<LavoroStampa> StampanteFinta::NuovoLavoro(bool& annullato, ErroreStampa& errore) {
    // Refusal takes precedence over failure and leaves errore untouched.
    annullato = nuovoRifiutato;
    if (nuovoRifiutato) return nullptr;
    if (nuovoFallisce) {
        errore = {ErroreStampante, "non parte"};
        return nullptr;
    }
    return std::make_unique<LavoroFinto>(*this);
}

} // namespace numelio::test
