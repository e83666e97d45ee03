// The printers by name and the print prompts.

#include "print/SceltaStampante.h"
#include "support/StampanteFinta.h"

#include <deque>
#include <gtest/gtest.h>

using namespace numelio;
using test::StampanteFinta;

namespace {

// Records the prompts it is shown and gives back the queued answers in order. With the queue empty
// it answers 1, the go-ahead, so a test queues an answer just for a refusal.
struct Domande : Messaggi {
    std::deque<int> risposte;
    std::vector<std::string> titoli;
    std::vector<RigheAvviso> righe;
    std::vector<int> modi;
    int Avviso(int modo, const std::string& titolo, const RigheAvviso& r) override {
        modi.push_back(modo);
        titoli.push_back(titolo);
        righe.push_back(r);
        if (risposte.empty()) return 1;
        const int x = risposte.front();
        risposte.pop_front();
        return x;
    }
};

// Three printers with the first one current. The last, Terza, is the one that an unknown name ends
// on.
StampanteFinta Tre() {
    StampanteFinta s;
    s.nomi = {"Prima", "Seconda", "Terza"};
    s.fatti.nome = "Prima";
    return s;
}

// A name that matches no printer selects the last of the list instead of keeping the current one.
// The match minds capitals: "seconda" ends on Terza.
TEST(SceltaStampante, SelectsByExactName) {
    const std::pair<const char*, const char*> casi[] = {
        {"Seconda", "Seconda"}, {"Nessuna", "Terza"}, {"", "Terza"}, {"seconda", "Terza"}};
    for (const auto& [nome, corrente] : casi) {
        // A fresh set for each name, so that an earlier selection cannot pass for this one.
        StampanteFinta s = Tre();
        SelezionaStampante(s, nome);
        EXPECT_EQ(s.DeviceName(), corrente) << nome;
    }
}

TEST(SceltaStampante, PropertiesAreShownForTheNamedPrinter) {
    StampanteFinta s = Tre();
    // A name of blanks opens no dialog.
    ProprietaStampante(s, "   ");
    EXPECT_EQ(s.dialoghi, 0);
    ProprietaStampante(s, "Seconda");
    EXPECT_EQ(s.dialoghi, 1);
    // The printer whose settings were chosen is the one that prints.
    EXPECT_EQ(s.DeviceName(), "Seconda");
}

// Types 0 and 1 ask once, even though the second and third names differ from the first.
TEST(SceltaStampante, OnePromptBelowThePaperCoupon) {
    for (int tipo : {0, 1}) {
        StampanteFinta s = Tre();
        Domande d;
        EXPECT_EQ(AvvisoStampa(d, s, {"Prima", "Altra", "Altra"}, tipo), 1);
        ASSERT_EQ(d.titoli.size(), 1u);
        EXPECT_EQ(d.modi[0], 105);
        EXPECT_EQ(d.titoli[0], "Stampante in corso... Prima");
        EXPECT_EQ(d.righe[0][3], "Premere 'Sì' Per Procedere con la Stampa.:");
    }
}

// With the three names equal, the first prompt asks for the paper sheet and the second for the
// slips, and the printer stays the same.
TEST(SceltaStampante, PaperCouponOnTheSamePrinterAsksAThenC) {
    StampanteFinta s = Tre();
    Domande d;
    EXPECT_EQ(AvvisoStampa(d, s, {"Prima", "Prima", "Prima"}, 2), 1);
    ASSERT_EQ(d.titoli.size(), 2u);
    EXPECT_EQ(d.righe[0][0], "Inserire foglio carta 5 Cn. più lungo di una schedina.");
    EXPECT_EQ(d.righe[0][2], "La stampa della cedolina su carta ");
    EXPECT_EQ(d.righe[1][0], "Accettarsi che le schedine siano inserite");
    EXPECT_EQ(s.DeviceName(), "Prima");
}

// The two empty names match no printer, so Terza, the last of the list, stands in the prompts and
// is left selected.
TEST(SceltaStampante, PaperCouponOnOtherPrintersAsksBThenD) {
    StampanteFinta s = Tre();
    Domande d;
    EXPECT_EQ(AvvisoStampa(d, s, {"Prima", "", ""}, 2), 1);
    ASSERT_EQ(d.titoli.size(), 2u);
    EXPECT_EQ(d.titoli[0], "Stampa Schedine...");
    EXPECT_EQ(d.righe[0][2], "Stampante Schedine Selezionata    Prima");
    EXPECT_EQ(d.righe[0][3], "Stampante Cedolina Selezionata    Terza");
    EXPECT_EQ(d.righe[1][2], "Stampante Schedine Selezionata    Terza");
    EXPECT_EQ(s.DeviceName(), "Terza");
}

TEST(SceltaStampante, ARefusalEndsThePrompts) {
    StampanteFinta s = Tre();
    Domande d;
    // One refusal is queued. If a second prompt followed, it would be answered 1 and the result
    // would no longer be 2.
    d.risposte = {2};
    EXPECT_EQ(AvvisoStampa(d, s, {"Prima", "Prima", "Prima"}, 2), 2);
    EXPECT_EQ(d.titoli.size(), 1u);
}

} // namespace
