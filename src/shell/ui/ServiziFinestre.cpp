/*
 * Gathers the desktop services the windows share: opening documents and help, window positions,
 * addresses from the settings, the calculator, Qt's translations, icon themes and sounds. Most
 * functions stand alone and quietly do nothing when a file, widget or program is missing.
 * Positions pass through the state in twips, together with the screen size in the same unit. The
 * sounds share one volume, read each time one is played.
 */
#include "shell/ui/ServiziFinestre.h"

#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"
#include "shell/PosizioniFinestre.h"
#include "shell/Predefiniti.h"
#include "shell/ui/FinestraAiuto.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTranslator>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <map>
#include <memory>

namespace numelio {

namespace {

QString Q(std::string_view s) {
    // The length is passed because a string_view need not end in a zero byte.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Uses the widget's own screen, then the primary one, then 1024 x 768 pixels when there is no
// screen at all.
QSize SchermoInTwip(const QWidget* w) {
    const QScreen* sc = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const QSize px = sc ? sc->size() : QSize(1024, 768);
    return px * TwipPerPixel;
}

double& VolumeProgramma() {
    static double v = 1.0;
    return v;
}

// One effect per file, kept for the whole run so that a sound can play to its end.
void Suona(const CartellaProgramma& cartella, std::string_view relativo) {
    static std::map<QString, std::unique_ptr<QSoundEffect>> effetti;
    const QString percorso = QString::fromStdString(cartella(relativo).string());
    if (!QFileInfo::exists(percorso)) return;
    // A first request leaves an empty pointer in the map, which the next lines fill; later
    // requests find the effect already made.
    auto& e = effetti[percorso];
    if (!e) {
        e = std::make_unique<QSoundEffect>();
        e->setSource(QUrl::fromLocalFile(percorso));
    }
    // Set at every play, so that an effect kept from earlier also takes the current volume.
    e->setVolume(float(VolumeProgramma()));
    e->play();
}

} // namespace

// An existing file wins over a reading as an address; fromUserInput() then completes what is not a
// full URL, such as a host name without its scheme.
void ApriDocumento(const QString& documento) {
    if (documento.trimmed().isEmpty()) return;
    const QUrl url = QFileInfo::exists(documento) ? QUrl::fromLocalFile(documento)
                                                  : QUrl::fromUserInput(documento);
    QDesktopServices::openUrl(url);
}

void CursoreSuBottone(QWidget* bottone) {
    if (!bottone || !bottone->isVisible()) return;
    QCursor::setPos(bottone->mapToGlobal(bottone->rect().center()));
}

// Without a usable saved position the window stays where it is. The slot must be the one
// RicordaPosizione() was given.
void RipristinaPosizione(QWidget* finestra, const StatoProgramma& stato, int slot) {
    if (!finestra) return;
    const QSize s = SchermoInTwip(finestra);
    if (auto p = PosizioneSalvata(stato, slot, s.width(), s.height()))
        finestra->move(p->first / TwipPerPixel, p->second / TwipPerPixel);
}

void RicordaPosizione(const QWidget* finestra, StatoProgramma& stato, int slot) {
    if (!finestra) return;
    const QSize s = SchermoInTwip(finestra);
    // x() and y() include the window frame, as move() does, so saving and restoring does not shift
    // the window by the height of its title bar.
    SalvaPosizione(stato, slot, finestra->x() * double(TwipPerPixel),
                   finestra->y() * double(TwipPerPixel), s.width(), s.height());
}

// QSettings without arguments relies on the application's organisation and program names, which
// must be set before this call.
void CaricaIndirizzi(StatoProgramma& stato) {
    QSettings impostazioni;
    stato.IndirizzoSito =
        impostazioni.value("Indirizzi/Sito", Q(SitoPredefinito)).toString().toStdString();
    stato.IndirizzoEmail =
        impostazioni.value("Indirizzi/Email", Q(EmailPredefinita)).toString().toStdString();
    // Must follow the reading of IndirizzoSito, because the default update page is derived from
    // it: a site changed in the settings changes this default too.
    stato.IndirizzoAggiornamento =
        impostazioni
            .value("Indirizzi/Aggiornamento",
                   QString::fromStdString(PaginaAggiornamento(stato.IndirizzoSito)))
            .toString()
            .toStdString();
}

// A program named in the settings is returned without checking that it exists; otherwise the first
// name of CalcolatriciNote found on the search path is taken, so their order is the preference.
QString ProgrammaCalcolatrice() {
    const QString scelto = QSettings().value("Programmi/Calcolatrice").toString().trimmed();
    if (!scelto.isEmpty()) return scelto;
    for (std::string_view nome : CalcolatriciNote) {
        const QString trovato = QStandardPaths::findExecutable(Q(nome));
        if (!trovato.isEmpty()) return trovato;
    }
    return {};
}

// The setting is taken whole as a program name, so arguments written after it would not be split
// off. The calculator runs detached and goes on after this program ends.
bool AvviaCalcolatrice() {
    const QString programma = ProgrammaCalcolatrice();
    // The program is started directly, never through a shell, so the setting cannot run
    // anything but the program it names.
    return !programma.isEmpty() && QProcess::startDetached(programma, {});
}

QString FileAiuto(const CartellaProgramma& cartella) {
    return QString::fromStdString(cartella("help/numelio.html").string());
}

void ApriAiuto(const CartellaProgramma& cartella, const QString& argomento) {
    const QString file = FileAiuto(cartella);
    if (!QFileInfo::exists(file)) return;
    FinestraAiuto::Apri(file, argomento);
}

bool CaricaTraduzioniQt() {
    auto* app = QCoreApplication::instance();
    if (!app) return false;
    // Owned by the application, since an installed translator has to live as long as its texts are
    // in use.
    auto* traduttore = new QTranslator(app);
    if (!traduttore->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        traduttore->deleteLater();
        return false;
    }
    return QCoreApplication::installTranslator(traduttore);
}

void ImpostaTemaIcone() {
    // The desktop's icon folders, which not every platform plug-in puts on the search path.
    QStringList percorsi = QIcon::themeSearchPaths();
    for (const QString& p :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                   QStandardPaths::LocateDirectory))
        if (!percorsi.contains(p)) percorsi << p;
    // This call replaces the whole list, which is why percorsi starts from the current paths and
    // only adds the missing ones.
    QIcon::setThemeSearchPaths(percorsi);
    QIcon::setFallbackThemeName(QString::fromUtf8(TemaIconeRiserva));
    // Without a desktop theme of its own (a bare X session) the program's theme is the theme.
    const QString tema = QIcon::themeName();
    // "hicolor" is the common fallback theme of the icon theme standard, so finding it here counts
    // as having no theme chosen.
    if (tema.isEmpty() || tema == QLatin1String("hicolor"))
        QIcon::setThemeName(QString::fromUtf8(TemaIconeRiserva));
}

void SuonoFineCalcolo(const StatoProgramma& stato, const CartellaProgramma& cartella) {
    Suona(cartella, SuonoFineCalcoloFile(stato.SceltaSuono));
}

void SuonoCestino(const CartellaProgramma& cartella) {
    Suona(cartella, SuonoCestinoFile);
}

// Values outside 0 to 1 are cut to the nearer end: 1.7 becomes 1. A sound already playing keeps
// its volume; the next call of Suona() applies the new one.
void ImpostaVolume(double volume) {
    VolumeProgramma() = std::clamp(volume, 0.0, 1.0);
}

double Volume() {
    return VolumeProgramma();
}

} // namespace numelio
