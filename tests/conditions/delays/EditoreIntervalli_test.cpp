// The range editors' logic: a typed bound cleaned and held to the cap, the keys each row takes,
// the two checks of "OK" and the question about a recovery without a level, the activation
// settled at opening and closing, and a change reported only when something differs.

#include "common/StatoProgramma.h"
#include "conditions/delays/EditoreIntervalli.h"
#include "conditions/delays/ProfiloAmbo.h"
#include "conditions/delays/ProfiloRitardiVari.h"
#include "systems/FileSistema.h"

#include <gtest/gtest.h>
#include <memory>

namespace numelio {
namespace {

// Digita hands back the text to show in the box, while Limite reads the stored bound back in
// hundredths for both profiles, so a whole delay of 12 is 1200 and 12,34 is 1234.
TEST(EditoreIntervalli, ATypedBoundIsCleanedAndHeldToTheCap) {
    struct Caso {
        const ProfiloIntervalli& (*profilo)();
        int riga;
        const char* testo;
        const char* mostrato;
        int64_t centesimi;
    };
    // The cap itself is kept, but a value above it drops to one below the cap: 10000 stays 10000,
    // while 10001 becomes 9999. Leading zeros go, an empty text counts as 0, a dot is read as the
    // decimal comma and a third decimal is dropped, so 12.345 shows as 12,34.
    const Caso casi[] = {
        {ProfiloAmbo, 1, "12345", "9999", 999900},
        {ProfiloAmbo, 1, "10000", "10000", 1000000},
        {ProfiloAmbo, 1, "10001", "9999", 999900},
        {ProfiloAmbo, 0, "0012", "12", 1200},
        {ProfiloAmbo, 5, "", "0", 0},
        {ProfiloAmbo, 5, "000", "0", 0},
        {ProfiloAmbo, 15, "123456789", "9999", 999900}, // seven digits kept: 1234567
        {ProfiloRitardiVari, 1, "12.345", "12,34", 1234},
        {ProfiloRitardiVari, 1, "12,345", "12,34", 1234},
        {ProfiloRitardiVari, 4, ",5", "0,5", 50},
        {ProfiloRitardiVari, 5, "0,05", "0,05", 5},
        {ProfiloRitardiVari, 0, "150000", "99999", 9999900},
        {ProfiloRitardiVari, 2, "100000", "100000", 10000000},
        {ProfiloRitardiVari, 1, "100000,5", "100000,", 10000000}, // seven characters
        {ProfiloRitardiVari, 3, "0", "0", 0},
    };
    for (const Caso& c : casi) {
        StatoProgramma s;
        EditoreIntervalli e(s, c.profilo());
        const auto mostrato = e.Digita(c.riga, 4, c.testo);
        // ASSERT rather than EXPECT, because the next check dereferences the result, which is
        // empty when the text was refused.
        ASSERT_TRUE(mostrato) << c.testo;
        EXPECT_EQ(*mostrato, c.mostrato) << c.testo;
        EXPECT_EQ(e.Limite(c.riga, 4), c.centesimi) << c.testo;
    }
    // Two editors share one state here, each writing to the table of its own profile.
    StatoProgramma s;
    EditoreIntervalli ambo(s, ProfiloAmbo());
    ambo.Digita(3, 8, "250");
    // This table holds whole numbers, so 250 is stored as 250 although Limite would give it as
    // 25000.
    EXPECT_EQ(s.Condizioni.IntervalliAmbo[3][8], 250);
    EXPECT_EQ(ambo.Testo(3, 8), "250");
    EditoreIntervalli vari(s, ProfiloRitardiVari());
    vari.Digita(1, 7, "12,3");
    // These bounds are stored as Currency, whose raw unit is a ten-thousandth: 12,3 is 123000.
    EXPECT_EQ(s.Condizioni.IntervalliRitardiVari[1][7], Currency::DaGrezzo(123000));
    // Testo formats the stored value instead of echoing what was typed: a fraction gets two
    // decimals, 12,3 becoming 12,30, and a whole number such as 45 gets none.
    EXPECT_EQ(vari.Testo(1, 7), "12,30");
    vari.Digita(2, 1, "45");
    EXPECT_EQ(vari.Testo(2, 1), "45");
    EXPECT_EQ(vari.Testo(2, 2), "0");
    // A text that is no number stores nothing.
    EXPECT_FALSE(vari.Digita(2, 1, "4a"));
    // The refused text left the earlier bound of 45 in place.
    EXPECT_EQ(vari.Limite(2, 1), 4500);
}

// TastoAmmesso judges one key against the text already in the box, and TestoAmmesso judges a whole
// text. Neither changes a bound.
TEST(EditoreIntervalli, EachRowTakesTheKeysOfItsBounds) {
    StatoProgramma s;
    EditoreIntervalli ambo(s, ProfiloAmbo());
    EditoreIntervalli vari(s, ProfiloRitardiVari());
    struct Caso {
        const EditoreIntervalli* e;
        int riga;
        char tasto;
        const char* testo;
        bool preso;
    };
    // In the various delays rows 1, 4 and 5 take a comma, and just one, while rows 0, 2 and 3 take
    // whole numbers like the ambo rows. A dot is refused as a key even on row 1, although Digita
    // accepts it inside a text. Backspace has to pass, or a bound could not be corrected.
    const Caso tasti[] = {
        {&ambo, 0, '7', "", true},    {&ambo, 3, '\b', "12", true}, {&ambo, 3, ',', "12", false},
        {&ambo, 3, '.', "12", false}, {&ambo, 3, 'a', "", false},   {&ambo, 3, '-', "", false},
        {&vari, 0, ',', "1", false},  {&vari, 2, ',', "1", false},  {&vari, 3, ',', "1", false},
        {&vari, 1, ',', "1", true},   {&vari, 4, ',', "", true},    {&vari, 5, ',', "1,", false},
        {&vari, 1, '.', "1", false},  {&vari, 5, '9', "1,2", true},
    };
    for (const Caso& c : tasti)
        EXPECT_EQ(c.e->TastoAmmesso(c.riga, c.tasto, c.testo), c.preso)
            << c.riga << " '" << c.tasto << "' after \"" << c.testo << '"';
    // A paste passes the same filter.
    const Caso incollati[] = {
        {&ambo, 1, 0, "120", true}, {&ambo, 1, 0, "1,5", false},  {&ambo, 1, 0, "12a", false},
        {&vari, 1, 0, "1,5", true}, {&vari, 1, 0, "1,5,", false}, {&vari, 0, 0, "1,5", false},
        {&vari, 4, 0, " 2", false}, {&vari, 4, 0, "", true},
    };
    // One refused character turns down the whole text: "1,5," fails on its second comma. The key
    // field of these cases is 0 and is not read.
    for (const Caso& c : incollati)
        EXPECT_EQ(c.e->TestoAmmesso(c.riga, c.testo), c.preso) << c.riga << " \"" << c.testo << '"';
}

// A wrong range is caught in two places. ControllaIntervalli returns the row of a Min above a Max
// that is not 0, as with 5 and 3. A Max left at 0 under a Min of 5 gets past it, and Conferma
// reports that row in rigaMaxMinore and keeps the window open.
TEST(EditoreIntervalli, TheChecksOfOk) {
    struct Caso {
        const char* cosa;
        int riga, min, max; // the first allowed range (or the recovery range, with recupero)
        bool recupero;
        int livello;
        bool errore;   // "Errore:"
        int maxMinore; // the row of "Il valore Max. e Minore del valore Min:", -1 none
        bool domanda;  // the recovery question
    };
    const Caso casi[] = {
        {"Min 5 Max 3", 4, 5, 3, false, 0, true, -1, false},
        {"Min 5 Max 0", 6, 5, 0, false, 0, false, 6, false},
        {"Min 0 Max 5", 2, 0, 5, false, 0, false, -1, false},
        {"Min 5 Max 5", 2, 5, 5, false, 0, false, -1, false},
        {"recovery Min 5 Max 3", 9, 5, 3, true, 2, true, -1, false},
        {"recovery Min 5 Max 0", 9, 5, 0, true, 2, false, 9, false},
        {"recovery without a level", 15, 1, 9, true, 0, false, -1, true},
        {"recovery with a level", 15, 1, 9, true, 3, false, -1, false},
    };
    for (const Caso& c : casi) {
        StatoProgramma s;
        EditoreIntervalli e(s, ProfiloAmbo());
        // Columns 1 and 2 are the Min and Max of the first allowed range, 7 and 8 those of the
        // recovery range.
        const int k = c.recupero ? 7 : 1;
        e.Digita(c.riga, k, std::to_string(c.min));
        e.Digita(c.riga, k + 1, std::to_string(c.max));
        e.ScegliLivello(c.riga, c.livello);
        EXPECT_EQ(e.ControllaIntervalli().has_value(), c.errore) << c.cosa;
        // A row in error ends the case here, so Conferma is tried only with ranges that passed the
        // first check.
        if (c.errore) {
            EXPECT_EQ(*e.ControllaIntervalli(), c.riga) << c.cosa;
            continue;
        }
        // The callback records each row it is asked about, so the test also sees when no question
        // was put.
        std::vector<int> chieste;
        const auto esito = e.Conferma([&](int r) {
            chieste.push_back(r);
            return true; // "Sì": go back and give the level
        });
        EXPECT_EQ(esito.rigaMaxMinore, c.maxMinore) << c.cosa;
        EXPECT_EQ(chieste, c.domanda ? std::vector<int>{c.riga} : std::vector<int>{}) << c.cosa;
        EXPECT_EQ(esito.chiudi, c.maxMinore < 0 && !c.domanda) << c.cosa;
    }
    // The number appears in the message exactly as passed, with no 1 added for a row counted from
    // 0.
    EXPECT_EQ(TestoMaxMinore(7), "Nella colonna N° 7\nIl valore Min. e superiore a quello Max.\n"
                                 "Il valore Max deve essere superiore o uguale a quello Min.\n");
}

TEST(EditoreIntervalli, EveryRecoveryWithoutALevelIsAskedAndNoCloses) {
    StatoProgramma s;
    EditoreIntervalli e(s, ProfiloRitardiVari());
    // Both rows take decimals, which the Max of 2,5 needs.
    for (int r : {1, 4}) {
        e.Digita(r, 7, "1");
        e.Digita(r, 8, "2,5");
    }
    // A level on a row without a recovery range goes.
    e.ScegliLivello(2, 7);
    std::vector<int> chieste;
    // Row 1 is answered "No" and row 4 "Sì", so a first "No" must not end the questions.
    auto esito = e.Conferma([&](int r) {
        chieste.push_back(r);
        return r == 4;
    });
    EXPECT_EQ(chieste, (std::vector<int>{1, 4}));
    // A single "Sì" keeps the window open, whatever the other rows were answered.
    EXPECT_FALSE(esito.chiudi);
    // The stray level is cleared even though this "OK" did not close the window.
    EXPECT_EQ(s.Condizioni.LivelliRitardiVari[2], 0);
    // "No" keeps the range at level 0.
    esito = e.Conferma([](int) { return false; });
    EXPECT_TRUE(esito.chiudi);
    EXPECT_TRUE(esito.cambiata);
    EXPECT_EQ(s.Condizioni.LivelliRitardiVari[4], 0);
    // 2,5 in ten-thousandths is 25000.
    EXPECT_EQ(s.Condizioni.IntervalliRitardiVari[4][8], Currency::DaGrezzo(25000));
    EXPECT_EQ(s.Condizioni.AttivazioneCondiz[78], 1);
}

TEST(EditoreIntervalli, OpeningAndClosingSettleTheActivation) {
    auto niente = [](int) { return false; };
    {
        // Empty and out of force: opens in force, "OK" and "Annulla" leave it out.
        StatoProgramma s;
        // Building the editor already writes to the state: with no range set, it switches the
        // condition on.
        EditoreIntervalli e(s, ProfiloAmbo());
        EXPECT_TRUE(e.Attivazione());
        const auto esito = e.Conferma(niente);
        EXPECT_TRUE(esito.chiudi);
        // The switch made at opening is not a change of the user's: the activation was 0 before
        // and is 0 again.
        EXPECT_FALSE(esito.cambiata);
        EXPECT_EQ(s.Condizioni.AttivazioneCondiz[142], 0);
        EditoreIntervalli f(s, ProfiloAmbo());
        // The flag is 1 before any method is called, so Annulla has something to undo.
        EXPECT_EQ(s.Condizioni.AttivazioneCondiz[142], 1);
        EXPECT_FALSE(f.Annulla());
        EXPECT_EQ(s.Condizioni.AttivazioneCondiz[142], 0);
    }
    {
        // A condition out of force with a range stays out; "Annulla" puts every table back.
        StatoProgramma s;
        // The range is written before the editor is built, because the constructor looks at the
        // tables to settle the activation and keeps the copy that Annulla restores.
        s.Condizioni.IntervalliRitardiVari[3][2] = Currency::DaIntero(40);
        s.Condizioni.LivelliRitardiVari[3] = 5;
        EditoreIntervalli e(s, ProfiloRitardiVari());
        EXPECT_FALSE(e.Attivazione());
        e.Digita(3, 2, "90");
        e.ScegliLivello(3, 9);
        e.ImpostaAttivazione(true);
        e.Azzera();
        EXPECT_EQ(s.Condizioni.IntervalliRitardiVari[3][2], Currency());
        // False means that no run took place. The tables still go back to what the opening found,
        // not to the state before Azzera: 40, level 5 and activation 0.
        EXPECT_FALSE(e.Annulla());
        EXPECT_EQ(s.Condizioni.IntervalliRitardiVari[3][2], Currency::DaIntero(40));
        EXPECT_EQ(s.Condizioni.LivelliRitardiVari[3], 5);
        EXPECT_EQ(s.Condizioni.AttivazioneCondiz[78], 0);
    }
}

// "OK" reports a change only when the ranges, the levels or the activation differ from what
// the window found.
TEST(EditoreIntervalli, OkReportsAChangeOnlyWhenSomethingDiffers) {
    struct Caso {
        const char* cosa;
        std::function<void(EditoreIntervalli&)> modifica;
        bool cambiata;
    };
    // The outcome rests on comparing values, not on whether a method was called: 31 followed by 30
    // equals the 30 found at opening and reports nothing.
    const Caso casi[] = {
        {"nothing", [](EditoreIntervalli&) {}, false},
        {"the same bound typed again", [](EditoreIntervalli& e) { e.Digita(1, 2, "30"); }, false},
        {"a bound changed and put back",
         [](EditoreIntervalli& e) {
             e.Digita(1, 2, "31");
             e.Digita(1, 2, "30");
         },
         false},
        {"a bound", [](EditoreIntervalli& e) { e.Digita(1, 2, "31"); }, true},
        {"a level", [](EditoreIntervalli& e) { e.ScegliLivello(0, 4); }, true},
        {"the activation", [](EditoreIntervalli& e) { e.ImpostaAttivazione(false); }, true},
        {"cleared", [](EditoreIntervalli& e) { e.Azzera(); }, true},
    };
    for (const Caso& c : casi) {
        StatoProgramma s;
        // The recovery range of 100 to 200 comes with a level, so Conferma has no question to ask
        // and every case can close. The activation starts at 1, which makes switching it off a
        // real difference.
        s.Condizioni.IntervalliAmbo[1][2] = 30;
        s.Condizioni.IntervalliAmbo[0][7] = 100;
        s.Condizioni.IntervalliAmbo[0][8] = 200;
        s.Condizioni.LivelliRitardoAmbo[0] = 2;
        s.Condizioni.AttivazioneCondiz[142] = 1;
        EditoreIntervalli e(s, ProfiloAmbo());
        c.modifica(e);
        const auto esito = e.Conferma([](int) { return false; });
        EXPECT_TRUE(esito.chiudi) << c.cosa;
        EXPECT_EQ(esito.cambiata, c.cambiata) << c.cosa;
    }
}

// The calls follow the order of a live run: Applica tells whether there is something new to run,
// PrimaDelCalcolo settles the activation for the calculation and DopoIlCalcolo puts back the one
// shown in the window.
TEST(EditoreIntervalli, ALiveRunLeavesAnEmptyConditionOut) {
    StatoProgramma s;
    s.OpzioneImmediato = 1;
    EditoreIntervalli e(s, ProfiloAmbo());
    EXPECT_TRUE(e.SviluppoImmediato());
    e.ScegliLivello(2, 1);
    EXPECT_TRUE(e.Applica());
    // Nothing was touched since the first call, so there is nothing new to apply.
    EXPECT_FALSE(e.Applica());
    e.PrimaDelCalcolo();
    // A level alone does not make the condition take part; it needs a bound.
    EXPECT_EQ(s.Condizioni.AttivazioneCondiz[142], 0);
    e.DopoIlCalcolo(true);
    EXPECT_EQ(s.Condizioni.AttivazioneCondiz[142], 1);
    e.Digita(0, 8, "50"); // a Max: the condition takes part
    e.PrimaDelCalcolo();
    EXPECT_EQ(s.Condizioni.AttivazioneCondiz[142], 1);
    EXPECT_TRUE(e.Annulla()); // a run took place: the columns go
}

// The bounds of the various delays carry two decimals and the settings file holds hundredths:
// every bound typed comes back from a save and a load as it was.
TEST(EditoreIntervalli, VariousDelaysBoundsSurviveASaveAndALoad) {
    auto s = std::make_unique<StatoProgramma>();
    EditoreIntervalli e(*s, ProfiloRitardiVari());
    const char* testi[] = {"12,34", "0,5", ",05", "99999", "100000", "7", "12.345", "3,1"};
    std::vector<std::string> mostrati;
    // The shift by r moves the list one place on each row, so every row gets all eight texts and a
    // column meets different ones: column 1 gets "0,5" on row 0 and ",05" on row 1.
    for (int r = 0; r < 6; ++r)
        for (int k = 1; k <= 8; ++k)
            e.Digita(r, k, testi[(r + k) % 8]);
    // The expected texts are read back after typing, since Digita may clean what it was given:
    // "12.345" on row 1 is already 12,34 before the save.
    for (int r = 0; r < 6; ++r)
        for (int k = 1; k <= 8; ++k)
            mostrati.push_back(e.Testo(r, k));
    ScrittoreTesto w;
    ASSERT_TRUE(ScriviFileSistema(w, *PrendiDatiSistema(*s), s->NumeroMassimo, true));
    auto d = std::make_unique<DatiSistema>();
    LettoreTesto l(w.Prendi());
    // A load that stops early would leave bounds at their defaults, so the comparison goes on only
    // after a complete one.
    ASSERT_EQ(LeggiFileSistema(l, 49, false, *d), FaseLettura::Completo);
    // The stored values are compared as well as the texts, so a loss that the formatting might
    // hide still shows.
    EXPECT_EQ(d->Condizioni.IntervalliRitardiVari, s->Condizioni.IntervalliRitardiVari);
    auto letto = std::make_unique<StatoProgramma>();
    // Only the bounds are copied, because Testo needs neither the levels nor the activation.
    letto->Condizioni.IntervalliRitardiVari = d->Condizioni.IntervalliRitardiVari;
    EditoreIntervalli f(*letto, ProfiloRitardiVari());
    // The index walks the 48 texts in the order they were collected, rows outside and columns
    // inside; both loops must keep the same nesting.
    size_t i = 0;
    for (int r = 0; r < 6; ++r)
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(f.Testo(r, k), mostrati[i++]) << r << ", " << k;
}

} // namespace
} // namespace numelio
