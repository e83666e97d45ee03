/*
 * Runs one window in two forms, one for groups called Link and one for groups called Quadro, with
 * a fixed profile supplying the texts, sizes and number style of each. The window keeps no copy of
 * the groups: gruppi_ holds them, the grids read it through callbacks, and a user action changes
 * it first and then redraws from it. Edits that alter a group end in Cambiato, while moving
 * between groups or sorting does not. The statistics are worked out while their panel is showing,
 * from the program state and the current group number. Opening, "OK" and "Annulla" belong to the
 * base class FinestraModifica.
 */
#include "conditions/ui/FinestraGruppi.h"

#include "common/FormatoNumeri.h"
#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "conditions/CatalogoCondizioni.h"
#include "engine/StatisticheGruppi.h"
#include "forecast/StatistichePronostico.h"
#include "shell/ui/ModelloCelle.h"
#include "shell/ui/ServiziFinestre.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace numelio {

namespace {

using Riga = GruppiCondizioni::Riga;

// What tells the two windows apart.
struct ProfiloGruppi {
    // Becomes the window's object name, and the help button passes that same name to ApriAiuto, so
    // changing it also changes which help is asked for.
    const char* nome;
    const char* titolo;
    ParteTabelle parte;
    int codiceCalcolo;
    const char* intestazioneGruppo; // the group grid's heading, before the number
    const char* etichettaNumero;    // beside the group's number
    const char* elimina;
    const char* frameIntervallo; // the range frame's caption
    const char* etichettaGruppo; // under the group's own range
    const char* statistiche;     // the statistics frame
    // Length of the statistics table, counting the row for zero. Statistiche reads as many
    // counters as this from the engine's result, so the result arrays must be at least this long.
    int righeStatistiche;
    bool spaziato; // numbers written with a leading blank
};

// Being a free function over static data, it can be called in the constructor's initialiser list,
// before any member exists. The reference stays valid for the whole run. A type other than Link
// gets the Quadro profile.
const ProfiloGruppi& ProfiloDi(TipoGruppo t) {
    // The values are matched to the fields by position, so a field added to or moved in
    // ProfiloGruppi must be added or moved in both profiles. The 201 rows here are numbered 0 to
    // 200.
    static const ProfiloGruppi link{"Links",
                                    "Link:",
                                    ParteTabelle::Link,
                                    15,
                                    "Link N° ",
                                    "Link N°",
                                    "Elimina Link",
                                    "",
                                    "Errori ammessi nella  Link",
                                    "Statistiche del Link:",
                                    201,
                                    false};
    static const ProfiloGruppi punti{"LinksPunti",
                                     "Punti tra Condizioni:",
                                     ParteTabelle::Punti,
                                     16,
                                     "Quadro N° ",
                                     "Quadr  N°",
                                     "Elimina Quadro",
                                     "Punti Indovinati nella Link:",
                                     "",
                                     "Statistiche del Quadro:",
                                     PuntiMassimiStatistica + 1,
                                     true};
    return t == TipoGruppo::Link ? link : punti;
}

const QColor Celeste(0, 255, 255); // the current cell of a list

// The length is passed explicitly because a string_view need not end with a null character. The
// bytes are read as UTF-8.
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

FinestraGruppi::FinestraGruppi(StatoProgramma& stato, const CartellaProgramma& cartella,
                               ServiziModifica servizi, TipoGruppo tipo, QWidget* parent)
    : FinestraModifica(stato, cartella, std::move(servizi),
                       {{ProfiloDi(tipo).parte}, ProfiloDi(tipo).codiceCalcolo, 111}, parent),
      tipo_(tipo) {
    // The initialiser list above looks the profile up by the parameter tipo, because tipo_ is set
    // only after the base class has been built.
    const ProfiloGruppi& p = ProfiloDi(tipo);
    setObjectName(p.nome);
    setWindowTitle(p.titolo);
    // The copies are taken (by the edit cycle) before the slots no longer in force leave the
    // groups, so "Annulla" brings them back and "OK" counts their going as a change.
    gruppi_ = std::make_unique<GruppiCondizioni>(stato.Condizioni, tipo, stato.NumeroMassimo);
    // Filled before Costruisci because the statistics model takes its row count from this vector.
    // The size never changes afterwards; the texts are placeholders until the panel is first
    // opened.
    testiStatistiche_.assign(static_cast<size_t>(p.righeStatistiche),
                             tipo == TipoGruppo::Link ? "0" : " 0");
    // The order matters: Costruisci asks gruppi_ which range rows exist, and Mostra writes into
    // the widgets that Costruisci makes.
    Costruisci();
    Mostra();
    Pronta();
}

FinestraGruppi::~FinestraGruppi() = default;

// Index i is 0 for the "Da:" box and 1 for the "A:" box. Ask only for rows that HaRiga accepts,
// since the boxes of a missing row are never created.
QComboBox* FinestraGruppi::Combo(Riga r, int i) const {
    return combo_[static_cast<size_t>(r)][static_cast<size_t>(i)];
}

void FinestraGruppi::Costruisci() {
    const ProfiloGruppi& p = ProfiloDi(tipo_);

    // The two lists: a row per slot, its name and its number.
    for (int g = 0; g < 2; ++g) {
        // The callbacks look at gruppi_ whenever the view asks, so nothing is copied into the
        // model and a change in the groups needs just a Ricarica to appear.
        auto* m = new ModelloCelle(this);
        // The row count is fixed whatever the lists hold: with 3 conditions, rows 3 to 199 are
        // blank. Code that takes a row from these grids must therefore expect one past the end of
        // the list, and Sposta's limit of 199 depends on this number.
        m->righe = [] { return 200; };
        m->colonne = [] { return 2; };
        m->testo = [this, g](int r, int c) -> QString {
            const std::vector<int>& v = g == 0 ? gruppi_->InGioco() : gruppi_->NelGruppo();
            if (r >= static_cast<int>(v.size())) return {};
            const int s = v[static_cast<size_t>(r)];
            if (c == 0) return Q(gruppi_->Nome(s));
            // The same slot 7 reads " 7" in the Quadro window and "7" in the Link window.
            return ProfiloDi(tipo_).spaziato ? Q(Str(s)) : QString::number(s);
        };
        m->allineamento = [](int, int c) -> Qt::Alignment {
            return c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        };
        m->sfondo = [this, g](int r, int c) -> std::optional<QColor> {
            // The view is stored in lista_ at the end of this loop, after it has received its
            // model, so the callback has to cope with an empty entry. The focus test means that at
            // most one of the two lists shows a coloured cell.
            QTableView* v = lista_[static_cast<size_t>(g)];
            if (!v || !v->hasFocus()) return std::nullopt;
            const QModelIndex i = v->currentIndex();
            if (i.isValid() && i.row() == r && i.column() == c) return Celeste;
            return std::nullopt;
        };
        // The group list's heading contains the current group number, so it too is out of date
        // after a move to another group until the model is reloaded.
        m->intestazione = [this, g](Qt::Orientation o, int s) -> QString {
            if (o == Qt::Vertical) return QString::number(s + 1);
            if (s == 1) return {};
            if (g == 0) return "Condizioni in Gioco";
            const ProfiloGruppi& pr = ProfiloDi(tipo_);
            return QString(pr.intestazioneGruppo) + (pr.spaziato
                                                         ? Q(Str(gruppi_->Corrente()))
                                                         : QString::number(gruppi_->Corrente()));
        };
        auto* v = new QTableView(this);
        v->setObjectName(g == 0 ? "MSFLink1" : "MSFLink2");
        // Must come before the connection to selectionModel() below: setModel gives the view a new
        // selection model, and a connection made earlier would be to the old one.
        v->setModel(m);
        // With selection off, the current cell is marked by the sfondo callback alone.
        v->setSelectionMode(QAbstractItemView::NoSelection);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Tab leaves the grid for the next control instead of walking through its cells.
        v->setTabKeyNavigation(false);
        v->verticalHeader()->hide();
        v->verticalHeader()->setDefaultSectionSize(20);
        v->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        v->setColumnWidth(0, 180);
        v->setColumnWidth(1, 42);
        v->setFixedSize(240, 258);
        // Two filters are needed because focus events reach the view itself, while mouse events
        // reach its viewport. eventFilter tells them apart by the object.
        v->installEventFilter(this);
        v->viewport()->installEventFilter(this);
        // The current cell stays in the name column.
        connect(v->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, v, m](const QModelIndex& ora, const QModelIndex&) {
                    // Setting the index calls this handler again, but with column 0, so it stops
                    // there: a click on (4, 1) becomes (4, 0).
                    if (ora.isValid() && ora.column() != 0)
                        v->setCurrentIndex(m->index(ora.row(), 0));
                    // Both models are repainted without a null test, so no current cell may be set
                    // until both lists have been built. Mostra is the first to set one, after
                    // Costruisci.
                    for (ModelloCelle* x : modelloLista_)
                        x->Ridipingi();
                });
        lista_[static_cast<size_t>(g)] = v;
        modelloLista_[static_cast<size_t>(g)] = m;
    }
    auto* frameInGioco = new QGroupBox(this);
    (new QVBoxLayout(frameInGioco))->addWidget(lista_[0]);
    frameGruppo_ = new QGroupBox(this);
    (new QVBoxLayout(frameGruppo_))->addWidget(lista_[1]);

