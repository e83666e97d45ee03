// The grid frame over a small model of hand-written rows: the sorts of a heading click (per
// column or alternating, a "Media" row kept last), the exports in the order shown, a failing
// export reported with the old file kept, and the commands enabled only when they can run.

#include "common/FileTesto.h"
#include "common/Messaggi.h"
#include "shell/ui/CorniceGriglia.h"
#include "support/CartellaTemporanea.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace numelio;

namespace {

// Four years and their mean, which must stay the last row.
class ModelloAnni : public ModelloTabella {
public:
    struct Riga {
        QString anno, usciti, frequenza;
    };
    // The values are texts with leading spaces and decimal commas, so a plain text sort would go
    // wrong: " 12" comes before " 3" as text. The years 2021 and 2022 share the value 7 to show
    // what happens to equal rows, and so does the mean, which must not be sorted among them.
    std::vector<Riga> righe = {{"2019", " 3", "4,00"},
                               {"2020", " 12", "1,00"},
                               {"2021", " 7", "1,71"},
                               {"2022", " 7", "10,50"},
                               {"Media", " 7", "4,30"}};

    // The rows are taken by value, so passing the model's own righe is fine: the copy exists
    // before the old vector is replaced. Ricarica must come after the assignment, since it makes
    // the grid read the new rows.
    void Cambia(std::vector<Riga> nuove) {
        righe = std::move(nuove);
        Ricarica();
    }

protected:
    int Righe() const override { return static_cast<int>(righe.size()); }
    int Colonne() const override { return 3; }
    QString Testo(int r, int c) const override {
        const Riga& x = righe[static_cast<size_t>(r)];
        return c == 0 ? x.anno : c == 1 ? x.usciti : x.frequenza;
    }
    QString Intestazione(int c) const override {
        return QStringList{"Anno", "Usciti", "Frequenza"}[c];
    }
    // A row for which this is true stays below the others in both sort directions.
    bool FissaInFondo(int r) const override {
        return righe[static_cast<size_t>(r)].anno == "Media";
    }
};

// Reads through the model that the frame shows, so the result has the order on screen and not the
// order of righe.
QStringList Colonna(const CorniceGriglia& g, int c) {
    QStringList t;
    for (int r = 0; r < g.Modello()->rowCount(); ++r)
        t << g.Modello()->index(r, c).data().toString();
    return t;
}

// Sends a real mouse click to the middle of the heading, so the header's own signal path is tested
// too. The sections must already have their place and size, hence the window is shown first; the
// tests that call ClicIntestazione directly need no visible window.
void ClicSuIntestazione(CorniceGriglia& g, int c) {
    QHeaderView* h = g.Vista()->horizontalHeader();
    const QPoint p(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
}

ProfiloTesto ProfiloDiProva() {
    ProfiloTesto p;
    p.testa = {"Prova"};
    // Each pair is a column of the model and its width in characters. Column 1 is left out, and
    // "Frequenza" is cut to the six characters "Freque" in the exported heading.
    p.riga = CampiContigui({{0, 6}, {2, 6}});
    return p;
}

} // namespace

// Each test builds its own model and frame, because the sort directions live in the frame and
// would otherwise carry over from one test to the next.
class TestCorniceGriglia : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::setApplicationName("numelio-test-griglia"); }

    // Each column has its own direction: the first click sorts from the largest down, the next
    // from the smallest up; equal values keep the order they had.
    void PerColumnDirections() {
        ModelloAnni m;
        CorniceGriglia g(&m, {});
        g.ImpostaOrdinamento(OrdinamentoGriglia::PerColonna);
        g.resize(500, 300);
        g.show();
        // The click positions come from the header's layout, which is settled only once the window
        // is on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        const struct {
            int colonna;
            QStringList anni;
        } passi[] = {
            {1, {"2020", "2021", "2022", "2019", "Media"}},
            {1, {"2019", "2021", "2022", "2020", "Media"}},
            {2, {"2022", "2019", "2021", "2020", "Media"}}, // "10,50" is 10.5, not 1.05
            {1, {"2020", "2022", "2021", "2019", "Media"}}, // column 1 goes on with descending
            {2, {"2020", "2021", "2019", "2022", "Media"}},
        };
        for (const auto& p : passi) {
            ClicSuIntestazione(g, p.colonna);
            QCOMPARE(Colonna(g, 0), p.anni);
        }
        // A refresh shows the natural order; the directions stay.
        m.Cambia(m.righe);
        QCOMPARE(Colonna(g, 0), (QStringList{"2019", "2020", "2021", "2022", "Media"}));
        // Column 1 was last sorted descending, so this click goes ascending even though the
        // refresh has put the rows back.
        ClicSuIntestazione(g, 1);
        QCOMPARE(Colonna(g, 0), (QStringList{"2019", "2021", "2022", "2020", "Media"}));
    }

    void AlternatingDirectionAndNoSort() {
        ModelloAnni m;
        CorniceGriglia g(&m, {});
        g.ImpostaOrdinamento(OrdinamentoGriglia::Alternato);
        // In this mode a single direction is shared by the columns: descending now, ascending at
        // the next click, descending again at the third.
        g.ClicIntestazione(1);
        QCOMPARE(Colonna(g, 1).first(), QString(" 12"));
        g.ClicIntestazione(2); // ascending, whatever the column
        QCOMPARE(Colonna(g, 0), (QStringList{"2020", "2021", "2019", "2022", "Media"}));
        g.ClicIntestazione(2);
        QCOMPARE(Colonna(g, 0).first(), QString("2022"));

        // Without a call to ImpostaOrdinamento a heading click leaves the rows where they are.
        ModelloAnni fisso;
        CorniceGriglia h(&fisso, {});
        h.ClicIntestazione(1);
        QCOMPARE(Colonna(h, 0), (QStringList{"2019", "2020", "2021", "2022", "Media"}));
    }

    // The current cell stays on its row when the rows move.
    void CurrentCellFollowsItsRow() {
        ModelloAnni m;
        CorniceGriglia g(&m, {});
        g.ImpostaOrdinamento(OrdinamentoGriglia::PerColonna);
        g.Vista()->setCurrentIndex(m.index(1, 0)); // 2020
        g.ClicIntestazione(2);
        QCOMPARE(g.Vista()->currentIndex().data().toString(), QString("2020"));
        // Sorted by Frequenza from the largest, the order is 2022, 2019, 2021, 2020, so the row
        // that was at 1 is now at 3.
        QCOMPARE(g.Vista()->currentIndex().row(), 3);
    }

    void ExportsFollowTheOrderShown() {
        test::CartellaTemporanea tmp;
        MessaggiSilenziosi messaggi;
        ModelloAnni m;
        // The message sink is handed in so that the test can count the messages; a successful
        // export must show none.
        CorniceGriglia g(&m, {nullptr, nullptr, &messaggi});
        g.ImpostaOrdinamento(OrdinamentoGriglia::PerColonna);
        g.ImpostaEsportazioneTesto(ProfiloDiProva());
        g.ImpostaEsportazioneExcel({});
        g.ClicIntestazione(2);
        const QString txt = QString::fromStdString((tmp / "anni.txt").string());
        QVERIFY(g.EsportaTesto(txt));
        // The whole file is compared: title, headings, then the rows in the order of the click
        // above. Fields are padded with spaces to their width and lines end in CR LF, the last one
        // included.
        QCOMPARE(tmp.Leggi("anni.txt"), std::string("Prova\r\n"
                                                    "Anno  Freque\r\n"
                                                    "2022  10,50 \r\n"
                                                    "2019  4,00  \r\n"
                                                    "2021  1,71  \r\n"
                                                    "2020  1,00  \r\n"
                                                    "Media 4,30  \r\n"));
        const QString xlsx = QString::fromStdString((tmp / "anni.xlsx").string());
        QVERIFY(g.EsportaExcel(xlsx));
        // An .xlsx file is a zip container, and such a file begins with the letters PK.
        QCOMPARE(tmp.Leggi("anni.xlsx").substr(0, 2), std::string("PK"));
        QCOMPARE(messaggi.mostrati, 0);
    }

    void FailingExportIsReportedAndKeepsTheOldFile() {
        test::CartellaTemporanea tmp;
        MessaggiSilenziosi messaggi;
        ModelloAnni m;
        CorniceGriglia g(&m, {nullptr, nullptr, &messaggi});
        g.ImpostaEsportazioneTesto(ProfiloDiProva());
        g.ImpostaEsportazioneExcel({});
        for (const char* nome : {"anni.txt", "anni.xlsx"}) {
            tmp.Scrivi(nome, "il file di prima");
            const QString percorso = QString::fromStdString((tmp / nome).string());
            // The simulated failure is armed after the old file has been written and switched off
            // before it is read back. Left on, it would also hit the preparation of the next
            // round.
            SimulaDiscoPienoDopo(8);
            const bool scritto = QString(nome).endsWith(".txt") ? g.EsportaTesto(percorso)
                                                                : g.EsportaExcel(percorso);
            SimulaDiscoPienoDopo(-1);
            QVERIFY(!scritto);
            // The old content must survive a write that breaks off, so the export may not truncate
            // the target before the new content is complete.
            QCOMPARE(tmp.Leggi(nome), std::string("il file di prima"));
            QCOMPARE(messaggi.ultimoModo, 113);
            QCOMPARE(messaggi.ultimeRighe[0], std::string("Il file non può essere scritto:"));
            QCOMPARE(messaggi.ultimeRighe[1], percorso.toStdString());
        }
        // One message for each of the two formats, so a failure is neither silent nor reported
        // twice.
        QCOMPARE(messaggi.mostrati, 2);
    }

    // Commands are enabled only once the window has given what they need; the printout hands
    // the hook the rows as shown.
    void CommandsAndThePrintHook() {
        ModelloAnni m;
        CorniceGriglia g(&m, {});
        g.ImpostaOrdinamento(OrdinamentoGriglia::PerColonna);
        // The buttons are made before the frame has any export or print hook. They must therefore
        // follow the later calls, and not just take their state at creation.
        QPushButton* excel = g.Pulsante(ComandoGriglia::Excel, &g);
        QPushButton* testo = g.Pulsante(ComandoGriglia::Testo, &g);
        QPushButton* stampa = g.Pulsante(ComandoGriglia::Stampa, &g);
        QCOMPARE(stampa->objectName(), QString("ComandiF3"));
        QCOMPARE(stampa->toolTip(), QString("Anteprima di Stampa"));
        QVERIFY(!excel->isEnabled() && !testo->isEnabled() && !stampa->isEnabled());
        g.ImpostaEsportazioneExcel({});
        QVERIFY(excel->isEnabled() && !testo->isEnabled());

        TabellaTesti ricevuta;
        QWidget* proprietario = nullptr;
        g.ImpostaStampa([&](const TabellaTesti& t, QWidget* w) {
            ricevuta = t;
            proprietario = w;
        });
        QVERIFY(stampa->isEnabled());
        g.ClicIntestazione(1);
        stampa->click();
        // The hook receives the top-level window as the parent for what it opens.
        QCOMPARE(proprietario, g.window());
        QCOMPARE(ricevuta.intestazioni, (std::vector<std::string>{"Anno", "Usciti", "Frequenza"}));
        QCOMPARE(ricevuta.righe.size(), size_t(5));
        // The sort by Usciti puts 2020 with its 12 first, which shows that the table is taken at
        // the click and not when the hook was set.
        QCOMPARE(ricevuta.righe.front()[0], std::string("2020"));
        QCOMPARE(ricevuta.righe.back()[0], std::string("Media"));
    }
};

QTEST_MAIN(TestCorniceGriglia)
#include "tst_CorniceGriglia.moc"
