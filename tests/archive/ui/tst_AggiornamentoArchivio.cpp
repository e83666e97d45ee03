// The archive editor, the Internet update against a small HTTP server on 127.0.0.1 that serves a
// folder laid out as the update server, and the program update check. With
// NUMELIO_SCREENSHOTS set to a folder, the windows are also saved there as pictures.

#include "AiutoFinestre.h"
#include "archive/FileArchivio.h"
#include "archive/Ritardi.h"
#include "archive/ui/Collegamento.h"
#include "archive/ui/CollegamentoAgg.h"
#include "archive/ui/ColonneUscite.h"
#include "archive/ui/Ricerca.h"
#include "shell/ui/EsecutoreLavori.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <map>

using namespace numelio;

namespace {

using test::Foto;
using test::Spedito;

// Closes the search window whenever one is shown modally, as a player pressing "Annulla".
struct ChiudiRicerca {
    QTimer t;
    int chiuse = 0;
    ChiudiRicerca() {
        QObject::connect(&t, &QTimer::timeout, [this] {
            if (auto* r = qobject_cast<Ricerca*>(QApplication::activeModalWidget())) {
                r->reject();
                ++chiuse;
            }
        });
        t.start(20);
    }
};

// A tiny HTTP/1.0 server: files of a folder, or a fixed answer for a path.
class ServerProva : public QObject {
public:
    struct Risposta {
        Risposta(int s = 200, QByteArray c = {}, int l = -1, QByteArray d = {}, int ms = 0,
                 bool senza = false)
            : stato(s), corpo(std::move(c)), lunghezzaDichiarata(l), dove(std::move(d)),
              msPerByte(ms), senzaLunghezza(senza) {}
        int stato;
        QByteArray corpo;
        int lunghezzaDichiarata; // a Content-Length larger than the body: a cut download
        QByteArray dove;         // a Location header (a redirect)
        int msPerByte;           // the body a byte at a time, this slow
        bool senzaLunghezza;     // no Content-Length: the body ends with the connection
    };
    explicit ServerProva(QString cartella) : cartella_(std::move(cartella)) {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] { Rispondi(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    std::string Indirizzo() const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort());
    }
    std::map<QString, Risposta> fisse;
    int richieste = 0;

private:
    void Rispondi(QTcpSocket* s) {
        const QByteArray richiesta = s->readAll();
        if (!richiesta.contains("\r\n\r\n")) return;
        ++richieste;
        const QString percorso = QString::fromLatin1(richiesta.split(' ').value(1));
        Risposta r;
        if (auto it = fisse.find(percorso); it != fisse.end()) {
            r = it->second;
        } else {
            QFile f(cartella_ + percorso);
            if (!percorso.contains("..") && f.open(QIODevice::ReadOnly))
                r.corpo = f.readAll();
            else
                r = {404, "<html><body>Not found</body></html>"};
        }
        const int lunghezza =
            r.lunghezzaDichiarata >= 0 ? r.lunghezzaDichiarata : int(r.corpo.size());
        QByteArray testa = "HTTP/1.0 " + QByteArray::number(r.stato) + " X\r\n";
        if (!r.senzaLunghezza) testa += "Content-Length: " + QByteArray::number(lunghezza) + "\r\n";
        if (!r.dove.isEmpty()) testa += "Location: " + r.dove + "\r\n";
        s->write(testa + "Connection: close\r\n\r\n");
        if (r.msPerByte == 0) {
            s->write(r.corpo);
            s->flush();
            s->disconnectFromHost();
            return;
        }
        // A byte at a time: the transfer never goes quiet, it only never ends.
        auto* goccia = new QTimer(s);
        auto resto = std::make_shared<QByteArray>(r.corpo);
        connect(goccia, &QTimer::timeout, s, [s, resto] {
            if (resto->isEmpty()) {
                s->disconnectFromHost();
                return;
            }
            s->write(resto->left(1));
            resto->remove(0, 1);
        });
        goccia->start(r.msPerByte);
    }
    QString cartella_;
    QTcpServer server_;
};

} // namespace