    // The position in this array is the button's identity: it gives the object name, ComTogAgg0 to
    // ComTogAgg6, and the connections and layouts below use the same indices.
    const char* testi[7] = {"<>", "--", "+", p.elimina, "Ordina", "", ""};
    for (int i = 0; i < 7; ++i) {
        auto* b = new QPushButton(testi[i], this);
        b->setObjectName(QString("ComTogAgg%1").arg(i));
        // In a dialog, Qt makes push buttons auto-default, and Enter could then press one of them,
        // for instance the one that deletes the group.
        b->setAutoDefault(false);
        comTogAgg_[static_cast<size_t>(i)] = b;
    }
    comTogAgg_[0]->setFixedWidth(40);
    comTogAgg_[0]->setMinimumHeight(150);
    comTogAgg_[5]->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    comTogAgg_[5]->setToolTip(" Statistiche sulle colonne vincenti ");
    comTogAgg_[6]->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    comTogAgg_[6]->setToolTip("  Impostazione di ricerca dell'archivio  ");
    // Decided once, when the window is built. The function object is tested before the call
    // because calling an empty one would fail.
    comTogAgg_[6]->setEnabled(servizi_.registrata && servizi_.registrata(NomiFinestre::Ricerca));
    comTogAgg_[6]->hide();
    connect(comTogAgg_[0], &QPushButton::clicked, this, [this] { Sposta(); });
    connect(comTogAgg_[1], &QPushButton::clicked, this, [this] { Naviga(false); });
    connect(comTogAgg_[2], &QPushButton::clicked, this, [this] { Naviga(true); });
    connect(comTogAgg_[3], &QPushButton::clicked, this, [this] { Elimina(); });
    // The editor refreshes its lists first, since the window's Mostra merely displays what the
    // editor holds. Cambiato is not called, so sorting starts no recalculation from here.
    connect(comTogAgg_[4], &QPushButton::clicked, this, [this] {
        gruppi_->Mostra();
        Mostra();
    });
    connect(comTogAgg_[5], &QPushButton::clicked, this,
            [this] { MostraStatistiche(!statisticheVisibili_); });
    // When apri returns, the panel is shown and its figures are worked out again, with the draws
    // in play read afresh.
    connect(comTogAgg_[6], &QPushButton::clicked, this, [this] {
        if (servizi_.apri) servizi_.apri(NomiFinestre::Ricerca);
        MostraStatistiche(true);
    });

