// A walk through every command a player can reach: each menu entry and toolbar button of the
// main window, each button and function key of the forecast window. Every one that is enabled
// must do something that can be seen: open a window (a modal one is closed again at once),
// reach a registered window or routine, show or hide a frame, change the board, develop, or
// end the program. One that cannot is a control whose work is not built, and must be disabled.
//
// The registry is a copy of the program's own: every name the program registers is registered
// here with a recorder, so that the walk sees each call without running the windows (their own
// tests do that), and every name the program leaves out stays out.

#include "common/CartellaProgramma.h"
#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "forecast/ui/Pronostico.h"
#include "shell/ComandiPrincipali.h"
#include "shell/ui/FinestraAiuto.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ZUVNumelio.h"
#include "support/CartellaTemporanea.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace numelio;

namespace {

namespace fs = std::filesystem;
namespace N = NomiFinestre;

// Every name a command, a sequence of the shell or the forecast window may call.
std::set<std::string> NomiChiamati() {
    std::set<std::string> nomi;
    for (const MenuPrincipale& m : MenuDellaFinestra())
        for (const Comando& c : m.comandi)
            if (!c.finestra.empty()) nomi.emplace(c.finestra);
    for (const PulsanteBarra& p : PulsantiBarra())
        if (!p.finestra.empty()) nomi.emplace(p.finestra);
    for (std::string_view n : {N::NuovoSistema,
                               N::SalvareIlFile,
                               N::ChiediSalvaSistema,
                               N::AzzeraCondizioni,
                               N::AggiornaGrigliaCondizioni,
                               N::PronosticoNuovoSistema,
                               N::AggiornaPronostico,
                               N::CursoreSuSpoglio,
                               N::SalvaCedolina,
                               N::ContaEstrazioni,
                               N::CalcolaRitardi,
                               N::PronosticoRidottoApplicato,
                               N::CondizioniRidottoApplicato,
                               N::Cruciverba3,
                               N::EsportaColonneTesto,
                               N::GestRidottiP,
                               N::ImSuperStar,
                               N::ChiudiProgramma,
                               N::ColonneSulVideo,
                               N::spoglio,
                               N::ImpostaStampa,
                               N::livellazione,
                               N::Sequele1,
                               N::GestRidotti,
                               N::Cruciverba,
                               N::video,
                               N::Sviluppatore,
                               N::GestioneSistemi,
                               N::ColonneUscite,
                               N::MusicaMidi,
                               N::SviluppaSistema})
        nomi.emplace(n);
    return nomi;
}

// Receives the web addresses the program hands to the desktop.
class Indirizzi : public QObject {
    Q_OBJECT
public:
    int aperti = 0;
public slots:
    void Apri(const QUrl&) { ++aperti; }
};

} // namespace

class TestGiroComandi : public QObject {
    Q_OBJECT

    std::unique_ptr<test::CartellaTemporanea> dir_;
    std::unique_ptr<CartellaProgramma> cartella_;
    std::unique_ptr<StatoProgramma> stato_;
    std::unique_ptr<RegistroFinestre> registro_;
    std::unique_ptr<ZUVNumelio> z_;
    std::vector<std::string> chiamate_;
    std::vector<QString> modali_;
    QTimer chiudiModali_;
    Indirizzi indirizzi_;

    struct Fotografia {
        size_t chiamate, modali;
        int aperti, sottofinestre;
        bool aiuto, statistiche, frequenza, musica;
        std::array<int32_t, 91> pronostico;
        int64_t colonne;
    };
    Fotografia Foto(Pronostico* p) const {
        FinestraAiuto* a = FinestraAiuto::Aperta();
        return {chiamate_.size(),
                modali_.size(),
                indirizzi_.aperti,
                static_cast<int>(z_->Area()->subWindowList().size()),
                a && a->isVisible(),
                p && p->StatistichePronosticoVisibili(),
                p && p->FrequenzaVisibile(),
                p && p->MusicaVisibile(),
                stato_->NumeriPronostico,
                stato_->ColonneTotali};
    }
    static bool Cambiata(const Fotografia& a, const Fotografia& b) {
        return a.chiamate != b.chiamate || a.modali != b.modali || a.aperti != b.aperti ||
               a.sottofinestre != b.sottofinestre || a.aiuto != b.aiuto ||
               a.statistiche != b.statistiche || a.frequenza != b.frequenza ||
               a.musica != b.musica || a.pronostico != b.pronostico || a.colonne != b.colonne;
    }
    void SeiNumeri() {
        stato_->NumeriPronostico.fill(0);
        for (int n = 1; n <= 6; ++n)
            stato_->NumeriPronostico[static_cast<size_t>(n)] = 1;
    }
    Pronostico* Previsione() const { return qobject_cast<Pronostico*>(z_->Pronostico()->widget()); }
    void AttendiSviluppo() {
        QTRY_VERIFY_WITH_TIMEOUT(!ControlloreCalcolo::Di(*z_).InCorso(), 20000);
    }