class AggiornamentoArchivio : public QObject {
    Q_OBJECT
    std::unique_ptr<test::CartellaArchivio> c;
    std::unique_ptr<StatoProgramma> stato;
    MessaggiSilenziosi messaggi{1};
    EsecutoreLavori lavori{messaggi};
    ContestoArchivio Contesto() { return {*stato, c->cartella, messaggi}; }
    const QString cartellaServer = QStringLiteral(NUMELIO_TEST_FIXTURES "/archive/server");

    // A fresh German install: the shipped archive in every place.
    void Germania() {
        c = std::make_unique<test::CartellaArchivio>();
        stato = std::make_unique<StatoProgramma>();
        stato->NumeroMassimo = 49;
        stato->IdArchivio = "numelio";
        stato->FileArchivioPaese = "germania.cna";
        stato->EstrazioniBase = "4780";
        for (const char* f : {"archivii/germania.cna", "vosk/archivio.cna", "vosk/archivio2.cna"})
            c->Scrivi(f, Spedito("germania.cna"));
        messaggi = MessaggiSilenziosi(1);
    }

    // One press of "Scarica:" and the window closed; the state of the window before closing.
    struct Giro {
        int esito;
        QString stato, informazioni, versione, scartate;
    };
    Giro Aggiorna(ServerProva& server, const char* foto = nullptr, int attesaMs = 3000) {
        stato->IndirizzoSito = server.Indirizzo();
        Collegamento w(Contesto(), lavori);
        w.Rete().ImpostaAttesa(attesaMs);
        if (!w.Pronto()) return {-1, {}, {}, {}, {}};
        w.show();
        w.Scarica();
        if (!AttendiFine(w)) return {-2, {}, {}, {}, {}};
        if (foto) Foto(w, foto);
        Giro g{w.EsitoArchivio(), w.Stato(), w.Informazioni(), w.StatoVersione(), w.Scartate()};
        ChiudiRicerca chiudi;
        w.close();
        return g;
    }
    template <class W> static bool AttendiFine(W& w, int ms = 20000) {
        QElapsedTimer t;
        t.start();
        while (w.InCorso() && t.elapsed() < ms)
            QTest::qWait(10);
        return !w.InCorso();
    }

private slots:
    void init() { Germania(); }

    void FreshInstallReachesTheNewestDrawThenNothingIsNew() {
        ServerProva server(cartellaServer);
        const std::string aggiornamenti =
            test::LeggiFile(NUMELIO_TEST_FIXTURES "/archive/server/archivi/numelio/archivio.txt");
        auto g = Aggiorna(server, "Collegamento");
        QCOMPARE(g.esito, 1);
        QCOMPARE(g.stato, QString("Archivio scaricato regolarmente.\n"));
        QCOMPARE(g.informazioni, QString("Nuove estrazioni fino al 2026, grazie!"));
        const std::string atteso = Spedito("germania.cna") + aggiornamenti;
        QVERIFY(c->Leggi("vosk/archivio.cna") == atteso);
        QVERIFY(c->Leggi("archivii/germania.cna") == atteso);
        QVERIFY(!c->Esiste("vosk/cambiasn.zuw"));
        QVERIFY(!c->Esiste("vosk/versione.zuw"));
        const std::string colonne = c->Leggi("zuv/archivio.cna");
        QCOMPARE(std::count(colonne.begin(), colonne.end(), '\n'), 5040);
        // The search window, left by "Annulla" after an archive change... kept the old draws in
        // play; the count was taken again all the same.
        QCOMPARE(stato->EstrazioniInGioco, 4780);

        g = Aggiorna(server);
        QCOMPARE(g.esito, 0);
        QCOMPARE(messaggi.ultimoTitolo, std::string("Aggiornamento non disponibile."));
        QCOMPARE(g.stato, QString("Archivio non scaricato.\n"));
        QVERIFY(c->Leggi("vosk/archivio.cna") == atteso);
    }

