/*
 * Builds the statistics window and redraws it each time another view is chosen. The family buttons
 * all lead to Famiglia, which hides everything, records the family on show and hands over to one
 * of three drawing methods: MostraGriglie for count grids, MostraSomma for the scrollable sums,
 * DisegnaDistribuzione for the bar chart with its value grid. SottoTabella, the scroll bar and
 * Ridisegna go through the same drawing methods, relying on the family and sub-table that were
 * recorded. Right clicks reach ClicDestro through an event filter on the grids, and Stampa
 * captures the window after a temporary change of its look.
 */
#include "statistics/ui/video.h"

#include "common/StatoProgramma.h"
#include "print/StampaStatistiche.h"
#include "print/ui/PerAnteprima.h"
#include "print/ui/StampaProgramma.h"
#include "shell/ui/ServiziFinestre.h"
#include "statistics/ui/ModelloVideo.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedBarSeries>
#include <QStyle>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

namespace numelio {

namespace {

// The slot handed to RicordaPosizione when the window closes.
constexpr int SlotCoordinate = 83;
constexpr int AltezzaRiga = 18;
constexpr int LarghezzaGriglia = 104;
// This index and the next one name the two grids that are not single-column count grids. Both live
// in the same arrays as the others, so hiding, printing and the event filter treat them alike.
constexpr int GrigliaSomma = 33;
constexpr int GrigliaValori = 0;

// The sixteen colours of the old palette.
QColor ColoreTavolozza(int i) {
    static const QColor colori[16] = {
        {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    };
    // The mask keeps the index within 0 to 15 whatever the argument: 17 gives entry 1, and -1
    // gives entry 15.
    return colori[i & 15];
}

// Makes a read-only grid that is exactly as large as its model and returns it hidden; the view
// that needs it shows it. The size is computed once from the model's row and column counts, so a
// model that changed its dimensions later would no longer fit. The parent widget owns the grid.
QTableView* NuovaGriglia(QWidget* genitore, int g, ModelloVideo* m, bool intestazione,
                         int larghezzaColonna) {
    auto* v = new QTableView(genitore);
    v->setObjectName(QString("MSFlex%1").arg(g));
    v->setModel(m);
    v->verticalHeader()->hide();
    v->horizontalHeader()->setVisible(intestazione);
    v->horizontalHeader()->setSectionsClickable(false);
    v->horizontalHeader()->setFixedHeight(AltezzaRiga + 2);
    v->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The minimum is set to the row height too, because the style's own minimum could be larger
    // and the rows would then not match the height computed below.
    v->verticalHeader()->setMinimumSectionSize(AltezzaRiga);
    v->verticalHeader()->setDefaultSectionSize(AltezzaRiga);
    v->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    v->horizontalHeader()->setDefaultSectionSize(larghezzaColonna);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setFocusPolicy(Qt::NoFocus);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setWordWrap(false);
    v->setStyleSheet("QTableView { background-color: rgb(224,224,224); }"
                     "QHeaderView::section { background-color: rgb(192,192,192); }");
    const int bordo = 2 * v->frameWidth();
    // With both scroll bars off, whatever falls outside this size cannot be reached. A count grid
    // of 7 rows with a caption takes 104 pixels by 7 * 18 + 20 = 146, plus the frame on both
    // sides.
    v->setFixedSize(m->columnCount() * larghezzaColonna + bordo,
                    m->rowCount() * AltezzaRiga + (intestazione ? AltezzaRiga + 2 : 0) + bordo);
    v->hide();
    return v;
}

QLabel* Titolo(QWidget* genitore, const char* nome, double punti) {
    auto* l = new QLabel(genitore);
    l->setObjectName(nome);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(punti);
    l->setFont(f);
    l->setStyleSheet("color: rgb(128,0,0);");
    return l;
}

} // namespace

// Creates each widget once; later views only show, hide and refill them. The first view is drawn
// near the end because Famiglia touches the grids, both pages, the labels, the scroll bar and the
// sub-table buttons, which must all exist by then.
video::video(StatoProgramma& stato, ServiziVideo servizi, QWidget* parent)
    : QWidget(parent), stato_(stato), servizi_(std::move(servizi)) {
    setObjectName("video");
    setWindowTitle(QString::fromUtf8(TitoloVideo));
    auto* radice = new QHBoxLayout(this);

    // The family buttons, the close and the print buttons.
    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName("Frame1");
    auto* colonna = new QVBoxLayout(frame1);
    for (const PulsanteVideo& p : PulsantiVideo()) {
        auto* b = new QPushButton(QString::fromUtf8(p.titolo), frame1);
        b->setObjectName(QString("Statvideo%1").arg(p.indice));
        b->setFixedWidth(124);
        // The array is indexed by the button's own number, not by its position in the list, so
        // Statvideo(i) finds the button whose click calls Famiglia(i).
        statvideo_[size_t(p.indice)] = b;
        colonna->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i = p.indice] { Famiglia(i); });
    }
    colonna->addStretch();
    auto* chiudi = new QPushButton(frame1);
    chiudi->setObjectName("Statvideo10");
    chiudi->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    chiudi->setFixedSize(124, 36);
    statvideo_[PulsanteChiudiVideo] = chiudi;
    connect(chiudi, &QPushButton::clicked, this, [this] { Famiglia(PulsanteChiudiVideo); });
    colonna->addWidget(chiudi);
    comStampa_ = new QPushButton(frame1);
    comStampa_->setObjectName("ComStampa");
    comStampa_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    // A style may supply no icon for this pixmap; the button then carries a text instead of
    // staying blank.
    if (comStampa_->icon().isNull()) comStampa_->setText("Stampa");
    comStampa_->setToolTip("Stampa");
    comStampa_->setFixedSize(124, 36);
    connect(comStampa_, &QPushButton::clicked, this, &video::Stampa);
    colonna->addWidget(comStampa_);
    radice->addWidget(frame1);
    frame1_ = frame1;