    const char* ok[2] = {"Annulla", "OK"};
    for (int i = 0; i < 2; ++i) {
        commOkAnn_[static_cast<size_t>(i)] = new QPushButton(ok[i], this);
        commOkAnn_[static_cast<size_t>(i)]->setObjectName(QString("CommOkAnn%1").arg(i));
        commOkAnn_[static_cast<size_t>(i)]->setAutoDefault(false);
        commOkAnn_[static_cast<size_t>(i)]->setMinimumHeight(32);
    }
    connect(commOkAnn_[0], &QPushButton::clicked, this, &FinestraModifica::ChiudiConAnnulla);
    connect(commOkAnn_[1], &QPushButton::clicked, this, &FinestraModifica::ChiudiConOK);

    // The range rows.
    auto* frameIntervallo = new QGroupBox(p.frameIntervallo, this);
    frameIntervallo->setObjectName("FrameIntervallo");
    auto* righe = new QVBoxLayout(frameIntervallo);
    label1_ = new QLabel(frameIntervallo);
    label1_->setObjectName("Label10");
    label1_->setAlignment(Qt::AlignCenter);
    righe->addWidget(label1_);
    righe->addWidget(CreaRigaIntervallo(Riga::Gruppo, p.etichettaGruppo));
    // MostraIntervalli uses this same test before touching the boxes, so the two must stay in
    // agreement.
    if (gruppi_->HaRiga(Riga::Totali))
        righe->addWidget(CreaRigaIntervallo(Riga::Totali, "Errori ammessi tra tutte le Link"));
    righe->addWidget(CreaRigaIntervallo(Riga::Sbagliati, "Link Sbagliati:"));
    righe->addStretch();