    void ServerFaultsChangeNothing() {
        ServerProva server(cartellaServer);
        const QString percorso = QStringLiteral("/archivi/numelio/archivio.txt");
        const QByteArray buono = QByteArray::fromStdString(
            test::LeggiFile(NUMELIO_TEST_FIXTURES "/archive/server/archivi/numelio/archivio.txt"));
        struct Caso {
            const char* nome;
            ServerProva::Risposta risposta;
            const char* titolo;
        } casi[] = {
            {"error page",
             {500, "<html><body>Errore</body></html>"},
             "Aggiornamento archivio fallito."},
            {"cut download",
             {200, buono.left(buono.size() / 2), int(buono.size())},
             "Aggiornamento archivio fallito."},
            {"not a draw",
             {200, buono.left(29 * 10 + 20) + "12-99-13-14-15-160001-01-2025\r\n"},
             "Aggiornamento non effettuato."},
        };
        for (const auto& caso : casi) {
            Germania();
            server.fisse[percorso] = caso.risposta;
            const int prima = server.richieste;
            const auto g = Aggiorna(server);
            QVERIFY2(g.esito == 0, caso.nome);
            QVERIFY2(messaggi.ultimoTitolo == caso.titolo, caso.nome);
            QVERIFY2(c->Leggi("vosk/archivio.cna") == Spedito("germania.cna"), caso.nome);
            QVERIFY2(c->Leggi("archivii/germania.cna") == Spedito("germania.cna"), caso.nome);
            QVERIFY2(!c->Esiste("zuv/archivio.cna"), caso.nome);
            if (caso.risposta.stato == 500)
                QCOMPARE(server.richieste - prima, 3); // version + 2 tries
        }
    }

    void LocalDrawTheServerDoesNotKnowIsAConflict() {
        ServerProva server(cartellaServer);
        c->Scrivi("vosk/archivio.cna",
                  Spedito("germania.cna") + "01-02-03-04-05-060001-01-2030\r\n");
        const auto g = Aggiorna(server);
        QCOMPARE(g.esito, 0);
        QCOMPARE(messaggi.ultimeRighe[1], std::string("L'archivio contiene estrazioni"));
    }

    void EmptyArchiveIsRefused() {
        c->Scrivi("vosk/archivio.cna", "");
        Collegamento w(Contesto(), lavori);
        QVERIFY(!w.Pronto());
        QCOMPARE(messaggi.ultimeRighe[1], std::string("Troppe colonne mancanti in Archivio"));
    }

    void ProgramUpdateCheck() {
        ServerProva server(cartellaServer);
        stato->IndirizzoSito = server.Indirizzo();
        {
            CollegamentoAgg w(Contesto());
            w.Rete().ImpostaAttesa(3000);
            w.show();
            QVERIFY(AttendiFine(w));
            Foto(w, "CollegamentoAgg");
            QVERIFY(!w.AggiornamentoDisponibile()); // the server publishes this very version
            QVERIFY(w.PaginaVisibile());
        }
        server.fisse["/archivi/numelio/versione.txt"] = {200, "99.0.0\r\n5040\r\n\r\n"};
        CollegamentoAgg w(Contesto());
        w.Rete().ImpostaAttesa(3000);
        w.Controlla();
        QVERIFY(AttendiFine(w));
        QVERIFY(w.AggiornamentoDisponibile());
        QVERIFY(w.Risultato().contains("Nuova Versione  N°=  99.0.0"));
        server.fisse["/archivi/numelio/versione.txt"] = {200, "0.0.9\r\n"};
        w.Controlla();
        QVERIFY(AttendiFine(w));
        QVERIFY(!w.AggiornamentoDisponibile()); // a lower version is no update
    }