    auto* destra = new QVBoxLayout;
    radice->addLayout(destra, 1);
    auto* testa = new QHBoxLayout;
    label5_ = new QLabel(this);
    label5_->setObjectName("Label5");
    label1_ = Titolo(this, "Label1", 9.75);
    testa->addWidget(label5_);
    testa->addSpacing(40);
    testa->addWidget(label1_);
    testa->addStretch();
    destra->addLayout(testa);

    // The count grids, each at its place; the views use a part of them.
    paginaGriglie_ = new QWidget(this);
    auto* g = new QGridLayout(paginaGriglie_);
    g->setContentsMargins(0, 0, 0, 0);
    g->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int n = 1; n <= 35; ++n) {
        // The sums grid has other dimensions and no caption row, so it is made after the loop.
        if (n == GrigliaSomma) continue;
        // Grids 23 to 32 have more rows than the rest: 10 for 23 to 27 and 11 for 28 to 32,
        // against 7 for the others.
        const bool resto = n >= 23 && n <= 32;
        modelli_[size_t(n)] = new ModelloVideo(resto ? (n <= 27 ? 10 : 11) : 7, 1, this);
        griglie_[size_t(n)] =
            NuovaGriglia(paginaGriglie_, n, modelli_[size_t(n)], true, LarghezzaGriglia);
        // Several grids share a layout cell, which works because a view shows only its own grids
        // after the rest are hidden. Grids 1 to 22 run eight to a row, so grid 10 lands in row 1,
        // column 1. Grids 23 to 32 run five to a row from the top again, so grid 29 also lands in
        // row 1, column 1. Grids 34 and 35 fill the last two places of row 2.
        int riga = 0, col = 0;
        if (resto) {
            riga = n <= 27 ? 0 : 1;
            col = (n - 23) % 5;
        } else if (n <= 22) {
            riga = (n - 1) / 8;
            col = (n - 1) % 8;
        } else {
            riga = 2;
            col = n == 34 ? 6 : 7;
        }
        g->addWidget(griglie_[size_t(n)], riga, col, Qt::AlignLeft | Qt::AlignTop);
    }
    modelli_[GrigliaSomma] = new ModelloVideo(RigheSomma, ColonneSomma, this);
    griglie_[GrigliaSomma] =
        NuovaGriglia(paginaGriglie_, GrigliaSomma, modelli_[GrigliaSomma], false, 88);
    // The sums grid spans the whole 3 by 8 area, over the cells of the count grids, which are
    // hidden while it is on show.
    g->addWidget(griglie_[GrigliaSomma], 0, 0, 3, 8, Qt::AlignLeft | Qt::AlignTop);
    // Room for the largest views (three rows of count grids, the two rows of remainders, the
    // sums), whichever is on show.
    paginaGriglie_->setMinimumSize(8 * (LarghezzaGriglia + 8), 3 * (8 * AltezzaRiga + 14) + 12);
    destra->addWidget(paginaGriglie_, 1);

    // The chart with the value grid under it.
    paginaGrafico_ = new QWidget(this);
    auto* pg = new QVBoxLayout(paginaGrafico_);
    pg->setContentsMargins(0, 0, 0, 0);
    grafico_ = new QChart;
    grafico_->legend()->hide();
    grafico_->setBackgroundBrush(palette().window());
    grafico_->setMargins(QMargins(4, 4, 4, 4));
    serie_ = new QStackedBarSeries;
    // The width is a fraction of the space of one bar, here about 0.92, which leaves a narrow gap
    // between neighbours.
    serie_->setBarWidth(2.7 / 2.93);
    // A bar set has a single colour, so bars of different colours need several sets. Each set
    // holds a value for every bar, but DisegnaDistribuzione gives a bar its height in one set
    // only, so stacking adds nothing to it.
    for (size_t j = 0; j < insiemi_.size(); ++j) {
        auto* s = new QBarSet(QString());
        s->setColor(ColoreTavolozza(ColoreBarra(int(j))));
        s->setBorderColor(Qt::black);
        for (int k = 0; k < BarreGrafico; ++k)
            s->append(0.0);
        // The handler reads dati_ at the moment of the hover, so it needs no new connection when
        // another table is drawn. Leaving a bar returns early, which keeps the last text in
        // label2_. A bar that is not visible still updates the label but gets no tooltip.
        connect(s, &QBarSet::hovered, this, [this](bool su, int k) {
            if (!su || k < 0 || k >= BarreGrafico) return;
            const BarraGrafico& b = dati_.barre[size_t(k)];
            label2_->setText(QString::fromStdString(TestoBarra(k, b.conteggio)));
            if (b.visibile)
                QToolTip::showText(QCursor::pos(), QString::fromStdString(b.suggerimento));
        });
        insiemi_[j] = s;
        serie_->append(s);
    }
    grafico_->addSeries(serie_);
    // The ruler: the marks of the numbers 1, 5, 10 ... 45, 49 under their bars.
    auto* asseX = new QCategoryAxis;
    // Bars are centred on the whole numbers from 0, so half a unit on each side keeps the first
    // and the last bar from being cut.
    asseX->setRange(-0.5, BarreGrafico - 0.5);
    // By default a category label sits in the middle of its interval; placed on the value, it
    // stands right under the bar it names.
    asseX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int t : TacchePrincipali)
        asseX->append(QString::number(t), t);
    asseX->setGridLineVisible(false);
    auto* asseY = new QValueAxis;
    // The range is fixed and does not follow the data, so the heights in dati_ must already be
    // scaled to AltezzaMassimaBarra.
    asseY->setRange(0, AltezzaMassimaBarra);
    asseY->setVisible(false);
    grafico_->addAxis(asseX, Qt::AlignBottom);
    grafico_->addAxis(asseY, Qt::AlignLeft);
    serie_->attachAxis(asseX);
    serie_->attachAxis(asseY);
    vistaGrafico_ = new QChartView(grafico_, paginaGrafico_);
    vistaGrafico_->setObjectName("Grafico");
    vistaGrafico_->setMinimumHeight(240);
    pg->addWidget(vistaGrafico_, 1);
    auto* sotto = new QHBoxLayout;
    label6_ = new QLabel(paginaGrafico_);
    label6_->setObjectName("Label6");
    label2_ = Titolo(paginaGrafico_, "Label2", 8.25);
    sotto->addWidget(label6_);
    sotto->addSpacing(40);
    sotto->addWidget(label2_);
    sotto->addStretch();
    pg->addLayout(sotto);
    modelli_[GrigliaValori] = new ModelloVideo(10, 5, this);
    griglie_[GrigliaValori] =
        NuovaGriglia(paginaGrafico_, GrigliaValori, modelli_[GrigliaValori], false, 117);
    pg->addWidget(griglie_[GrigliaValori], 0, Qt::AlignLeft);
    destra->addWidget(paginaGrafico_, 1);

    // The sub-table buttons in three rows of five, the sums' scroll bar, the option.
    auto* basso = new QHBoxLayout;
    auto* sottoTabelle = new QGridLayout;
    // The buttons count from 1, so place 0 of commvid_ stays null and loops over the array must
    // test for it.
    for (int k = 1; k <= 15; ++k) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString("Commvid%1").arg(k));
        b->setFixedWidth(80);
        b->hide();
        commvid_[size_t(k)] = b;
        sottoTabelle->addWidget(b, (k - 1) / 5, (k - 1) % 5);
        connect(b, &QPushButton::clicked, this, [this, k] { SottoTabella(k); });
    }
    basso->addLayout(sottoTabelle);
    auto* opzioni = new QVBoxLayout;
    scrol_ = new QScrollBar(Qt::Horizontal, this);
    scrol_->setObjectName("Scrol");
    scrol_->setRange(0, ScorrimentoMassimoSomma);
    scrol_->setSingleStep(1);
    scrol_->setPageStep(1);
    scrol_->setFixedWidth(130);
    scrol_->hide();
    // MostraSomma returns at once outside the sums family, so a change of value cannot draw the
    // sums over another view.
    connect(scrol_, &QScrollBar::valueChanged, this, [this] { MostraSomma(); });
    check1_ = new QCheckBox(QString::fromUtf8(TestoCheckVideo), this);
    check1_->setObjectName("Check1");
    check1_->setChecked(stato_.OpzioniSviluppo == 1 || stato_.OpzioniSviluppo == 3);
    // The clicked signal comes from the user's action and not from setChecked, so neither the
    // initial state above nor the reversal below runs this handler again.
    connect(check1_, &QCheckBox::clicked, this, [this](bool si) {
        if (stato_.SviluppoInCorso) {
            // While a development is running the option must not change, so the tick that Qt has
            // already switched is put back and the state is left alone.
            check1_->setChecked(!si);
            return;
        }
        stato_.OpzioniSviluppo = OpzioniConStatistiche(stato_.OpzioniSviluppo, si);
        if (servizi_.abilitaComandi) servizi_.abilitaComandi(si);
    });
    opzioni->addWidget(scrol_, 0, Qt::AlignLeft);
    opzioni->addWidget(check1_);
    basso->addStretch();
    basso->addLayout(opzioni);
    destra->addLayout(basso);

    // Mouse events on a table arrive at its viewport, not at the view itself, so the filter has to
    // be installed there.
    for (QTableView* v : griglie_)
        if (v) v->viewport()->installEventFilter(this);

    label5_->setText(QString::fromStdString(TestoColonneElaborate(stato_)));
    Famiglia(1);
    // Until Sequele is pressed again the grids carry the captions they were made with.
    if (const VistaGriglie* v = VistaGriglieDi(1)) MostraGriglie(*v, true);
    // This covers a development already running when the window is made; one that starts later is
    // caught by the test in the click handler.
    if (stato_.SviluppoInCorso) check1_->setEnabled(false);
}

