#include "shell/ui/ZUVNumelio.h"

#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"
#include "shell/ServiziAvvio.h"
#include "shell/ui/MessaggiFinestra.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/SottoFinestraPermanente.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace numelio {

namespace {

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

// The toolbar's pictures: the platform's standard icons, chosen for their meaning.
QIcon Immagine(QStyle* st, int indice) {
    using S = QStyle;
    static constexpr S::StandardPixmap tabella[] = {
        S::SP_FileIcon,
        S::SP_FileIcon,
        S::SP_DialogOpenButton,
        S::SP_DialogSaveButton,
        S::SP_FileDialogDetailedView,
        S::SP_FileDialogInfoView,
        S::SP_FileDialogContentsView,
        S::SP_ArrowUp,
        S::SP_FileDialogListView,
        S::SP_DialogApplyButton,
        S::SP_FileDialogNewFolder,
        S::SP_DirIcon,
        S::SP_DriveFDIcon,
        S::SP_DirHomeIcon,
        S::SP_DriveHDIcon,
        S::SP_BrowserReload,
        S::SP_DialogHelpButton,
        S::SP_DriveNetIcon,
        S::SP_DialogCloseButton,
        S::SP_FileDialogListView,
        S::SP_FileDialogDetailedView,
        S::SP_ComputerIcon,
        S::SP_MediaPlay,
        S::SP_MediaSeekForward,
    };
    if (indice < 0 || indice >= int(std::size(tabella))) return {};
    return st->standardIcon(tabella[indice]);
}

} // namespace

ZUVNumelio::ZUVNumelio(StatoProgramma& stato, const CartellaProgramma& cartella,
                       RegistroFinestre& registro, QWidget* parent)
    : QMainWindow(parent), stato_(stato), cartella_(cartella), registro_(registro),
      area_(new QMdiArea(this)), messaggi_(std::make_unique<MessaggiFinestra>(this, &stato)) {
    setObjectName("ZUVNumelio");
    setCentralWidget(area_);
    for (int i = 0; i < 4; ++i) {
        pannelli_[i] = new QLabel(this);
        pannelli_[i]->setObjectName(QString("Pannello%1").arg(i + 1));
        statusBar()->addWidget(pannelli_[i], i == 0 ? 2 : 1);
    }
    pannelli_[0]->setText("Previsione Colonne =");
    CostruisciMenu();
    CostruisciBarra();
    resize(1024, 720);
    CapitoloNome();
}

ZUVNumelio::ZUVNumelio(StatoProgramma& stato, const CartellaProgramma& cartella, QWidget* parent)
    : ZUVNumelio(stato, cartella, RegistroFinestre::Programma(), parent) {}

ZUVNumelio::~ZUVNumelio() = default;

Messaggi& ZUVNumelio::Avvisi() const {
    return *messaggi_;
}

void ZUVNumelio::CostruisciMenu() {
    for (const MenuPrincipale& m : MenuDellaFinestra()) {
        QMenu* menu = menuBar()->addMenu(Q(m.caption));
        menu->setObjectName(Q(m.nome));
        const bool condizioni = m.voci == "CondProgramma";
        const bool archivio = m.voci == "MenuArchivio";
        StatoVoce top;
        top.azione = menu->menuAction();
        top.sempre = true;
        voci_[std::string(m.nome)] = top;
        for (const Comando& c : m.comandi) {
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
            const Comando* pc = &c;
            connect(a, &QAction::triggered, this,
                    [this, pc, condizioni, archivio] { EseguiComando(*pc, condizioni, archivio); });
            StatoVoce v;
            v.azione = a;
            v.finestra = std::string(c.finestra);
            v.abilitato = c.stato != StatoIniziale::Disabilitato;
            v.sempre = c.finestra.empty();
            voci_[chiave] = v;
        }
        if (m.voci == "MenHelp") {
            // Context menus of the conditions overview, kept here and never shown in the bar.
            for (const SottomenuNascosto& s : SottomenuCondizioni()) {
                QMenu* sotto = menu->addMenu(Q(s.caption));
                sotto->setObjectName(Q(s.nome));
                sotto->menuAction()->setVisible(false);
            }
        }
    }
    for (auto& [k, v] : voci_)
        Applica(v);
}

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
}