    // A missing version file is said on its own line; the archive's outcome stays its own.
    void AMissingVersionFileIsToldApartFromTheArchive() {
        ServerProva server(cartellaServer);
        server.fisse["/archivi/numelio/versione.txt"] = {404, "<html>Not found</html>"};
        messaggi.mostrati = 0;
        const auto g = Aggiorna(server);
        QCOMPARE(g.esito, 1);
        QCOMPARE(g.stato, QString("Archivio scaricato regolarmente.\n"));
        QVERIFY2(g.versione.contains("Errore N°=  404"), qPrintable(g.versione));
        QCOMPARE(messaggi.mostrati, 0); // no error box for the archive's success
    }

    // The server is outside input: a body beyond 16 MB, a redirect to another server and a server
    // that sends a byte now and then are refused, and change nothing.
    void BoundedDownloadsChangeNothing() {
        ServerProva server(cartellaServer);
        ServerProva altro(cartellaServer);
        const QString percorso = QStringLiteral("/archivi/numelio/archivio.txt");
        const QByteArray riga = "01-02-03-04-05-062004-01-2100\r\n";
        QByteArray enorme;
        while (enorme.size() <= 16 * 1024 * 1024)
            enorme += riga;
        struct Caso {
            const char* nome;
            ServerProva::Risposta risposta;
            int attesaMs;
            const char* motivo;
        } casi[] = {
            {"a declared length beyond 16 MB", {200, riga, 17 * 1024 * 1024}, 3000, "supera 16 MB"},
            {"a body beyond 16 MB", {200, enorme, -1, {}, 0, true}, 10000, "supera 16 MB"},
            {"a redirect to another server",
             {302, {}, -1, QByteArray::fromStdString(altro.Indirizzo()) + "/archivi/numelio/archivio.txt"},
             3000, "altro indirizzo"},
            {"a byte at a time", {200, riga + riga + riga, -1, {}, 100}, 1500, "Tempo scaduto"},
        };
        for (const auto& caso : casi) {
            Germania();
            server.fisse[percorso] = caso.risposta;
            const int altrePrima = altro.richieste;
            QElapsedTimer t;
            t.start();
            const auto g = Aggiorna(server, nullptr, caso.attesaMs);
            QVERIFY2(g.esito == 0, caso.nome);
            // One time limit for the whole download, both tries.
            QVERIFY2(t.elapsed() < caso.attesaMs + 2500, caso.nome);
            QVERIFY2(messaggi.ultimoTitolo == "Aggiornamento archivio fallito.", caso.nome);
            QVERIFY2(QString::fromStdString(messaggi.ultimeRighe[0] + messaggi.ultimeRighe[3])
                         .contains(caso.motivo),
                     caso.nome);
            QVERIFY2(c->Leggi("vosk/archivio.cna") == Spedito("germania.cna"), caso.nome);
            QCOMPARE(altro.richieste, altrePrima);
        }
        // A redirect on the same host is followed.
        Germania();
        server.fisse[percorso] = {301, {}, -1, "/archivi/numelio/copia.txt"};
        server.fisse["/archivi/numelio/copia.txt"] = {
            200, QByteArray::fromStdString(test::LeggiFile(
                     NUMELIO_TEST_FIXTURES "/archive/server/archivi/numelio/archivio.txt"))};
        QCOMPARE(Aggiorna(server).esito, 1);
    }

    void AnnullaStopsTheDownloadAndChangesNothing() {
        ServerProva server(cartellaServer);
        server.fisse["/archivi/numelio/archivio.txt"] = {200, QByteArray(200, 'x'), -1, {}, 200};
        stato->IndirizzoSito = server.Indirizzo();
        Collegamento w(Contesto(), lavori);
        w.show();
        w.Scarica();
        QTest::qWait(300);
        QVERIFY(w.InCorso());
        w.close(); // refused while the download runs
        QVERIFY(w.isVisible());
        messaggi.mostrati = 0;
        w.Annulla();
        QVERIFY(!w.InCorso());
        QCOMPARE(w.EsitoArchivio(), 0);
        QCOMPARE(w.Stato(), QString("Archivio non scaricato.\n"));
        QCOMPARE(messaggi.mostrati, 0); // a cancel is no failure
        w.close();
        QVERIFY(!w.isVisible());
        QVERIFY(c->Leggi("vosk/archivio.cna") == Spedito("germania.cna"));
    }