video::~video() = default;

// Clears the stage for the next view. Both pages are hidden too, so a drawing method has to show
// its page as well as the grids on it: a grid shown on a hidden page stays invisible.
void video::NascondiTutto() {
    for (QTableView* v : griglie_)
        if (v) v->hide();
    for (QPushButton* b : commvid_)
        if (b) b->hide();
    scrol_->hide();
    label2_->hide();
    label6_->hide();
    paginaGrafico_->hide();
    paginaGriglie_->hide();
}

// Switches to the family of a button. The state is recorded before anything is drawn, because the
// drawing methods and later clicks depend on it. An index with no button leaves the current view
// untouched, since the check comes before anything is hidden.
void video::Famiglia(int indice) {
    if (indice == PulsanteChiudiVideo) {
        if (servizi_.chiudi) {
            servizi_.chiudi();
        } else {
            // In the main window the frame around the window closes with it; closing the
            // window alone would leave that frame empty on the desktop.
            auto* sotto = qobject_cast<QMdiSubWindow*>(parentWidget());
            if (sotto)
                sotto->close();
            else
                close();
        }
        return;
    }
    const PulsanteVideo* p = PulsanteVideoDi(indice);
    if (!p) return;
    // The sums view has no printout, so its button hides the print button and any other family
    // brings it back.
    comStampa_->setVisible(indice != PulsanteSommaVideo);
    label5_->setText(QString::fromStdString(TestoColonneElaborate(stato_)));
    pulsanteFamiglia_ = indice;
    NascondiTutto();
    famigliaCorrente_ = p->famiglia;
    // The list of titles starts at 0 and the buttons at 1, so the first title goes to Commvid1.
    // Buttons beyond the end of the list stay hidden from NascondiTutto.
    for (size_t k = 0; k < p->sottoTabelle.size(); ++k) {
        commvid_[k + 1]->setText(QString::fromUtf8(p->sottoTabelle[k]));
        commvid_[k + 1]->show();
    }
    // For a chart family this is provisional: DisegnaDistribuzione replaces it with the measure of
    // the table drawn.
    vistaCorrente_ = indice;
    if (const VistaGriglie* v = VistaGriglieDi(indice)) {
        MostraGriglie(*v, false);
        return;
    }
    if (p->famiglia == FamigliaVideo::Somma) {
        scrol_->show();
        // Entering the family starts from the first sum table, while the scroll bar keeps the
        // position it had.
        sommaCorrente_ = 0;
        MostraSomma();
        return;
    }
    // A chart family without sub-tables looks up its table under 0; one with sub-tables opens on
    // the first.
    sottoTabella_ = p->sottoTabelle.empty() ? 0 : 1;
    if (const TabellaGrafico* t = TabellaGraficoDi(indice, sottoTabella_)) DisegnaDistribuzione(*t);
}