void ZUVNumelio::Applica(StatoVoce& v) {
    if (!v.azione) return;
    const bool disponibile = v.sempre || registro_.Registrata(v.finestra);
    v.azione->setEnabled(v.abilitato && disponibile);
}

QAction* ZUVNumelio::Azione(std::string_view chiave) const {
    auto it = voci_.find(chiave);
    return it == voci_.end() ? nullptr : it->second.azione;
}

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

void ZUVNumelio::AggiornaComandi() {
    for (auto& [k, v] : voci_)
        Applica(v);
}

void ZUVNumelio::DisabilitaMenuSistema() {
    for (std::string_view k : ComandiDelSistema())
        ImpostaAbilitato(k, false);
    ImpostaAbilitato(MenuDelSistema, false);
}

void ZUVNumelio::AbilitaMenuSistema() {
    if (stato_.ColonneInMemoria < 1 && stato_.ColonneTotali < 1) return;
    for (std::string_view k : ComandiDelSistema())
        ImpostaAbilitato(k, true);
    ImpostaAbilitato(MenuDelSistema, true);
}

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

void ZUVNumelio::CaricaCondizioniInGioco() {
    if (condizioni_) return;
    QWidget* w = registro_.CondizioniInGioco()
                     ? registro_.CondizioniInGioco()(stato_, cartella_, *this)
                     : Segnaposto("Condizioni:");
    if (!w) w = Segnaposto("Condizioni:");
    condizioni_ = new SottoFinestraPermanente(stato_);
    condizioni_->setObjectName("CondizioniInGioco");
    condizioni_->setWidget(w);
    condizioni_->setWindowTitle(w->windowTitle().isEmpty() ? "Condizioni:" : w->windowTitle());
    area_->addSubWindow(condizioni_);
    condizioni_->showNormal();
}

void ZUVNumelio::CaricaPronostico() {
    if (pronostico_) return;
    QWidget* w = registro_.Pronostico() ? registro_.Pronostico()(stato_, cartella_, *this)
                                        : Segnaposto("Pronostico:");
    if (!w) w = Segnaposto("Pronostico:");
    pronostico_ = new SottoFinestraPermanente(stato_);
    pronostico_->setObjectName("Pronostico");
    pronostico_->setWidget(w);
    area_->addSubWindow(pronostico_);
    pronostico_->showNormal();
    CapitoloNome();
}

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

bool ZUVNumelio::Apri(std::string_view finestra) {
    if (finestra.empty()) return false;
    return registro_.Esegui(finestra, stato_, cartella_, *this);
}

void ZUVNumelio::EseguiComando(const Comando& c, bool menuCondizioni, bool menuArchivio) {
    if (menuCondizioni) {
        stato_.RichiestaChiusura = 0;
        if (c.tipoCondizione != TipoInvariato) stato_.TipoCondizione = c.tipoCondizione;
    }
    Esegui(c.azione, c.finestra, c.apertura);
    if (menuArchivio) stato_.TestoScambio.clear();
}

void ZUVNumelio::EseguiPulsante(const PulsanteBarra& p) {
    Esegui(p.azione, p.finestra, p.apertura);
}

void ZUVNumelio::Esegui(AzioneComando azione, std::string_view finestra, Apertura) {
    using A = AzioneComando;
    switch (azione) {
    case A::Nessuna:
        return;
    case A::Esci:
        close();
        return;
    case A::Livello:
        Apri(finestra);
        stato_.TipoCondizione = 87;
        Apri("AggiornaGrigliaCondizioni");
        return;
    default:
        Apri(finestra);
        return;
    }
}

} // namespace numelio