    void RefusedDrawsAreListedByLine() {
        ServerProva server(cartellaServer);
        const QByteArray riga = "01-02-03-04-05-062004-01-2100\r\n";
        server.fisse["/archivi/numelio/archivio.txt"] = {200, riga + riga + riga};
        const auto g = Aggiorna(server, "CollegamentoScartate");
        QCOMPARE(g.esito, 1);
        QVERIFY2(g.scartate.contains("non unite: 2"), qPrintable(g.scartate));
        QVERIFY(g.scartate.contains("riga 2: estrazione gia presente nell'archivio"));
        QVERIFY(g.scartate.contains("riga 3: estrazione gia presente nell'archivio"));
        QVERIFY(c->Leggi("vosk/archivio.cna") == Spedito("germania.cna") + riga.toStdString());
    }

    void EditorAddsAndSaves() {
        {
            ColonneUscite w(Contesto());
            QCOMPARE(w.windowTitle(), QString("Aggiornamento archivio:"));
            QCOMPARE(w.Modello().rowCount(), 4780);
            QCOMPARE(w.Modello().columnCount(), 65);
            QCOMPARE(w.Modello().headerData(2, Qt::Horizontal).toString(), QString("Zusatzzahl"));
            QCOMPARE(w.Modello().headerData(54, Qt::Horizontal).toString(),
                     QString("Somma ritardi"));
            QCOMPARE(w.Griglia()->currentIndex().row(), 4779);
            QCOMPARE(w.Griglia()->currentIndex().column(), 1);
            QCOMPARE(w.Statistica()->model()->rowCount(), 49); // the numbers 1 to 49
            {
                // A heading click sorts by the numbers, from the largest down, then up.
                const QAbstractItemModel* s = w.Statistica()->model();
                auto usciti = [s](int r) {
                    return s->index(r, 1).data().toString().trimmed().toInt();
                };
                emit w.Statistica()->horizontalHeader()->sectionClicked(1);
                for (int r = 1; r < 49; ++r)
                    QVERIFY(usciti(r - 1) >= usciti(r));
                QVERIFY(usciti(0) > usciti(48));
                emit w.Statistica()->horizontalHeader()->sectionClicked(1);
                for (int r = 1; r < 49; ++r)
                    QVERIFY(usciti(r - 1) <= usciti(r));
            }
            QVERIFY(w.CornicStatistica()->title().endsWith("Num.Col. 4780"));
            w.Griglia()->setCurrentIndex(w.Modello().index(4779, 30)); // "Pari"
            QCOMPARE(w.Statistica()->model()->rowCount(), 50);
            Foto(w, "ColonneUscite");
            w.ScriviCampi({"31", "2", "2030", {"1", "2", "3", "4", "5", "6"}, ""});
            w.Bottone(1); // no bonus for the German archive: refused
            QCOMPARE(messaggi.ultimoTitolo, std::string("Informazione:"));
            QCOMPARE(w.Modello().rowCount(), 4780);
            // 31 February is no day: the draw is refused like any other mistyped date.
            messaggi.ultimoTitolo.clear();
            w.ScriviCampi({"31", "2", "2030", {"1", "2", "3", "4", "5", "6"}, "7"});
            w.Bottone(1);
            QCOMPARE(messaggi.ultimoTitolo, std::string("Informazione:"));
            QCOMPARE(w.Modello().rowCount(), 4780);
            w.ScriviCampi({"28", "2", "2030", {"1", "2", "3", "4", "5", "6"}, "7"});
            w.Bottone(1);
            QCOMPARE(w.Modello().rowCount(), 4781);
            // The same draw again is asked about first ("Sì" here adds it; "Elimina" takes it
            // back).
            w.ScriviCampi({"7", "3", "2030", {"1", "2", "3", "4", "5", "6"}, "7"});
            w.Bottone(1);
            QCOMPARE(messaggi.ultimoTitolo, std::string("Colonna gia inserita:"));
            QCOMPARE(messaggi.ultimeRighe[1], std::string("con Data = 28-02-2030"));
            QCOMPARE(w.Modello().rowCount(), 4782);
            w.Bottone(0);
            QCOMPARE(w.Modello().rowCount(), 4781);
            ChiudiRicerca chiudi;
            w.Bottone(3); // "OK", then "Sì"
            QCOMPARE(chiudi.chiuse, 1);
        }
        const std::string atteso = Spedito("germania.cna") + "01-02-03-04-05-060728-02-2030\r\n";
        QVERIFY(c->Leggi("vosk/archivio.cna") == atteso);
        QVERIFY(c->Leggi("archivii/germania.cna") == atteso);
        // "Annulla" in the search window after an edit puts the whole changed archive in play.
        QCOMPARE(stato->EstrazioniInGioco, 4781);
        QCOMPARE(stato->ModoAvviso, 0);
    }