    auto* navigazione = new QGroupBox(this);
    auto* nl = new QHBoxLayout(navigazione);
    nl->addWidget(comTogAgg_[1]);
    nl->addWidget(comTogAgg_[2]);
    auto* centro = new QVBoxLayout;
    centro->addWidget(comTogAgg_[4]);
    centro->addWidget(navigazione);
    centro->addWidget(comTogAgg_[5], 0, Qt::AlignHCenter);
    centro->addWidget(CreaFramSviluppo(this));
    centro->addStretch();

    auto* frameNumero = new QGroupBox(this);
    auto* fn = new QGridLayout(frameNumero);
    auto* etichettaNumero = new QLabel(p.etichettaNumero, frameNumero);
    etichettaNumero->setObjectName("Label11");
    labLinkNum_ = new QLabel(frameNumero);
    labLinkNum_->setObjectName("LabLinkNum");
    fn->addWidget(etichettaNumero, 0, 0);
    fn->addWidget(labLinkNum_, 0, 1);
    fn->addWidget(comTogAgg_[3], 1, 0, 1, 2);
    auto* aiuto = new QPushButton(this);
    aiuto->setObjectName("ImageHelp");
    aiuto->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    aiuto->setToolTip(" Help ");
    aiuto->setAutoDefault(false);
    // The name is read at the click and is the one the constructor took from the profile.
    connect(aiuto, &QPushButton::clicked, this, [this] { ApriAiuto(cartella_, objectName()); });
    auto* destra = new QVBoxLayout;
    destra->addWidget(frameNumero);
    destra->addStretch();
    auto* bottoni = new QVBoxLayout;
    bottoni->addWidget(commOkAnn_[0]);
    bottoni->addWidget(commOkAnn_[1]);
    bottoni->addWidget(aiuto, 0, Qt::AlignRight);
    bottoni->addStretch();

    auto* liste = new QHBoxLayout;
    liste->addWidget(frameInGioco);
    liste->addWidget(comTogAgg_[0], 0, Qt::AlignVCenter);
    liste->addWidget(frameGruppo_);
    auto* sotto = new QHBoxLayout;
    sotto->addWidget(frameIntervallo, 1);
    sotto->addLayout(centro);
    sotto->addLayout(destra);
    sotto->addLayout(bottoni);
    auto* principale = new QVBoxLayout;
    principale->addLayout(liste);
    principale->addLayout(sotto);

    // The statistics panel, beside the rest, shown on request.
    modelloStatistiche_ = new ModelloCelle(this);
    // The first column is the row index itself, so row 3 stands for 3 errors in the Link window
    // and 3 points in the Quadro window.
    modelloStatistiche_->righe = [this] { return static_cast<int>(testiStatistiche_.size()); };
    modelloStatistiche_->colonne = [] { return 2; };
    modelloStatistiche_->testo = [this](int r, int c) {
        return c == 0 ? QString::number(r) : Q(testiStatistiche_[static_cast<size_t>(r)]);
    };
    statistiche_ = new QTableView(this);
    statistiche_->setObjectName("MSFColFilRis");
    statistiche_->setModel(modelloStatistiche_);
    statistiche_->horizontalHeader()->hide();
    statistiche_->verticalHeader()->hide();
    statistiche_->verticalHeader()->setDefaultSectionSize(15);
    statistiche_->setColumnWidth(0, 32);
    statistiche_->setColumnWidth(1, 64);
    statistiche_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    statistiche_->setSelectionMode(QAbstractItemView::NoSelection);
    statistiche_->setFixedWidth(120);
    frameStatistiche_ = new QGroupBox(p.statistiche, this);
    frameStatistiche_->setObjectName("FrameStatistiche");
    auto* fs = new QVBoxLayout(frameStatistiche_);
    // labSt_ is created just for the Quadro window; Statistiche writes to it in the matching
    // branch only.
    if (tipo_ == TipoGruppo::Punti) {
        labSt_ = new QLabel(frameStatistiche_);
        labSt_->setObjectName("LabSt");
        labSt_->setWordWrap(true);
        fs->addWidget(labSt_);
    }
    fs->addWidget(statistiche_, 1);
    // Adding the button to this layout makes it a child of the statistics frame, so it cannot be
    // seen while the frame is hidden.
    fs->addWidget(comTogAgg_[6]);
    frameStatistiche_->hide();

