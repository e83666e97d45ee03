/*
 * Builds the main window from tables of menus and toolbar buttons and runs the commands behind
 * them. A triggered action goes through EseguiComando or EseguiPulsante to Esegui, which either
 * acts itself or starts a registered window by name through Apri. Windows and commands exchange
 * values through the shared StatoProgramma and the globals SalvataggioAnnullato and
 * SovrascritturaConsentita, so the order of assignments and calls matters. The enabled state of
 * each command is kept in voci_ and worked out by Applica. CaricaCondizioniInGioco should run
 * before CaricaPronostico, which places the two windows side by side on a first start.
 */
#include "shell/ui/ZUVNumelio.h"

#include "common/CartellaProgramma.h"
#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "shell/Chiusura.h"
#include "shell/ServiziAvvio.h"
#include "shell/Sfondo.h"
#include "shell/ui/Avviso.h"
#include "shell/ui/DialoghiFile.h"
#include "shell/ui/EsecutoreLavori.h"
#include "shell/ui/Forum.h"
#include "shell/ui/MessaggiFinestra.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ServiziFinestre.h"
#include "shell/ui/SottoFinestraPermanente.h"
#include "systems/DomandeSistema.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <stdexcept>

namespace numelio {

namespace {

// A string_view need not end in a zero byte, so its length is passed along.
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// A stand-in for a permanent window whose real window is not registered.
QWidget* Segnaposto(const QString& titolo) {
    auto* w = new QWidget;
    w->setWindowTitle(titolo);
    auto* l = new QVBoxLayout(w);
    auto* t = new QLabel(titolo, w);
    t->setAlignment(Qt::AlignCenter);
    l->addWidget(t);
    w->resize(360, 240);
    return w;
}

// The toolbar's pictures, by the freedesktop names of what each command does (a second name
// where a theme may lack the first); the style's standard picture when no theme has either.
struct ImmagineBarra {
    const char* nome;
    const char* alternativa;
    QStyle::StandardPixmap riserva;
};

// The index comes from the button table; one outside the table gives an empty icon. Index 17 tries
// "network-receive", then "software-update-available", then the style's SP_DriveNetIcon. Entries 0
// and 15 have no theme name and go straight to the style's picture, so the order of the rows must
// not change.
QIcon Immagine(QStyle* st, int indice) {
    using S = QStyle;
    static constexpr ImmagineBarra tabella[] = {
        {nullptr, nullptr, S::SP_FileIcon},
        {"document-new", nullptr, S::SP_FileIcon},                       // Nuovo
        {"document-open", nullptr, S::SP_DialogOpenButton},              // Apri
        {"document-save", nullptr, S::SP_DialogSaveButton},              // Salva
        {"x-office-spreadsheet", nullptr, S::SP_FileDialogDetailedView}, // Colonne sul video
        {"x-office-presentation", nullptr, S::SP_FileDialogInfoView},    // Distribuzione segni
        {"edit-find-replace", nullptr, S::SP_FileDialogContentsView},    // Confronto sistema
        {"x-office-drawing", nullptr, S::SP_FileDialogInfoView},         // Grafico vincita
        {"x-office-document", nullptr, S::SP_FileDialogListView},        // Distribuzione vincite
        {"edit-find", "system-search", S::SP_DialogApplyButton},         // Spoglio
        {"preferences-system", nullptr, S::SP_FileDialogNewFolder},      // Condizioni uno
        {"applications-games", nullptr, S::SP_DirIcon},                  // Cruciverba
        {"applications-graphics", nullptr, S::SP_DriveFDIcon},           // Ridotti a piramide
        {"accessories-text-editor", nullptr, S::SP_DirHomeIcon},         // Ridotti personali
        {"drive-harddisk", nullptr, S::SP_DriveHDIcon},                  // Archivio
        {nullptr, nullptr, S::SP_BrowserReload},
        {"system-users", nullptr, S::SP_DialogHelpButton},                    // Dividi in Quote
        {"network-receive", "software-update-available", S::SP_DriveNetIcon}, // Internet
        {"application-exit", "system-log-out", S::SP_DialogCloseButton},      // Chiudi
        {"document-print-preview", nullptr, S::SP_FileDialogListView},        // Stampa tabulato
        {"document-print", nullptr, S::SP_FileDialogDetailedView},            // Stampa schedine
        {"utilities-system-monitor", nullptr, S::SP_ComputerIcon},            // Statistiche
        {"media-playback-start", nullptr, S::SP_MediaPlay},                   // Sviluppa
        {"accessories-calculator", nullptr, S::SP_MediaSeekForward},          // Solo Calcolo
    };
    if (indice < 0 || indice >= int(std::size(tabella))) return {};
    const ImmagineBarra& i = tabella[indice];
    for (const char* nome : {i.nome, i.alternativa})
        if (nome && QIcon::hasThemeIcon(QString::fromUtf8(nome)))
            return QIcon::fromTheme(QString::fromUtf8(nome));
    return st->standardIcon(i.riserva);
}

} // namespace

// lavori_ is built on *messaggi_, so the class must declare messaggi_ before it: members are
// initialised in the order of declaration, not in that of this list.
ZUVNumelio::ZUVNumelio(StatoProgramma& stato, const CartellaProgramma& cartella,
                       RegistroFinestre& registro, QWidget* parent)
    : QMainWindow(parent), stato_(stato), cartella_(cartella), registro_(registro),
      area_(new QMdiArea(this)), messaggi_(std::make_unique<MessaggiFinestra>(this, &stato)),
      lavori_(std::make_unique<EsecutoreLavori>(*messaggi_)) {
    setObjectName("ZUVNumelio");
    setCentralWidget(area_);
    // The first panel gets twice the stretch of the other three. The object names count from 1,
    // like the panel numbers that ScriviPannello takes.
    for (int i = 0; i < 4; ++i) {
        pannelli_[i] = new QLabel(this);
        pannelli_[i]->setObjectName(QString("Pannello%1").arg(i + 1));
        statusBar()->addWidget(pannelli_[i], i == 0 ? 2 : 1);
    }
    pannelli_[0]->setText("Previsione Colonne =");
    // The theme is set before CostruisciBarra, because Immagine asks the icon theme for each
    // picture while the bar is being built.
    ImpostaTemaIcone();
    CostruisciMenu();
    CostruisciBarra();
    resize(1024, 720);
    CapitoloNome();
    // F1 is the help key of every window, not a menu shortcut.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // With the application context F1 also works while another window of the program is active;
    // ArgomentoAttivo then finds out which one it was pressed in.
    f1->setContext(Qt::ApplicationShortcut);
    connect(f1, &QShortcut::activated, this, &ZUVNumelio::Aiuto);
}

ZUVNumelio::ZUVNumelio(StatoProgramma& stato, const CartellaProgramma& cartella, QWidget* parent)
    : ZUVNumelio(stato, cartella, RegistroFinestre::Programma(), parent) {}

ZUVNumelio::~ZUVNumelio() {
    // The long jobs read the state and the windows this window holds: they end first.
    lavori_->FermaEAspettaTutti();
}

Messaggi& ZUVNumelio::Avvisi() const {
    return *messaggi_;
}

// The window keeps ownership of the runner and of the messages it uses; the references handed out
// are valid only as long as the window lives.
EsecutoreLavori& ZUVNumelio::Lavori() const {
    return *lavori_;
}

// A command that failed keeps the program and the system: the user is told and can save or go
// on. A failed system command also drops the old-format open it may have begun.
void ZUVNumelio::AvvisaFallimento(AzioneComando azione, const std::exception& e) {
    using A = AzioneComando;
    if (azione == A::Nuovo || azione == A::Apri || azione == A::ApriPrecedente ||
        azione == A::Salva || azione == A::SalvaColNome || azione == A::SalvaTesto)
        stato_.FormatoPrecedente = 0;
    MostraAvviso(this, ModoErrore, "Errore:", RigheFallimento(e.what()));
}

// Each menu and each command gets an entry in voci_ under its key, with the wanted state and the
// window it needs. The actions are enabled or disabled only at the end, by Applica, once the map
// is complete.
void ZUVNumelio::CostruisciMenu() {
    for (const MenuPrincipale& m : MenuDellaFinestra()) {
        QMenu* menu = menuBar()->addMenu(Q(m.caption));
        menu->setObjectName(Q(m.nome));
        const bool condizioni = m.voci == "CondProgramma";
        const bool archivio = m.voci == "MenuArchivio";
        StatoVoce top;
        top.azione = menu->menuAction();
        // A menu title needs no registered window, so only its own abilitato decides whether it
        // can be opened.
        top.sempre = true;
        voci_[std::string(m.nome)] = top;
        for (const Comando& c : m.comandi) {
            // A separator gets the key as its object name but no entry in voci_, so Azione returns
            // nullptr for it and ImpostaAbilitato ignores it.
            const std::string chiave = ChiaveVoce(m, c);
            if (c.Separatore()) {
                QAction* s = menu->addSeparator();
                s->setObjectName(Q(chiave));
                continue;
            }
            QAction* a = menu->addAction(Q(c.caption));
            a->setObjectName(Q(chiave));
            if (!c.scorciatoia.empty()) a->setShortcut(QKeySequence(Q(c.scorciatoia)));
            a->setVisible(c.stato != StatoIniziale::Nascosto);
            // The conditions overview ticks the editors of the families in force.
            if (condizioni && (c.indice <= 35 || c.indice == 41 || c.indice == 42))
                a->setCheckable(true);
            // The slot keeps the address of the table entry, not a copy, so the table returned by
            // MenuDellaFinestra must stay in place as long as the window lives.
            const Comando* pc = &c;
            connect(a, &QAction::triggered, this,
                    [this, pc, condizioni, archivio] { EseguiComando(*pc, condizioni, archivio); });
            StatoVoce v;
            v.azione = a;
            v.finestra = std::string(c.finestra);
            v.abilitato = c.stato != StatoIniziale::Disabilitato;
            // A command without a window name does not depend on the registry; one with a name
            // stays grey until that window is registered.
            v.sempre = c.finestra.empty();
            voci_[chiave] = v;
        }
        if (m.voci == "MenHelp") {
            // Context menus of the conditions overview, kept here and never shown in the bar.
            for (const SottomenuNascosto& s : SottomenuCondizioni()) {
                QMenu* sotto = menu->addMenu(Q(s.caption));
                sotto->setObjectName(Q(s.nome));
                // Hiding the menu's action takes the submenu out of the visible menu, while the
                // object remains and Sottomenu can still find it by name.
                sotto->menuAction()->setVisible(false);
            }
        }
    }
    for (auto& [k, v] : voci_)
        Applica(v);
    // "Calcolatrice" starts the desktop's calculator: without one the command is disabled.
    for (const MenuPrincipale& m : MenuDellaFinestra())
        for (const Comando& c : m.comandi)
            if (c.azione == AzioneComando::Calcolatrice)
                ImpostaAbilitato(ChiaveVoce(m, c), !ProgrammaCalcolatrice().isEmpty());
}

// Buttons go into the same voci_ map as the menu commands. Their keys must therefore differ from
// those of ChiaveVoce, or the button's entry would replace the menu's and the menu action could no
// longer be reached by key.
void ZUVNumelio::CostruisciBarra() {
    barra_ = addToolBar("Bar");
    barra_->setObjectName("Bar");
    for (const PulsanteBarra& p : PulsantiBarra()) {
        if (p.Separatore()) {
            barra_->addSeparator();
            continue;
        }
        QAction* a = barra_->addAction(Immagine(style(), p.immagine), QString());
        a->setObjectName(Q(p.chiave));
        a->setToolTip(Q(p.tooltip));
        a->setVisible(p.stato != StatoIniziale::Nascosto);
        const PulsanteBarra* pp = &p;
        connect(a, &QAction::triggered, this, [this, pp] { EseguiPulsante(*pp); });
        StatoVoce v;
        v.azione = a;
        v.finestra = std::string(p.finestra);
        v.abilitato = p.stato != StatoIniziale::Disabilitato;
        v.sempre = p.finestra.empty();
        voci_[std::string(p.chiave)] = v;
        Applica(voci_[std::string(p.chiave)]);
    }
    // A moved toolbar is recorded, as the old program recorded its customised layout; every
    // start shows the designed layout again.
    auto registra = [this] { QSettings().setValue("BarraStrumenti/Pavizuv/Barzuv", saveState()); };
    connect(barra_, &QToolBar::topLevelChanged, this, registra);
    connect(barra_, &QToolBar::orientationChanged, this, registra);
}

// Two conditions meet here: what the program wants (abilitato) and whether the window behind the
// command exists. A command with abilitato true and an unregistered window is grey, and it comes
// on by itself at the first Applica after the registration.
void ZUVNumelio::Applica(StatoVoce& v) {
    if (!v.azione) return;
    const bool disponibile = v.sempre || registro_.Registrata(v.finestra);
    v.azione->setEnabled(v.abilitato && disponibile);
}

// The search goes down through all levels below the menu bar, so it finds the hidden submenus of
// the conditions as well as the main menus; an unknown name gives nullptr.
QMenu* ZUVNumelio::Sottomenu(std::string_view nome) const {
    return menuBar()->findChild<QMenu*>(Q(nome));
}

QAction* ZUVNumelio::Azione(std::string_view chiave) const {
    auto it = voci_.find(chiave);
    return it == voci_.end() ? nullptr : it->second.azione;
}

// Stores the wish and then applies it, so enabling a command whose window is not registered leaves
// it grey but remembers the request. An unknown key is ignored. Code that changes a command should
// come through here: a direct setEnabled on the action is lost at the next Applica.
void ZUVNumelio::ImpostaAbilitato(std::string_view chiave, bool abilitato) {
    auto it = voci_.find(chiave);
    if (it == voci_.end()) return;
    it->second.abilitato = abilitato;
    Applica(it->second);
}

bool ZUVNumelio::Abilitato(std::string_view chiave) const {
    const QAction* a = Azione(chiave);
    return a && a->isEnabled();
}

// Needed after windows have been registered late: the registry is read only when Applica runs, and
// the constructor has already done that once.
void ZUVNumelio::AggiornaComandi() {
    for (auto& [k, v] : voci_)
        Applica(v);
}

void ZUVNumelio::DisabilitaMenuSistema() {
    for (std::string_view k : ComandiDelSistema())
        ImpostaAbilitato(k, false);
    ImpostaAbilitato(MenuDelSistema, false);
}

// One of the two counts is enough: 0 columns in memory and 5 in total enable the commands. With
// both below 1 nothing is touched, so commands already enabled stay so; turning them off is the
// work of DisabilitaMenuSistema.
void ZUVNumelio::AbilitaMenuSistema() {
    if (stato_.ColonneInMemoria < 1 && stato_.ColonneTotali < 1) return;
    for (std::string_view k : ComandiDelSistema())
        ImpostaAbilitato(k, true);
    ImpostaAbilitato(MenuDelSistema, true);
}

// A widget that already stands in the area is brought back in its own sub-window rather than
// wrapped a second time. Only a sub-window made here is deleted on closing, and the widget inside
// goes with it, so callers must not use their pointer after that. The permanent windows are found
// by the search and so never get that attribute here.
QMdiSubWindow* ZUVNumelio::MostraNonModale(QWidget* finestra, bool conFuoco) {
    QMdiSubWindow* sotto = nullptr;
    for (QMdiSubWindow* s : area_->subWindowList())
        if (s->widget() == finestra) sotto = s;
    if (!sotto) {
        sotto = area_->addSubWindow(finestra);
        sotto->setAttribute(Qt::WA_DeleteOnClose);
    }
    sotto->showNormal();
    sotto->raise();
    if (conFuoco) area_->setActiveSubWindow(sotto);
    return sotto;
}

// Does its work once; later calls return at the first line. The placeholder steps in both when no
// maker is registered and when the maker returns null, so condizioni_ always ends up with a widget
// inside.
void ZUVNumelio::CaricaCondizioniInGioco() {
    if (condizioni_) return;
    QWidget* w = registro_.CondizioniInGioco()
                     ? registro_.CondizioniInGioco()(stato_, cartella_, *this)
                     : Segnaposto("Condizioni:");
    if (!w) w = Segnaposto("Condizioni:");
    // Slot 41 means that the place is kept in entries 41 and 42 of CoordinateFinestre, the same
    // two that CaricaPronostico looks at.
    condizioni_ = new SottoFinestraPermanente(stato_, 41);
    condizioni_->setObjectName("CondizioniInGioco");
    condizioni_->setWidget(w);
    condizioni_->setWindowTitle(w->windowTitle().isEmpty() ? "Condizioni:" : w->windowTitle());
    area_->addSubWindow(condizioni_);
    // The size is at least 420 x 320, even when the content asks for less. The stored place is
    // applied after the window has joined the area, because its coordinates are relative to it.
    condizioni_->resize(condizioni_->sizeHint().expandedTo(QSize(420, 320)));
    static_cast<SottoFinestraPermanente*>(condizioni_)->RipristinaPosizione();
    condizioni_->showNormal();
}

// Slot 5 uses entries 5 and 6 of CoordinateFinestre. Otherwise the steps are those of
// CaricaCondizioniInGioco, except that the title is left to CapitoloNome at the end, which can
// write it only once pronostico_ is set.
void ZUVNumelio::CaricaPronostico() {
    if (pronostico_) return;
    QWidget* w = registro_.Pronostico() ? registro_.Pronostico()(stato_, cartella_, *this)
                                        : Segnaposto("Pronostico:");
    if (!w) w = Segnaposto("Pronostico:");
    pronostico_ = new SottoFinestraPermanente(stato_, 5);
    pronostico_->setObjectName("Pronostico");
    pronostico_->setWidget(w);
    area_->addSubWindow(pronostico_);
    pronostico_->resize(pronostico_->sizeHint().expandedTo(QSize(420, 320)));
    static_cast<SottoFinestraPermanente*>(pronostico_)->RipristinaPosizione();
    pronostico_->showNormal();
    // On a first start neither window has a place of its own yet: the conditions stand beside
    // the forecast rather than over it.
    const auto& pos = stato_.CoordinateFinestre;
    // The size test covers both entries, since index 42 is the highest one read. A stored pair of
    // 0 and 0 counts as no place at all. The conditions window must already be loaded at this
    // point, or it is not moved.
    if (condizioni_ && pos.size() > 42 && pos[41] == 0 && pos[42] == 0)
        condizioni_->move(pronostico_->geometry().right() + 1, 0);
    CapitoloNome();
}

// Must be called after each change of NomeSistema, since both titles are built from it. The
// constructor calls it before the forecast window exists, hence the test.
void ZUVNumelio::CapitoloNome() {
    setWindowTitle(QString::fromStdString(CaptionPrincipale(stato_.NomeSistema)));
    if (pronostico_)
        pronostico_->setWindowTitle(QString::fromStdString(CaptionPronostico(stato_.NomeSistema)));
}

void ZUVNumelio::ScriviPannello(int pannello, const QString& testo) {
    if (pannello >= 1 && pannello <= 4) pannelli_[pannello - 1]->setText(testo);
}

void ZUVNumelio::EseguiVoce(std::string_view chiave) {
    if (QAction* a = Azione(chiave); a && a->isEnabled()) a->trigger();
}

// False means that there was no name or that the registry did not run the window; Nuovo and
// SalvaSistema use this answer to tell whether a registered window did the work.
bool ZUVNumelio::Apri(std::string_view finestra) {
    if (finestra.empty()) return false;
    return registro_.Esegui(finestra, stato_, cartella_, *this);
}

// True means that the command was refused and the user has been told, so the caller has to stop at
// once.
bool ZUVNumelio::RifiutatoDuranteSviluppo(AzioneComando azione, std::string_view finestra) {
    if (!stato_.SviluppoInCorso || ConsentitoDuranteSviluppo(azione, finestra)) return false;
    // A key or a menu reached during the run must not change what the run works on.
    messaggi_->Avviso(114, "Sviluppo in corso:",
                      {"", "Il comando non e disponibile mentre lo sviluppo e in corso:",
                       "attendere la fine o interromperlo.", ""});
    return true;
}

void ZUVNumelio::EseguiComando(const Comando& c, bool menuCondizioni, bool menuArchivio) {
    // Esegui makes the same check, but here it must come first: the lines below change
    // RichiestaChiusura, TipoCondizione and TestoScambio, which a running development must not see
    // altered.
    if (RifiutatoDuranteSviluppo(c.azione, c.finestra)) return;
    if (menuCondizioni) {
        stato_.RichiestaChiusura = 0;
        // The type is set before the command runs, so that the window it opens finds it in the
        // state; TipoInvariato keeps the one in force.
        if (c.tipoCondizione != TipoInvariato) stato_.TipoCondizione = c.tipoCondizione;
    }
    try {
        Esegui(c.azione, c.finestra, c.apertura);
    } catch (const std::exception& e) {
        AvvisaFallimento(c.azione, e);
    }
    // Runs after a failed command too, since the exception has been caught above. A text such as
    // the "DuplicaArchivio" of a backup thus does not linger for the next window that reads
    // TestoScambio.
    if (menuArchivio) stato_.TestoScambio.clear();
}

// Exceptions stop here because a slot must not let them pass into Qt's event loop. Unlike
// EseguiComando, a button leaves RichiestaChiusura and TipoCondizione as they are.
void ZUVNumelio::EseguiPulsante(const PulsanteBarra& p) {
    try {
        Esegui(p.azione, p.finestra, p.apertura);
    } catch (const std::exception& e) {
        AvvisaFallimento(p.azione, e);
    }
}

void ZUVNumelio::Esegui(AzioneComando azione, std::string_view finestra, Apertura) {
    using A = AzioneComando;
    if (RifiutatoDuranteSviluppo(azione, finestra)) return;
    switch (azione) {
    case A::Nessuna:
        return;
    case A::Finestra:
        Apri(finestra);
        return;
    case A::Nuovo:
        // The system files' own new-system command, when registered, does the whole of it.
        if (!Apri(NomiFinestre::NuovoSistema)) NuovoSistema(true);
        return;
    case A::Apri:
        Apri(finestra);
        return;
    // The value 5 holds only while the window runs. Both ways out set it back to 0, so that the
    // next ordinary open is not taken for one of the old format; the exception goes on to the
    // caller, which shows the message.
    case A::ApriPrecedente:
        stato_.FormatoPrecedente = 5;
        try {
            Apri(finestra);
        } catch (...) {
            stato_.FormatoPrecedente = 0;
            throw;
        }
        stato_.FormatoPrecedente = 0;
        return;
    case A::Salva:
        SalvaSistema();
        return;
    case A::SalvaColNome:
        SalvaColNome();
        return;
    case A::SalvaTesto: {
        const QString p = ScegliPercorso(this, int(ModoDialogo::Salva), "Salva ",
                                         QString::fromStdString(stato_.NomeSistema),
                                         FiltroDialogo("File testo (*.txt)", "*.txt"),
                                         QString::fromStdString(cartella_("zuv").string()));
        // An empty path means that the user cancelled; FileScelto then keeps its earlier value.
        if (p.isEmpty()) return;
        // The export takes the chosen path from FileScelto.
        stato_.FileScelto = p.toStdString();
        Apri(NomiFinestre::EsportaColonneTesto);
        return;
    }
    case A::Esci:
        close();
        return;
    case A::ImpostaSistema:
        stato_.FinestraCalcolo = 0;
        Apri(finestra);
        return;
    case A::Sviluppa:
    case A::SviluppaBarra:
    case A::SoloCalcolo:
        Sviluppa(azione);
        return;
    case A::Cruciverba:
    case A::CruciverbaBarra:
        Apri(NomiFinestre::Cruciverba);
        Apri(NomiFinestre::Cruciverba3);
        // The request can still have no effect: AbilitaMenuSistema does nothing while there are no
        // columns.
        if (azione == A::CruciverbaBarra) AbilitaMenuSistema();
        return;
    case A::Spoglio:
        Apri(NomiFinestre::CursoreSuSpoglio);
        Apri(finestra);
        return;
    case A::MostraPronostico:
        // The inner widget is passed, not the sub-window, because MostraNonModale compares widgets
        // to find the sub-window already there.
        if (pronostico_) MostraNonModale(pronostico_->widget());
        return;
    case A::MostraCondizioni:
        if (condizioni_) MostraNonModale(condizioni_->widget());
        Apri(NomiFinestre::AggiornaGrigliaCondizioni);
        return;
    case A::MusicaMidi:
        if (pronostico_) pronostico_->showNormal();
        ImpostaAbilitato("MenuColVincenti(3)", false);
        Apri(finestra);
        return;
    case A::InserisciSfondo:
        ScegliSfondo(this, cartella_);
        TileMDI();
        return;
    case A::TogliSfondo:
        (void)ScriviSfondo(cartella_, "");
        TileMDI();
        if (pronostico_) {
            pronostico_->showMaximized();
            pronostico_->showNormal();
        }
        return;
    case A::Calcolatrice:
        AvviaCalcolatrice();
        return;
    // The count and the delays are worked out after the window has returned, so they take in what
    // it did to the archive.
    case A::ArchivioRiconta:
        Apri(finestra);
        Apri(NomiFinestre::ContaEstrazioni);
        Apri(NomiFinestre::CalcolaRitardi);
        return;
    case A::BackupArchivio:
        // TestoScambio tells the window which job to do: backup sets this word, while
        // RipristinaArchivio clears the text before its call.
        stato_.TestoScambio = "DuplicaArchivio";
        Apri(finestra);
        return;
    case A::RipristinaArchivio:
        stato_.TestoScambio.clear();
        Apri(finestra);
        return;
    case A::StampaSchedine: {
        // The print takes the system's shares for the length of these two calls; the user's own
        // QuoteStampa is put back once they return.
        const int32_t quote = stato_.QuoteStampa;
        stato_.QuoteStampa = stato_.QuoteSistema;
        Apri(NomiFinestre::SalvaCedolina);
        Apri(finestra);
        stato_.QuoteStampa = quote;
        return;
    }
    case A::ImpostaStampa:
        ImpostaStampante(this);
        return;
    case A::RidottiImmediati:
        Apri(finestra);
        // The context is read after the window has returned, since it shows how the window ended;
        // with any other value the forecast and the conditions are not refreshed.
        if (stato_.ContestoStampa == "1x") {
            Apri(NomiFinestre::AggiornaPronostico);
            Apri(NomiFinestre::PronosticoRidottoApplicato);
            Apri(NomiFinestre::CondizioniRidottoApplicato);
            AbilitaMenuSistema();
        }
        return;
    case A::Help:
        Aiuto();
        return;
    case A::HomePage:
        ApriDocumento(QString::fromStdString(stato_.IndirizzoSito));
        return;
    case A::Informazioni: {
        Forum f(stato_, Forum::Modo::Informazioni, this);
        f.exec();
        return;
    }
    case A::Livello:
        Apri(finestra);
        stato_.TipoCondizione = 87;
        Apri(NomiFinestre::AggiornaGrigliaCondizioni);
        return;
    }
}

// The question about the present system comes first, while nothing has been cleared yet. An answer
// of 1 means cancelled: it is set back to 0, so that it does not count for a later command, and
// the system stays as it was. At the end the system's commands go off until AbilitaMenuSistema
// finds columns again.
void ZUVNumelio::NuovoSistema(bool cursoreAttesa) {
    SalvareIlFile(SalvataggioAnnullato);
    if (SalvataggioAnnullato == 1) {
        SalvataggioAnnullato = 0;
        return;
    }
    if (cursoreAttesa) QApplication::setOverrideCursor(Qt::WaitCursor);
    CeilFileSi(stato_, cartella_);
    Apri(NomiFinestre::AzzeraCondizioni);
    Apri(NomiFinestre::AggiornaGrigliaCondizioni);
    if (cursoreAttesa) QApplication::restoreOverrideCursor();
    CapitoloNome();
    Apri(NomiFinestre::PronosticoNuovoSistema);
    stato_.ModoRielaborazione = 0;
    DisabilitaMenuSistema();
}

// TestoScambio carries the present name into the save window and brings the chosen one back; empty
// means cancelled. The same name with no changes ends here, as there is nothing to write.
void ZUVNumelio::SalvaColNome() {
    const std::string vecchio = stato_.NomeSistema;
    stato_.TestoScambio = stato_.NomeSistema;
    Apri(NomiFinestre::GestioneSalva);
    if (stato_.TestoScambio == "archivio") {
        stato_.TestoScambio.clear();
        MostraAvviso(this, 114, "Avviso:",
                     {"", "Non e possibile salvare un sistema col nome ''archivio''",
                      "Cambiare nome a questo sistema.. grazie!!", ""});
        return;
    }
    if (stato_.TestoScambio.empty()) return;
    if (stato_.TestoScambio == stato_.NomeSistema && !stato_.SistemaModificato) return;
    // The new name goes into the state before the question, because both ChiediSostituzioneSistema
    // and SalvaSistema work on NomeSistema. If "rosso" is to be saved as an existing "blu" and the
    // user answers No, the name goes back to "rosso".
    stato_.NomeSistema = stato_.TestoScambio;
    ChiediSostituzioneSistema();
    if (SovrascritturaConsentita == 1) {
        SalvaSistema();
        CapitoloNome();
    } else {
        stato_.NomeSistema = vecchio;
    }
}

// True only when a saver is registered and it left 0. The global is borrowed for the call and then
// restored, because this method also runs inside the questions on closing and on a new system,
// which may be holding their own answer in it.
bool ZUVNumelio::SalvaSistema() {
    // The system files' saver leaves 1 in SalvataggioAnnullato when the save did not happen.
    const int32_t prima = SalvataggioAnnullato;
    SalvataggioAnnullato = 0;
    const bool registrato = Apri(NomiFinestre::SalvaSistema);
    const bool salvato = registrato && SalvataggioAnnullato == 0;
    SalvataggioAnnullato = prima;
    return salvato;
}

// Leaves its answer in SovrascritturaConsentita: 1 when no system of that name exists, otherwise 1
// only for Yes.
void ZUVNumelio::ChiediSostituzioneSistema() {
    SovrascritturaConsentita = 1;
    if (!EsisteSistema(cartella_, stato_.NomeSistema)) return;
    const auto r =
        QMessageBox::warning(this, QString::fromStdString(TitoloSistema(stato_.NomeSistema)),
                             QString::fromStdString(DomandaSostituzione(stato_.NomeSistema)),
                             QMessageBox::Yes | QMessageBox::No);
    SovrascritturaConsentita = r == QMessageBox::Yes ? 1 : 0;
}

void ZUVNumelio::SalvareIlFile(int32_t& DevoChiudere) {
    if (registro_.Registrata(NomiFinestre::SalvareIlFile)) {
        // The system files' own question leaves its answer in SalvataggioAnnullato.
        const int32_t prima = SalvataggioAnnullato;
        SalvataggioAnnullato = 0;
        Apri(NomiFinestre::SalvareIlFile);
        DevoChiudere = SalvataggioAnnullato;
        // NuovoSistema passes the global itself as DevoChiudere. Restoring the old value would
        // then wipe out the answer: a cancel leaves 1, the earlier 0 would overwrite it, and the
        // system would be cleared all the same.
        if (&DevoChiudere != &SalvataggioAnnullato) SalvataggioAnnullato = prima;
        return;
    }
    numelio::SalvareIlFile(
        stato_, cartella_, *messaggi_, [this] { return SalvaSistema(); }, DevoChiudere);
}

void ZUVNumelio::Sviluppa(AzioneComando modo) {
    // The menu's development steps are the driver's "SviluppaSistema" (the count of the forecast
    // numbers and its message included); the toolbar stops silently below six numbers and
    // develops counting only for "SoloCalcolo".
    const bool soloCalcolo = modo == AzioneComando::SoloCalcolo;
    if (modo != AzioneComando::Sviluppa) {
        stato_.ModoSoloCalcolo = soloCalcolo ? 1 : 0;
        // A full development from the bar brings back the two commands that a counting run turns
        // off below. This happens before the test of the six numbers, so they come on even if no
        // development follows.
        if (!soloCalcolo && stato_.OpzioniSviluppo > 0) {
            ImpostaAbilitato("Condizioni(4)", true);
            ImpostaAbilitato("Statistiches", true);
        }
        if (!SeiNumeriInGioco(stato_)) {
            // The mode is cleared on this way out, so that a count that never started does not
            // turn the next development into one.
            stato_.ModoSoloCalcolo = 0;
            return;
        }
    }
    Apri(NomiFinestre::SviluppaSistema);
    if (soloCalcolo) {
        ImpostaAbilitato("Condizioni(4)", false);
        ImpostaAbilitato("Statistiches", false);
    }
}

void ZUVNumelio::ChiudiTutteLeFinestre() {
    numelio::ChiudiTutteLeFinestre(stato_, [this] { ChiudiFinestre(); });
}

// The area's list is a copy, so closing windows does not disturb the loop. The permanent windows
// refuse to close unless RichiestaChiusura is 100, so they stay open when this is called at other
// times. The second loop reaches windows that stand outside the area.
void ZUVNumelio::ChiudiFinestre() {
    for (QMdiSubWindow* s : area_->subWindowList())
        s->close();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible()) w->close();
}