    // The Spanish game's bonus is its "Complementario", in the grid and beside its field.
    void EditorNamesTheGamesBonus() {
        stato->FileArchivioPaese = "spagna.cna";
        ColonneUscite w(Contesto());
        QCOMPARE(w.Modello().headerData(2, Qt::Horizontal).toString(), QString("Complementario"));
        bool accanto = false;
        for (const QLabel* l : w.findChildren<QLabel*>())
            accanto = accanto || l->text() == "Complementario";
        QVERIFY(accanto);
        stato->FileArchivioPaese = "germania.cna";
    }

    void EditorCaptionsAreNotCut() {
        ColonneUscite w(Contesto());
        const QTableView* g = w.Griglia();
        const QFontMetrics fm(g->horizontalHeader()->font());
        for (int c = 0; c < g->model()->columnCount(); ++c) {
            const QString titolo = g->model()->headerData(c, Qt::Horizontal).toString();
            QVERIFY2(g->columnWidth(c) >= fm.horizontalAdvance(titolo) + 8, qPrintable(titolo));
        }
    }

    void EditorAtTheSharedPlaceIsSeenWhole() {
        // The small whole-archive view left its place near the right edge of the screen.
        const QRect r = QGuiApplication::primaryScreen()->availableGeometry();
        stato->CoordinateFinestre.resize(57, 0);
        stato->CoordinateFinestre[55] = (r.width() - 200) * 15 / 2;
        stato->CoordinateFinestre[56] = 300;
        ColonneUscite w(Contesto());
        QVERIFY(w.x() >= r.left());
        // Wider than the screen, it starts at its left edge.
        QVERIFY2(w.x() + w.width() <= r.right() + 1 || w.x() == r.left(),
                 qPrintable(QString::number(w.x())));
    }

    void EditorCancelAndRefusedClose() {
        ColonneUscite w(Contesto());
        w.Bottone(0); // delete the last draw, answered "Sì"
        QCOMPARE(w.Modello().rowCount(), 4779);
        w.Bottone(2); // "Annulla": nothing saved, nothing asked
        QVERIFY(c->Leggi("vosk/archivio.cna") == Spedito("germania.cna"));
        messaggi = MessaggiSilenziosi(3);
        ColonneUscite v(Contesto());
        v.show();
        v.Bottone(0);
        v.Bottone(3); // "OK", then "Annulla" in the question: the window stays open
        QVERIFY(v.isVisible());
        messaggi = MessaggiSilenziosi(2);
        v.Bottone(3); // asked again, "No": closes without saving
        QVERIFY(!v.isVisible());
        QVERIFY(c->Leggi("vosk/archivio.cna") == Spedito("germania.cna"));
    }
};

QTEST_MAIN(AggiornamentoArchivio)
#include "tst_AggiornamentoArchivio.moc"