    auto* tutto = new QHBoxLayout(this);
    tutto->addLayout(principale);
    tutto->addWidget(frameStatistiche_);
    // Ties the window to its size hint: it grows when the statistics panel appears, shrinks when
    // the panel is hidden, and cannot be resized by hand.
    tutto->setSizeConstraint(QLayout::SetFixedSize);
}

// Builds the "Da:" and "A:" pair for one range and leaves both boxes empty; MostraIntervalli fills
// them. The numeric value of r indexes both nomi and combo_, so the values of Riga must stay
// within 0 to 2.
QWidget* FinestraGruppi::CreaRigaIntervallo(Riga r, const QString& etichetta) {
    auto* w = new QWidget(this);
    auto* l = new QGridLayout(w);
    l->setContentsMargins(0, 2, 0, 2);
    static const char* nomi[3] = {"Combo1", "CombTra", "CombTraL"};
    for (int i = 0; i < 2; ++i) {
        auto* c = new QComboBox(w);
        // The digit is appended to a name that may already end in one: the two boxes under
        // "Combo1" are Combo10 and Combo11.
        c->setObjectName(QString("%1%2").arg(nomi[static_cast<int>(r)]).arg(i));
        c->setMinimumWidth(70);
        c->setMaxVisibleItems(16);
        // Qt sends activated for a choice made by the user, not for setCurrentIndex, so refilling
        // the boxes does not come back through here.
        connect(c, &QComboBox::activated, this, [this, r, i](int indice) { Scegli(r, i, indice); });
        combo_[static_cast<size_t>(r)][static_cast<size_t>(i)] = c;
        l->addWidget(new QLabel(i == 0 ? "Da:" : "A:", w), 0, 2 * i);
        l->addWidget(c, 0, 2 * i + 1);
    }
    if (!etichetta.isEmpty()) {
        auto* e = new QLabel(etichetta, w);
        e->setAlignment(Qt::AlignCenter);
        l->addWidget(e, 1, 0, 1, 4);
    }
    return w;
}

// Brings the whole window, apart from the statistics, into line with the editor. With
// dopoSpostamento true, the active list and the current rows are left alone, so that Sposta can
// put the cursor back where the user was working.
void FinestraGruppi::Mostra(bool dopoSpostamento) {
    const ProfiloGruppi& p = ProfiloDi(tipo_);
    const int n = gruppi_->Corrente();
    const int conta = gruppi_->CondizioniNelGruppo();
    const QString numero = p.spaziato ? Q(Str(n)) : QString::number(n);
    if (tipo_ == TipoGruppo::Link)
        frameGruppo_->setTitle("Condizioni Inserite nella Link " + QString::number(conta));
    else
        frameGruppo_->setTitle((dopoSpostamento ? QString("Condizioni Inserite nel quadro ")
                                                : QString("Condizioni Inserite nel Quadro: ")) +
                               Q(Str(conta)));
    label1_->setText("Numero =" + numero);
    labLinkNum_->setText(QString::number(n));
    comTogAgg_[2]->setEnabled(gruppi_->SuccessivoAbilitato());
    for (ModelloCelle* m : modelloLista_)
        m->Ricarica();
    if (!dopoSpostamento) {
        // After a change of group, "<>" inserts from the list of conditions in play until the
        // group's list receives the focus.
        grigliaAttiva_ = 1;
        for (QTableView* v : lista_) {
            v->setCurrentIndex(v->model()->index(0, 0));
            v->scrollToTop();
        }
    }
    MostraIntervalli();
}