// Changes the table within the current family. In the sums family buttons 1 to 4 select tables 0
// to 3 and other numbers are ignored. In a chart family the number is recorded only if a table
// exists for it, so a failed lookup leaves the view and its state as they were.
void video::SottoTabella(int k) {
    if (famigliaCorrente_ == FamigliaVideo::Nessuna) return;
    if (famigliaCorrente_ == FamigliaVideo::Somma) {
        if (k < 1 || k > 4) return;
        sommaCorrente_ = k - 1;
        MostraSomma();
        return;
    }
    if (const TabellaGrafico* t = TabellaGraficoDi(pulsanteFamiglia_, k)) {
        sottoTabella_ = k;
        DisegnaDistribuzione(*t);
    }
}

// Fills and shows the grids of one view. It hides nothing, so the caller must have cleared the
// previous view. The constructor calls it a second time over the same grids just to replace their
// captions.
void video::MostraGriglie(const VistaGriglie& v, bool intestazioniIniziali) {
    label1_->setText(QString::fromUtf8(v.titolo));
    for (const GrigliaVideo& g : v.griglie) {
        const std::string titolo = intestazioniIniziali
                                       ? std::string(IntestazioneIniziale(g.griglia))
                                       : IntestazioneGriglia(g, stato_.Condizioni);
        const std::vector<std::string> righe = RigheGriglia(g, stato_.DistribSistema);
        // The function keeps its own copy of the rows, since the local vector is gone when the
        // grid is painted. Rows past the end of the texts come out blank.
        modelli_[size_t(g.griglia)]->Imposta(QString::fromUtf8(titolo), [righe](int r, int) {
            return r < int(righe.size()) ? righe[size_t(r)] : std::string();
        });
        griglie_[size_t(g.griglia)]->show();
    }
    paginaGriglie_->show();
}

