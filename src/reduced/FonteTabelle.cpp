/*
 * Offers the lookup one kind of view over two sources: the arrays compiled into the program, or
 * tables handed over in memory. Each source builds its views and a name index once, in its
 * constructor, and afterwards only reads them. The views own nothing, so the data they point into
 * must stay in place and unchanged for as long as the source is in use.
 */
#include "reduced/FonteTabelle.h"

#include "reduced/tables/TabelleIncorporate.h"

namespace numelio {

namespace {

class TabelleIncorporateFonte : public FonteTabelle {
public:
    TabelleIncorporateFonte() {
        for (const auto& t : TabelleIncorporate()) {
            VistaTabella v;
            v.nome = t.codice;
            v.modulo = t.modulo;
            v.codici = t.codici;
            v.nn = t.nn;
            v.k = t.k;
            v.righe = t.righe;
            // PosizioniRiga counts rows from 1 while VistaTabella::Riga counts from 0, so this
            // pointer is what Riga(0) returns.
            v.posizioni = t.righe > 0 ? PosizioniRiga(t, 1) : nullptr;
            viste_.push_back(v);
        }
        // emplace keeps the entry already there, so of two tables with the same name Cerca finds
        // the earlier one.
        for (size_t i = 0; i < viste_.size(); ++i)
            indice_.emplace(std::string(viste_[i].nome), i);
    }
    const VistaTabella* Cerca(std::string_view nome) const override {
        const auto i = indice_.find(nome);
        return i == indice_.end() ? nullptr : &viste_[i->second];
    }
    std::vector<VistaTabella> Elenco() const override { return viste_; }

private:
    std::vector<VistaTabella> viste_;
    std::map<std::string, size_t, std::less<>> indice_;
};

} // namespace

const FonteTabelle& TabelleDelProgramma() {
    static const TabelleIncorporateFonte fonte;
    return fonte;
}

TabelleInMemoria::TabelleInMemoria(std::vector<TabellaRidotta> tabelle)
    : tabelle_(std::move(tabelle)) {
    codici_.reserve(tabelle_.size());
    posizioni_.reserve(tabelle_.size());
    for (const auto& t : tabelle_) {
        std::string codici;
        for (const auto& c : t.codici)
            codici += (codici.empty() ? "" : ",") + c;
        codici_.push_back(std::move(codici));
        std::vector<uint8_t> p;
        for (const auto& r : t.righe)
            for (int x : r)
                p.push_back(static_cast<uint8_t>(x));
        posizioni_.push_back(std::move(p));
    }
    // The views are taken in a second pass, when codici_ and posizioni_ have stopped growing: a
    // reallocation moves the strings, and a view into a short one would be left dangling.
    for (size_t i = 0; i < tabelle_.size(); ++i) {
        const TabellaRidotta& t = tabelle_[i];
        VistaTabella v;
        v.nome = t.codice;
        v.modulo = t.modulo;
        v.codici = codici_[i];
        v.nn = t.nn;
        v.k = t.k;
        v.righe = static_cast<int>(t.righe.size());
        v.posizioni = posizioni_[i].data();
        viste_.push_back(v);
        indice_.emplace(t.codice, i);
    }
}

const VistaTabella* TabelleInMemoria::Cerca(std::string_view nome) const {
    const auto i = indice_.find(nome);
    return i == indice_.end() ? nullptr : &viste_[i->second];
}

std::vector<VistaTabella> TabelleInMemoria::Elenco() const {
    return viste_;
}

} // namespace numelio