// Only supplies the steps as hooks; their order and the decision belong to ChiusuraPrincipale. The
// hooks hold this window's address and are used during that call. Terminato is emitted only for an
// accepted closing.
void ZUVNumelio::closeEvent(QCloseEvent* e) {
    GanciChiusura g;
    if (registro_.Registrata(NomiFinestre::ChiediSalvaSistema))
        g.ChiediSalvaSistema = [this](int32_t& annullato) {
            // The registered window reads and leaves its answer in the global, so the value is
            // copied in before the call and out after it, whichever variable the caller passed.
            SalvataggioAnnullato = annullato;
            Apri(NomiFinestre::ChiediSalvaSistema);
            annullato = SalvataggioAnnullato;
        };
    else
        g.ChiediSalvaSistema = [this](int32_t& annullato) {
            ChiediSalvaSistema(
                stato_, *messaggi_, [this] { return SalvaSistema(); }, annullato);
        };
    g.ChiudiTutteLeFinestre = [this] { ChiudiFinestre(); };
    g.CancellaFileLavoro = [this] { CancellaFileLavoro(cartella_); };
    if (ChiusuraPrincipale(stato_, cartella_, g, SalvataggioAnnullato) ==
        EsitoChiusura::Rifiutata) {
        e->ignore();
        return;
    }
    e->accept();
    emit Terminato();
}