void video::MostraSomma() {
    if (famigliaCorrente_ != FamigliaVideo::Somma) return;
    if (sommaCorrente_ > 3) sommaCorrente_ = 0;
    label1_->setText(QString::fromUtf8(TitoloSomma(sommaCorrente_)));
    const DistribSistema* d = &stato_.DistribSistema;
    const int sotto = sommaCorrente_, scorrimento = scrol_->value();
    // The table number and the scroll position are captured by value, so each change of either
    // needs a new call to Imposta. The counts are reached through a pointer into stato_, which
    // must outlive the window.
    modelli_[GrigliaSomma]->Imposta({}, [d, sotto, scorrimento](int r, int c) {
        return CellaSomma(*d, sotto, scorrimento, r, c);
    });
    griglie_[GrigliaSomma]->show();
    paginaGriglie_->show();
}

// Draws one table as bars, labels and value grid. dati_ is filled first because the bars, the zero
// label, the grid and the hover handler all read from it. The address of the table is kept for
// Ridisegna and ClicDestro, so the argument must not be a temporary.
void video::DisegnaDistribuzione(const TabellaGrafico& t) {
    tabella_ = &t;
    vistaCorrente_ = t.misura;
    label1_->setText(QString::fromUtf8(t.titolo));
    dati_ = numelio::Grafico(stato_.DistribSistema, t.misura);
    for (size_t j = 0; j < insiemi_.size(); ++j)
        for (int k = 0; k < BarreGrafico; ++k) {
            const BarraGrafico& b = dati_.barre[size_t(k)];
            // Bar k takes its height in set k % 15 and 0 in the other sets: bar 16 is drawn by set
            // 1 alone, in that set's colour. Writing the zeros as well wipes what the previous
            // table left.
            insiemi_[j]->replace(k, size_t(k % 15) == j && b.visibile ? b.altezza : 0.0);
        }
    label2_->setText(QString());
    label2_->show();
    label6_->setText(QString::fromStdString(dati_.zero));
    label6_->setVisible(t.mostraZero);
    // The grid reads through the address of the member, which stays the same while its contents
    // are replaced by the next drawing.
    const DatiGrafico* dati = &dati_;
    modelli_[GrigliaValori]->Imposta(
        {}, [dati](int r, int c) { return dati->valori[size_t(r)][size_t(c)]; });
    griglie_[GrigliaValori]->show();
    paginaGrafico_->show();
}