// Shows the editor's limits in the range boxes, rebuilding a box's items only when its choices
// have changed.
void FinestraGruppi::MostraIntervalli() {
    inRiempimento_ = true;
    for (Riga r : {Riga::Gruppo, Riga::Totali, Riga::Sbagliati}) {
        if (!gruppi_->HaRiga(r)) continue;
        const std::vector<int32_t> scelte = gruppi_->Scelte(r);
        const GruppiCondizioni::Limiti l = gruppi_->Valori(r);
        for (int i = 0; i < 2; ++i) {
            QComboBox* c = Combo(r, i);
            // A list is recognised by its length and its first text, so two lists of choices that
            // agree in both are taken as the same one. The front() call is reached only with
            // equal, non-zero counts, hence never on an empty vector.
            if (c->count() != static_cast<int>(scelte.size()) ||
                (c->count() > 0 && c->itemText(0) != Q(gruppi_->TestoScelta(r, scelte.front())))) {
                c->clear();
                for (int32_t v : scelte)
                    c->addItem(Q(gruppi_->TestoScelta(r, v)), v);
            }
            // The limit is looked up by the value stored with the item, not by position. If it is
            // not among the choices, findData gives -1 and the box shows no choice.
            c->setCurrentIndex(c->findData(i == 0 ? l.da : l.a));
        }
    }
    inRiempimento_ = false;
}

// The limit goes to the editor, and both boxes of every row are then read back from it, so the
// window shows what the editor actually kept.
void FinestraGruppi::Scegli(Riga r, int i, int indice) {
    if (inRiempimento_ || indice < 0) return;
    const int32_t v = Combo(r, i)->itemData(indice).toInt();
    if (i == 0)
        gruppi_->ImpostaDa(r, v);
    else
        gruppi_->ImpostaA(r, v);
    MostraIntervalli();
    // Not every choice counts as a change: the editor decides whether the range in this row has to
    // be applied.
    if (gruppi_->RangeDaApplicare(r)) Cambiato();
}

// Moves the current condition into or out of the group, according to the list last used. That list
// is remembered in grigliaAttiva_ because clicking "<>" can take the focus away from both grids.
void FinestraGruppi::Sposta() {
    QTableView* v = lista_[static_cast<size_t>(grigliaAttiva_ - 1)];
    // Taken before the groups change, to be restored at the end. It may lie beyond the last entry,
    // as the grid has blank rows, and it is passed to the editor as it is.
    const int riga = v->currentIndex().isValid() ? v->currentIndex().row() : 0;
    if (grigliaAttiva_ == 2)
        gruppi_->Togli(riga);
    else if (gruppi_->Inserisci(riga)) {
        // The row it went to comes into view.
        const int r = gruppi_->CondizioniNelGruppo() - 1;
        lista_[1]->scrollTo(modelloLista_[1]->index(r, 0));
    }
    Mostra(true);
    // The cursor returns to the same row, so pressing "<>" again acts on whatever condition now
    // stands there.
    v->setCurrentIndex(v->model()->index(std::min(riga, 199), 0));
    Statistiche();
    Cambiato();
}

// Changes the group on display and none of its contents, so there is no call to Cambiato.
void FinestraGruppi::Naviga(bool avanti) {
    const bool mosso = avanti ? gruppi_->Successivo() : gruppi_->Precedente();
    if (mosso) {
        Mostra();
        statistiche_->scrollToTop();
        Statistiche();
    }
    // Repeated outside the test because Mostra, which also sets it, does not run when the move was
    // refused.
    comTogAgg_[2]->setEnabled(gruppi_->SuccessivoAbilitato());
}

void FinestraGruppi::Elimina() {
    gruppi_->Elimina();
    // Mostra asks the editor again for the current group, so the window follows whichever one is
    // current after the deletion.
    Mostra();
    Statistiche();
    Cambiato();
}

void FinestraGruppi::MostraStatistiche(bool mostra) {
    // Must be set before the call to Statistiche, which returns at once while this is false.
    statisticheVisibili_ = mostra;
    // The button was hidden on its own account in Costruisci, so showing the frame around it would
    // not be enough to reveal it.
    comTogAgg_[6]->setVisible(mostra);
    frameStatistiche_->setVisible(mostra);
    if (mostra) Statistiche();
}

