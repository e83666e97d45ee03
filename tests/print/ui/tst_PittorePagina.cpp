// The one painter: pages of the page model painted on an image and into a PDF file through the
// program's PDF printer, read back: the page count, ink where a box lies and white around it,
// and a text where it was put.

#include "print/cPrinterPreview.h"
#include "print/ui/MetricheQt.h"
#include "print/ui/PittorePagina.h"
#include "print/ui/ServizioStampanti.h"
#include "support/CartellaTemporanea.h"

#include <QApplication>
#include <QImage>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QtTest>

using namespace numelio;

namespace {

class Silenzio : public MessaggiStandard {
public:
    int mostrati = 0;
    int MsgBox(int, const std::string&, const std::string&) override { return ++mostrati, 1; }
};

// A document of two A4 pages on the PDF printer: a black box from (50, 60) to (70, 80) mm on
// page 1 and a text at (30, 40) mm on page 2, in A4 tenths of a millimetre.
struct Documento {
    ServizioStampanti servizio;
    MetricheQt metriche;
    Silenzio messaggi;
    int32_t annullata = 0;
    cPrinterPreview p{ServiziStampa{servizio, metriche, messaggi}, annullata};
    Documento() {
        servizio.Seleziona(ServizioStampanti::NomePdf);
        p.StartDoc();
        p.ScaleMode(0, 0, 2100, 2970);
        p.FillColor(0);
        p.DrawRect(true, 500, 600, 700, 800);
        p.NewPage();
        p.FontName("Arial");
        p.FontSize(20);
        p.PrintOut(300, 400, "Numelio");
        p.EndDoc();
    }
};

// Dark ink: an opaque pixel of little light (a PDF page renders transparent where nothing is).
bool Scuro(const QImage& img, double xMm, double yMm, double dpi) {
    const QColor c =
        img.pixelColor(static_cast<int>(xMm * dpi / 25.4), static_cast<int>(yMm * dpi / 25.4));
    return c.alpha() > 128 && c.lightness() < 64;
}

} // namespace

class TestPittorePagina : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName("numelio-test-pittore"); }

    void immagine() {
        Documento d;
        const double dpi = 100;
        const QImage img = ImmaginePagina(d.p.Documento(), 0, dpi);
        QCOMPARE(img.width(), qRound(210 * dpi / 25.4));
        QVERIFY(Scuro(img, 60, 70, dpi));
        QVERIFY(Scuro(img, 50.5, 60.5, dpi));
        QVERIFY(!Scuro(img, 48, 70, dpi));
        QVERIFY(!Scuro(img, 72, 70, dpi));
        QVERIFY(!Scuro(img, 60, 58, dpi));
        QVERIFY(!Scuro(img, 60, 82, dpi));
        // The text's ink lies just right of and below its corner.
        const QImage testo = ImmaginePagina(d.p.Documento(), 1, dpi);
        bool inchiostro = false;
        for (double x = 30; x < 60 && !inchiostro; x += 0.25)
            for (double y = 40; y < 47 && !inchiostro; y += 0.25)
                inchiostro = Scuro(testo, x, y, dpi);
        QVERIFY(inchiostro);
        QVERIFY(!Scuro(testo, 29, 43, dpi));
    }

    void pdf() {
        test::CartellaTemporanea tmp;
        Documento d;
        const QString file = QString::fromStdString((tmp / "prova.pdf").string());
        d.servizio.ImpostaFilePdf(file);
        d.p.PrintReport();
        QCOMPARE(d.messaggi.mostrati, 0);
        QVERIFY(QFile::exists(file));
        QVERIFY(!QFile::exists(file + ".tmp"));
        QPdfDocument pdf;
        QCOMPARE(pdf.load(file), QPdfDocument::Error::None);
        QCOMPARE(pdf.pageCount(), 2);
        const QSizeF punti = pdf.pagePointSize(0);
        QVERIFY(qAbs(punti.width() - 595.3) < 1);
        const double dpi = 72;
        const QImage img = pdf.render(0, QSize(qRound(punti.width()), qRound(punti.height())));
        QVERIFY(Scuro(img, 60, 70, dpi));
        QVERIFY(!Scuro(img, 46, 70, dpi));
        QVERIFY(!Scuro(img, 60, 84, dpi));
        // The text reads back, and it stands where it was put.
        const QPdfSelection s = pdf.getAllText(1);
        QCOMPARE(s.text().trimmed(), QStringLiteral("Numelio"));
        const QRectF box = s.boundingRectangle();
        QVERIFY2(qAbs(box.left() * 25.4 / 72 - 30) < 2, qPrintable(QString::number(box.left())));
        QVERIFY(box.top() * 25.4 / 72 > 39 && box.top() * 25.4 / 72 < 46);
    }

    void dueLavoriDiUnComandoInUnFile() {
        test::CartellaTemporanea tmp;
        Documento d;
        const QString file = QString::fromStdString((tmp / "comando.pdf").string());
        d.servizio.ImpostaFilePdf(file);
        {
            ServizioStampanti::Comando comando(d.servizio);
            d.p.PrintPage(1);
            d.p.PrintPage(2);
            QVERIFY(!QFile::exists(file)); // written when the command ends
        }
        QPdfDocument pdf;
        QCOMPARE(pdf.load(file), QPdfDocument::Error::None);
        QCOMPARE(pdf.pageCount(), 2);
    }

    void stampanteCorrente() {
        ServizioStampanti s;
        const std::vector<std::string> installate = s.Installate();
        QCOMPARE(installate.back(), std::string("PDF")); // always offered, last
        if (installate.size() == 1) {
            // With no printer installed the PDF printer is current, on A4.
            QCOMPARE(s.DeviceName(), std::string("PDF"));
            FattiStampante f;
            ErroreStampa e;
            QVERIFY(s.Fatti(f, e));
            QVERIFY(qAbs(f.cartaLarghezzaMm - 210) < 0.1);
            QCOMPARE(s.PaperSize(), int16_t(9));
        }
        s.Seleziona("PDF");
        // A name that matches no printer keeps the current one.
        QVERIFY(!s.Seleziona("Nessuna stampante"));
        QCOMPARE(s.DeviceName(), std::string("PDF"));
        const struct {
            int16_t carta;
            bool presa;
            double larghezza;
        } formati[] = {{8, true, 297}, {11, true, 148}, {1, true, 215.9}, {999, false, 215.9}};
        for (auto c : formati) {
            QCOMPARE(s.ImpostaPaperSize(c.carta), c.presa);
            FattiStampante f;
            ErroreStampa e;
            QVERIFY(s.Fatti(f, e));
            QVERIFY2(qAbs(f.cartaLarghezzaMm - c.larghezza) < 0.2,
                     qPrintable(QString::number(c.carta)));
        }
        QVERIFY(s.ImpostaOrientation(2));
        QCOMPARE(s.Orientation(), int16_t(2));
        QVERIFY(!s.ImpostaOrientation(3));
        QVERIFY(s.ImpostaColorMode(1));
        QCOMPARE(s.ColorMode(), int16_t(1));
    }

    void fileNonScrivibile() {
        Documento d;
        d.servizio.ImpostaFilePdf("/proc/numelio-non-esiste/x.pdf");
        d.p.PrintReport();
        QCOMPARE(d.messaggi.mostrati, 1); // the printer error, and nothing written
    }
};

QTEST_MAIN(TestPittorePagina)
#include "tst_PittorePagina.moc"
