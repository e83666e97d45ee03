/*
 * Turns a panel grid into the text of its file and gives two readers that each take back a
 * different half of it. Both readers walk the same sequence of values as the writer, so the three
 * loops must change together. The half a reader does not need is still read and dropped, because a
 * value is known only by its place in the sequence.
 */
#include "print/GrigliaTaratura.h"

#include "common/FileTesto.h"
#include "print/ImpostazioniStampa.h"
#include "systems/LettoreControllato.h"

namespace numelio {

std::string TestoGrigliaTaratura(const GrigliaTaratura& g) {
    ScrittoreTesto w;
    w.Numero(g.ColonnePannello).FineRiga();
    w.Numero(g.RighePannello).FineRiga();
    for (int r = 0; r < 22; ++r)
        for (int c = 0; c < 22; ++c) {
            // The number table counts from 1 and the mask from 0: the pair for r = 0, c = 0 comes
            // from Forma[1][1] and Maschera[0][0].
            w.Numero(g.Forma[r + 1][c + 1]).FineRiga();
            w.Numero(g.Maschera[r][c]).FineRiga();
        }
    w.Numero(g.NumeriScheda).FineRiga();
    w.Numero(g.Verticale).FineRiga();
    w.Numero(g.Direzione).FineRiga();
    return w.Prendi();
}

Esito ScriviGrigliaTaratura(const std::filesystem::path& file, const GrigliaTaratura& g) {
    return ScriviFileAtomico(SenzaMaiuscole(file), TestoGrigliaTaratura(g));
}

bool CaricaFormaPannello(const std::filesystem::path& file, TabellaFormaPannello& Forma,
                         int32_t& ColonnePannello, int32_t& RighePannello) {
    auto f = LettoreTesto::Apri(SenzaMaiuscole(file));
    if (!f) return false;
    LettoreControllato l(*f);
    try {
        ColonnePannello = static_cast<int32_t>(l.Long("colonne del pannello"));
        RighePannello = static_cast<int32_t>(l.Long("righe del pannello"));
        for (int r = 0; r < 22; ++r)
            for (int c = 0; c < 22; ++c) {
                // A file that ends between two pairs is a normal stop, and the cells not reached
                // keep the caller's values.
                if (l.FineFile()) return true;
                Forma[r + 1][c + 1] = static_cast<int32_t>(l.Long("numero"));
                (void)l.Long("maschera");
            }
    } catch (const ErroreLettura&) {
    }
    return true;
}

bool LeggiFormaPannello(const std::filesystem::path& file, int32_t NumeroMassimo,
                        MascheraTaratura& Maschera, int32_t& NumeriScheda, int32_t& Verticale,
                        int32_t& Direzione) {
    auto f = LettoreTesto::Apri(SenzaMaiuscole(file));
    // An empty file fails here, whereas CaricaFormaPannello reports true for it and changes
    // nothing.
    if (!f || f->FineFile()) return false;
    LettoreControllato l(*f);
    try {
        (void)l.Long("colonne del pannello");
        (void)l.Long("righe del pannello");
        for (int r = 0; r < 22; ++r)
            for (int c = 0; c < 22; ++c) {
                if (l.FineFile()) return true;
                (void)l.Long("numero");
                Maschera[r][c] = static_cast<int32_t>(l.Long("maschera"));
            }
        const auto numeri = static_cast<int32_t>(l.Long("numeri nella scheda"));
        NumeriScheda = numeri == 0 ? NumeroMassimo : numeri;
        const int64_t verticale = l.Long("orientamento");
        // The test comes before the store: an orientation of 2 leaves both Verticale and Direzione
        // as they were, although the masks and the count are already taken.
        if (verticale != 0 && verticale != 1) return true;
        Verticale = static_cast<int32_t>(verticale);
        const int64_t direzione = l.Long("direzione");
        if (direzione != 0 && direzione != 1) return true;
        Direzione = static_cast<int32_t>(direzione);
    } catch (const ErroreLettura&) {
    }
    return true;
}

} // namespace numelio