// Recomputes the table for the current group, and does no work while the panel is hidden. The
// conditions are taken from stato_, and the editor supplies just the group number.
void FinestraGruppi::Statistiche() {
    if (!statisticheVisibili_) return;
    const std::vector<NumeriEstrazione> estrazioni = NumeriEstrazioniInGioco(cartella_);
    const IngressoSviluppo base = IngressoPerGruppi(stato_);
    if (tipo_ == TipoGruppo::Link) {
        const StatisticaLink s = StatisticheLink(base, gruppi_->Corrente(), estrazioni);
        for (size_t r = 0; r < testiStatistiche_.size(); ++r)
            testiStatistiche_[r] = PercentualeLink(s.perErrori[r], s.estrazioni);
    } else {
        const StatisticaQuadro s = StatisticheQuadro(base, gruppi_->Corrente(), estrazioni);
        // A row with no draws shows " 0" without a percent sign, which sets it apart from a small
        // percentage.
        for (size_t r = 0; r < testiStatistiche_.size(); ++r)
            testiStatistiche_[r] =
                s.perPunti[r] > 0 ? PercentualeQuadro(s.perPunti[r], s.estrazioni) + "%" : " 0";
        labSt_->setText(
            Q("Condizioni Sbagliate= " + PercentualeQuadro(s.sbagliate, s.estrazioni) + "%"));
    }
    // A repaint is enough because the texts change but the number of rows does not.
    modelloStatistiche_->Ridipingi();
}

// Opens the window that edits the condition in this slot. It does nothing during a recalculation,
// for a slot without an entry in the catalogue, or when that window is not registered.
void FinestraGruppi::ApriCondizione(int slot) {
    if (stato_.RicalcoloInCorso) return;
    const std::optional<EditoreCatalogo> e = EditoreDelCatalogo(slot);
    if (!e || !servizi_.registrata || !servizi_.registrata(e->finestra) || !servizi_.apri) return;
    // The shared state is prepared before the window opens. TipoCondizione is left as it was when
    // the catalogue entry carries none.
    stato_.RichiestaChiusura = 0;
    if (e->TipoCondizione) stato_.TipoCondizione = *e->TipoCondizione;
    servizi_.apri(e->finestra);
    // The condition may have been altered in the meantime, so the editor refreshes its lists
    // before the window draws them again.
    gruppi_->Mostra();
    Mostra();
    if (tipo_ == TipoGruppo::Link) Statistiche();
}

// Does the same as RicostruisciDerivate below: the window holds no derived data, so both calls are
// passed on to the editor.
void FinestraGruppi::PrimaDelCalcolo() {
    gruppi_->RicostruisciDerivate();
}

void FinestraGruppi::RicostruisciDerivate() {
    gruppi_->RicostruisciDerivate();
}

// Follows which list has the focus and opens a condition on a right click. The focus event still
// goes on to the base class, whereas a right-button release over a grid ends here.
bool FinestraGruppi::eventFilter(QObject* oggetto, QEvent* evento) {
    for (int g = 0; g < 2; ++g) {
        QTableView* v = lista_[static_cast<size_t>(g)];
        // The filters are installed before the views are stored in lista_, so an event may arrive
        // while an entry is still empty.
        if (!v) continue;
        if (oggetto == v && evento->type() == QEvent::FocusIn) {
            grigliaAttiva_ = g + 1;
            for (ModelloCelle* m : modelloLista_)
                m->Ridipingi();
        }
        if (oggetto == v->viewport() && evento->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(evento);
            if (m->button() != Qt::RightButton) continue;
            // The position is relative to the viewport, which is what indexAt expects. A click in
            // either column counts, since only the row is used.
            const QModelIndex i = v->indexAt(m->position().toPoint());
            if (!i.isValid()) return true;
            v->setCurrentIndex(v->model()->index(i.row(), 0));
            const std::vector<int>& elenco = g == 0 ? gruppi_->InGioco() : gruppi_->NelGruppo();
            // Blank rows below the last condition open nothing. The slot is passed by value, so
            // ApriCondizione can have the editor refresh its lists without affecting it.
            if (i.row() < static_cast<int>(elenco.size()))
                ApriCondizione(elenco[static_cast<size_t>(i.row())]);
            return true;
        }
    }
    return FinestraModifica::eventFilter(oggetto, evento);
}

} // namespace numelio