// Reads the stored path anew at each call, so a change of picture must be written first. An empty
// path or a picture that does not load gives the plain dark background.
void ZUVNumelio::TileMDI() {
    const std::string percorso = LeggiSfondo(cartella_);
    QPixmap immagine;
    if (!percorso.empty()) immagine.load(QString::fromStdString(percorso));
    // The brush repeats the picture, unscaled, from the area's top left corner.
    if (immagine.isNull() || immagine.width() == 0 || immagine.height() == 0)
        area_->setBackground(QApplication::palette().brush(QPalette::Dark));
    else
        area_->setBackground(QBrush(immagine));
}

// The search goes from the nearest window outwards: a modal dialog, then the window around the
// focused widget, then the active sub-window, and last this window. With the focus in a field of
// the forecast it climbs to the sub-window and gives the inner widget's "argomentoAiuto" if set,
// else "Pronostico". The active sub-window is asked only when no widget of the program has the
// focus, since the climb otherwise ends at a window.
QString ZUVNumelio::ArgomentoAttivo() const {
    // A window names its topic by its object name, or by the property "argomentoAiuto".
    auto argomento = [](const QWidget* w) {
        const QVariant v = w->property("argomentoAiuto");
        return v.isValid() ? v.toString() : w->objectName();
    };
    if (QWidget* m = QApplication::activeModalWidget()) return argomento(m);
    if (QWidget* f = QApplication::focusWidget()) {
        for (QWidget* w = f; w; w = w->parentWidget()) {
            if (auto* s = qobject_cast<QMdiSubWindow*>(w))
                return s->widget() && s->widget()->property("argomentoAiuto").isValid()
                           ? argomento(s->widget())
                           : s->objectName();
            if (w->isWindow()) return argomento(w);
        }
    }
    if (QMdiSubWindow* s = area_->activeSubWindow()) return s->objectName();
    return objectName();
}

void ZUVNumelio::Aiuto() {
    ApriAiuto(cartella_, ArgomentoAttivo());
}

} // namespace numelio