    // Triggers every enabled, visible command of the main window except the two that end the
    // program; each must show its effect.
    void CamminaComandi(const char* fase) {
        std::vector<QAction*> azioni;
        for (QAction* top : z_->menuBar()->actions())
            if (top->menu())
                for (QAction* a : top->menu()->actions())
                    if (!a->isSeparator() && !a->menu()) azioni.push_back(a);
        for (QAction* a : z_->Barra()->actions())
            if (!a->isSeparator()) azioni.push_back(a);
        int provate = 0;
        for (QAction* a : azioni) {
            const QString chiave = a->objectName();
            if (!a->isVisible() || !a->isEnabled()) continue;
            if (chiave == "MenuFile(11)" || chiave == "Chiudi") continue; // at the end
            SeiNumeri();
            stato_->SistemaModificato = false;
            const Fotografia prima = Foto(Previsione());
            a->trigger();
            QTest::qWait(30);
            AttendiSviluppo();
            const Fotografia dopo = Foto(Previsione());
            ++provate;
            // "Calcolatrice" starts an outside program (here /bin/true), "Togli sfondo" takes
            // the background away: neither leaves a window behind.
            if (chiave == "MenuColVincenti(9)") continue;
            if (chiave == "MenuColVincenti(5)") {
                QVERIFY(fs::exists(dir_->Percorso() / "vosk/foto.txt"));
                continue;
            }
            QVERIFY2(Cambiata(prima, dopo),
                     qPrintable(QString("%1: %2 (%3) does nothing").arg(fase, chiave, a->text())));
            if (FinestraAiuto* f = FinestraAiuto::Aperta()) f->close();
        }
        QVERIFY(provate > 10);
    }

private slots:
    void initTestCase() {
        QApplication::setApplicationName("numelio-test-giro-comandi");
        QSettings().setValue("Programmi/Calcolatrice", "/bin/true");
        QDesktopServices::setUrlHandler("https", &indirizzi_, "Apri");
        QDesktopServices::setUrlHandler("http", &indirizzi_, "Apri");
        // Every modal window that a command opens is closed again at once.
        chiudiModali_.setInterval(10);
        connect(&chiudiModali_, &QTimer::timeout, this, [this] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                modali_.push_back(QString::fromUtf8(m->metaObject()->className()));
                if (auto* d = qobject_cast<QDialog*>(m))
                    d->reject();
                else
                    m->close();
            }
        });
        chiudiModali_.start();
    }
    void cleanupTestCase() {
        QSettings().remove("Programmi/Calcolatrice");
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    }

    void init() {
        dir_ = std::make_unique<test::CartellaTemporanea>();
        for (const char* f : {"vosk", "zuv", "archivii", "help"})
            fs::create_directories(dir_->Percorso() / f);
        fs::copy_file(NUMELIO_SOURCE_DIR "/data/help/numelio.html",
                      dir_->Percorso() / "help/numelio.html");
        for (const char* f : {"vosk/archivio.cna", "vosk/archivio2.cna", "archivii/germania.cna"})
            fs::copy_file(NUMELIO_SOURCE_DIR "/data/archivii/germania.cna", dir_->Percorso() / f);
        cartella_ = std::make_unique<CartellaProgramma>(dir_->Percorso());
        stato_ = std::make_unique<StatoProgramma>();
        ImpostaValoriIniziali(*stato_);
        stato_->CapacitaColonne = 1000;
        stato_->Memoria.Alloca(1000);
        stato_->FileArchivioPaese = "germania.cna";
        stato_->EstrazioniInGioco = 100;
        stato_->NomeSistema = "zuv0";
        stato_->IndirizzoSito = "https://numelio.invalid";
        stato_->CoordinateFinestre.assign(121, 0);
        chiamate_.clear();
        modali_.clear();

        const RegistroFinestre& programma = RegistroFinestre::Programma();
        registro_ = std::make_unique<RegistroFinestre>();
        for (const std::string& nome : NomiChiamati())
            if (programma.Registrata(nome))
                registro_->Registra(nome, [this, nome](StatoProgramma&, const CartellaProgramma&,
                                                       ZUVNumelio&) { chiamate_.push_back(nome); });
        registro_->RegistraPronostico(programma.Pronostico());
        registro_->RegistraCondizioniInGioco(programma.CondizioniInGioco());
        z_ = std::make_unique<ZUVNumelio>(*stato_, *cartella_, *registro_);
        z_->CaricaCondizioniInGioco();
        z_->CaricaPronostico();
        z_->show();
        QVERIFY(QTest::qWaitForWindowExposed(z_.get()));
    }
    void cleanup() {
        AttendiSviluppo();
        stato_->RichiestaChiusura = 100;
        z_.reset();
        registro_.reset();
    }

    void everyMenuEntryAndToolbarButtonActsOrIsDisabled() {
        CamminaComandi("no system");
        // With a developed system the commands that need columns come on.
        stato_->ColonneInMemoria = stato_->ColonneTotali = stato_->ColonneFinali = 1;
        for (int k = 1; k <= 6; ++k)
            stato_->Memoria(1, k) = static_cast<uint8_t>(k);
        z_->AbilitaMenuSistema();
        CamminaComandi("a system");

        // The two that end the program, last: the main window closes.
        QSignalSpy fine(z_.get(), &ZUVNumelio::Terminato);
        for (const char* chiave : {"MenuFile(11)", "Chiudi"}) {
            QAction* a = z_->Azione(chiave);
            QVERIFY(a && a->isEnabled());
            const size_t modali = modali_.size();
            a->trigger();
            QTest::qWait(30);
            QVERIFY2(fine.count() > 0 || modali_.size() > modali, chiave);
        }
    }

    void everyForecastButtonAndFunctionKeyActsOrIsDisabled() {
        Pronostico* p = Previsione();
        QVERIFY(p);
        int provate = 0;
        // The board's own two buttons last: they change the forecast the others work on.
        for (int i : {0, 1, 3, 4, 5, 6, 6, 7, 8, 9, 10, 10, 11, 13, 14}) {
            QPushButton* b = p->Comando(i);
            QVERIFY(b);
            if (!b->isVisible() || !b->isEnabled()) continue;
            if (i != 13 && i != 14) SeiNumeri();
            if (i == 13) stato_->NumeriPronostico.fill(0);
            stato_->ColonneTotali = 0;
            const Fotografia prima = Foto(p);
            b->click();
            QTest::qWait(30);
            AttendiSviluppo();
            QVERIFY2(Cambiata(prima, Foto(p)),
                     qPrintable(QString("button %1 (%2) does nothing").arg(i).arg(b->text())));
            ++provate;
        }
        QVERIFY(provate >= 8);
        for (int tasto = Qt::Key_F2; tasto <= Qt::Key_F12; ++tasto) {
            QAction* a = p->Tasto(tasto);
            QVERIFY(a);
            SeiNumeri();
            stato_->ColonneTotali = 0;
            const Fotografia prima = Foto(p);
            QTest::keyClick(p, Qt::Key(tasto));
            QTest::qWait(30);
            AttendiSviluppo();
            if (!a->isEnabled()) {
                QVERIFY2(!Cambiata(prima, Foto(p)), qPrintable(a->text()));
                continue;
            }
            QVERIFY2(Cambiata(prima, Foto(p)), qPrintable(a->text() + " does nothing"));
        }
    }
};

QTEST_MAIN(TestGiroComandi)
#include "tst_GiroComandi.moc"
