// The choice of pages to print: the five reasons a choice is refused, the list's texts, and the
// chosen pages printed in ascending order as one job.

#include "print/EasyPrint.h"
#include "print/SceltaPagine.h"
#include "support/StampanteFinta.h"

#include <gtest/gtest.h>

using namespace numelio;

namespace {

// The rows also fix the order of the checks: 5-3 of 4 pages gets the text about DA and A although
// 5 is past the last page too, and 5-6 is refused for DA before A. An empty text means accepted.
TEST(SceltaPagine, RefusedChoices) {
    const struct {
        const char* da;
        const char* a;
        int32_t pagine;
        const char* messaggio;
    } casi[] = {
        {"", "", 4, "Pagina DA non valida"},
        {"0", "3", 4, "Pagina DA non valida"},
        {"5", "3", 4, "Pagina DA non può essere maggiore di Pagina A"},
        {"5", "6", 4, "Pagina DA non valida le pagine totali sono 4"},
        {"2", "6", 4, "Pagina A non valida  le pagine totali sono 4"},
        {"2", "2", 4, ""},
        {"1", "4", 4, ""},
        {"3x", "4", 4, ""},
    };
    for (auto c : casi)
        EXPECT_EQ(VerificaRange(ValoreCifre(c.da), ValoreCifre(c.a), c.pagine), c.messaggio)
            << c.da << "-" << c.a;
    // The list is judged by the number of pages chosen, so zero is refused.
    EXPECT_EQ(VerificaLista(0), "Nessun numero di pagina è stato selezionato");
    EXPECT_EQ(VerificaLista(2), "");
}

TEST(SceltaPagine, Texts) {
    // The number is padded on the left, and one of eight digits is still shown whole.
    EXPECT_EQ(VocePagina(3), "Pagina       3");
    EXPECT_EQ(VocePagina(12345678), "Pagina 12345678");
    EXPECT_EQ(TestoSelezionate(0), "Pagine selezionate 0");
}

TEST(SceltaPagine, ChosenPagesPrintInOrderAsOneJob) {
    test::StampanteFinta stampante;
    MetrichePasso metriche;
    test::MessaggiFinti messaggi;
    // Mostra runs the test's own action in place of a window. The action must be set before
    // EndDoc, because calling an empty std::function throws.
    struct Finestra : AnteprimaModale {
        std::function<void(EasyPrint&)> azione;
        void Mostra(EasyPrint& e) override { azione(e); }
    } finestra;
    EasyPrint ep(ServiziStampa{stampante, metriche, messaggi}, &finestra);
    ep.Anteprima(true);
    // Page 1 is there from the start, so NewPage comes before pages 2 to 4.
    for (int p = 1; p <= 4; ++p) {
        if (p > 1) ep.NewPage();
        ep.PrintLeft(10, 10, std::to_string(p));
    }
    finestra.azione = [&](EasyPrint& e) {
        std::vector<bool> scelte(4, false);
        for (int p : {3, 1, 4})
            scelte[static_cast<size_t>(p - 1)] = true;
        // Marked as 3, 1, 4, the flags read true, false, true, true, which gives the job "134".
        StampaPagine(e, PagineLista(scelte), 0, 0);
        StampaPagine(e, PagineRange(2, 2), 0, 0);
    };
    ep.EndDoc();
    ASSERT_EQ(stampante.lavori.size(), 2u);
    std::string ordine;
    for (const auto& p : stampante.lavori[0])
        ordine += p.testi.at(0).testo;
    EXPECT_EQ(ordine, "134");
    ASSERT_EQ(stampante.lavori[1].size(), 1u);
    EXPECT_EQ(stampante.lavori[1][0].testi.at(0).testo, "2");
}

} // namespace