// Finds the editor for the clicked grid according to the family on show: by grid number in a count
// view, by the current table in the sums, and from the drawn table for the value grid. If none is
// found, the window name stays empty and nothing happens. The whole action is refused during a
// development.
void video::ClicDestro(int griglia) {
    if (stato_.SviluppoInCorso) return;
    EditoreVideo e;
    if (const VistaGriglie* v = VistaGriglieDi(pulsanteFamiglia_)) {
        for (const GrigliaVideo& g : v->griglie)
            if (g.griglia == griglia) e = g.editore;
    } else if (famigliaCorrente_ == FamigliaVideo::Somma) {
        e = EditoreSomma(sommaCorrente_);
    } else if (tabella_ && griglia == GrigliaValori) {
        e = tabella_->editore;
    }
    if (e.finestra.empty()) return;
    stato_.RichiestaChiusura = 0;
    // A negative type means that the editor needs none, and the current TipoCondizione is kept.
    if (e.tipo >= 0) stato_.TipoCondizione = e.tipo;
    if (!servizi_.registrata || !servizi_.registrata(e.finestra) || !servizi_.apri) return;
    servizi_.apri(e.finestra);
    // The view is redrawn after the editor returns, so changed conditions show up in the captions
    // and texts. This relies on apri blocking until the editor is closed.
    Ridisegna();
}

// The view again after an editor: the family of count grids from its button, the table of a
// family with sub-tables as it stood; the distances between numbers and the numbers are left.
void video::Ridisegna() {
    switch (pulsanteFamiglia_) {
    case 1:
    case 2:
    case 7:
    case 8:
    case 9:
        Famiglia(pulsanteFamiglia_);
        break;
    case 3:
        MostraSomma();
        break;
    case 4:
    case 5:
    case 6:
        if (tabella_) DisegnaDistribuzione(*tabella_);
        break;
    default:
        break;
    }
}

// Turns the release of the right button over a grid into ClicDestro with that grid's index, and
// consumes the event. The type is tested before the cast, because only mouse events may be read as
// QMouseEvent. Everything else goes on to the base class.
bool video::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton)
        for (size_t g = 0; g < griglie_.size(); ++g)
            if (griglie_[g] && oggetto == griglie_[g]->viewport()) {
                ClicDestro(int(g));
                return true;
            }
    return QWidget::eventFilter(oggetto, evento);
}

// The printout: the window in its print look (white grids and background, without the buttons,
// the sub-table buttons and the check box), captured, under the system's name and the date on
// an A4 page in the preview; the window then looks as it did.
void video::Stampa() {
    struct Aspetto {
        QWidget* w;
        QString foglio;
        QPalette tavolozza;
        bool riempi;
    };
    // Each widget's look is recorded just before it is changed, so that it can be put back after
    // the capture.
    std::vector<Aspetto> prima;
    const auto ricorda = [&prima](QWidget* w) {
        prima.push_back({w, w->styleSheet(), w->palette(), w->autoFillBackground()});
    };
    for (QTableView* v : griglie_)
        if (v) {
            ricorda(v);
            v->setStyleSheet("QTableView { background-color: white; }"
                             "QHeaderView::section { background-color: white; }");
        }
    for (QWidget* w : std::initializer_list<QWidget*>{this, label1_, label2_, label5_, label6_}) {
        ricorda(w);
        QPalette p = w->palette();
        p.setColor(QPalette::Window, Qt::white);
        w->setPalette(p);
        // A label normally lets its parent show through; it has to fill its own background for the
        // white to appear.
        w->setAutoFillBackground(true);
    }
    // The chart is a graphics item and not a widget, so its background is kept apart from the
    // list.
    const QBrush sfondoGrafico = grafico_->backgroundBrush();
    grafico_->setBackgroundBrush(Qt::white);
    // Only what is visible now is listed. Showing every button again at the end would bring up
    // sub-table buttons that the current view does not use.
    std::vector<QWidget*> nascosti;
    for (QPushButton* b : commvid_)
        if (b && b->isVisible()) nascosti.push_back(b);
    for (QWidget* w : std::initializer_list<QWidget*>{frame1_, check1_})
        if (w->isVisible()) nascosti.push_back(w);
    for (QWidget* w : nascosti) {
        QSizePolicy sp = w->sizePolicy();
        // Without this the layout would close the gaps left by the hidden widgets, and the picture
        // would show the grids moved or resized.
        sp.setRetainSizeWhenHidden(true);
        w->setSizePolicy(sp);
        w->hide();
    }
    // The capture has to fall between the change of look and its undoing.
    const Immagine figura = CatturaForm(this);
    // The looks go back from last to first, because the labels were recorded when the window's
    // palette had already turned white.
    for (auto it = prima.rbegin(); it != prima.rend(); ++it) {
        it->w->setStyleSheet(it->foglio);
        it->w->setPalette(it->tavolozza);
        it->w->setAutoFillBackground(it->riempi);
    }
    grafico_->setBackgroundBrush(sfondoGrafico);
    for (QWidget* w : nascosti)
        w->show();
    const QDate oggi = QDate::currentDate();
    // The preview starts only once the window has its normal look again; from here on the printout
    // uses the captured picture alone.
    auto ep = NuovoEasyPrint();
    StampaCondizioniSistema(*ep, figura, stato_.NomeSistema,
                            DataItalianaEstesa(oggi.year(), static_cast<unsigned>(oggi.month()),
                                               static_cast<unsigned>(oggi.day())));
}

// Inside the main window it is the surrounding frame that the user moves, so the frame's position
// is remembered; a window standing alone passes itself.
void video::closeEvent(QCloseEvent* e) {
    auto* sotto = qobject_cast<QMdiSubWindow*>(parentWidget());
    RicordaPosizione(sotto ? static_cast<QWidget*>(sotto) : this, stato_, SlotCoordinate);
    QWidget::closeEvent(e);
}

} // namespace numelio
