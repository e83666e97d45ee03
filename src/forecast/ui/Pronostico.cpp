/*
 * Builds the forecast window and keeps it in step with the shared StatoProgramma, which holds the
 * forecast, the column counts and the flags of a running development. The board's model reports
 * its changes through callbacks set in the constructor. The command buttons, three of the function
 * keys and Enter on the board meet in CalcSviluppo, which starts work itself or opens another
 * window through the optional functions in servizi_; each of these is tested before it is called.
 * A development reports through Contatore, Avanzamento, Tempi and ColoreRidotte, which may be
 * called from another thread. What is enabled depends on the lock, on SviluppoInCorso and on
 * ModoRielaborazione, so a change to one of them must be followed by a refresh of the controls.
 */
#include "forecast/ui/Pronostico.h"

#include "archive/SceltaArchivio.h"
#include "archive/ui/StemmaGioco.h"
#include "common/CartellaProgramma.h"
#include "common/Costo.h"
#include "common/FormatoNumeri.h"
#include "common/Messaggi.h"
#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "forecast/ListaMidi.h"
#include "forecast/RidottoPersonale.h"
#include "forecast/TavolaPronostico.h"
#include "forecast/ui/GrigliaPronostico.h"
#include "forecast/ui/LettoreMidi.h"
#include "forecast/ui/StatComputer.h"
#include "shell/ui/ServiziFinestre.h"
#include "systems/FileColonne.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

namespace numelio {

namespace {

// &H00BBGGRR colours of the old design.
QColor Bgr(uint32_t bgr) {
    // The lowest byte is red, the opposite of Qt's usual 0xRRGGBB. For example 0x000080FF gives
    // red 255, green 128, blue 0, an orange; read as RGB it would be a blue.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// A plain label does not paint its own background, so the fill must be switched on for the palette
// colour to show. The text is forced to black because the backgrounds are light and a dark desktop
// theme would otherwise put light text on them.
void Sfondo(QWidget* w, const QColor& c) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::WindowText, Qt::black);
    w->setPalette(p);
}

// A counter's caption, its background in the byte order Bgr expects, and its tooltip, null when it
// has none.
struct DescrizioneContatore {
    const char* didascalia;
    uint32_t sfondo;
    const char* suggerimento;
};

// The position in this table is the counter's index: row i becomes labba_[i] and the object name
// Labba followed by i, and it is the number callers pass to Contatore. Reordering the rows would
// send values to the wrong labels.
constexpr DescrizioneContatore Contatori[11] = {
    {"In gioco", 0x00C0E0FF, nullptr},
    {"Col.  integrali", 0x00FFFFC0, nullptr},
    {"Lire, Euro", 0x00C0E0FF, nullptr},
    {"Col. ridotte", 0x00C0FFC0, nullptr},
    {"Col. condizionate", 0x00C0E0FF, nullptr},
    {"Col. Eliminate", 0x00FFFFC0, nullptr},
    {"Capogiochi:", 0x00C0E0FF, nullptr},
    {"Gar.", 0x00C0FFC0, nullptr},
    {"Fatt. Riduz.", 0x00FFFFC0, "  Numero di colonne scartate per ogni una Accettata  "},
    {"Col. Rappr.", 0x00FFFFC0, "  Numero di colonne rappresentate sul sistema ridotto  "},
    {"Su.", 0x00C0FFC0, nullptr},
};

// Here indice, not the position in the table, identifies the command: it is the slot in comandi_
// and the number CalcSviluppo switches on. The order of the table decides only where the button is
// placed. No button uses 12.
struct DescrizioneComando {
    int indice;
    const char* testo;
    const char* suggerimento;
};

// The buttons that showed a picture get a short caption of their tooltip.
constexpr DescrizioneComando Comandi[] = {
    {0, "Sviluppa", " Sviluppa Le Colonne  "},
    {2, "Interrompi", " Interrompi Elaborazione "},
    {1, "Ridotto pers.", " Inserisci ridotto personale "},
    {3, "Apri", " Apri "},
    {4, "Imposta", " Imposta sistema "},
    {5, "Ridotti", "  Ridotti Immediati  "},
    {6, "St.S", " Statistiche sul pronostico "},
    {10, "St.A", " Statistiche sull'archivio  "},
    {7, "Cruciverba", nullptr},
    {8, "Casuale", " Pronostico statistico + casuale "},
    {11, "Musica Midi", nullptr},
    {13, "Tutti", "  Segna tutti i numeri  "},
    {14, "Nessuno", "  Libera tutti i numeri  "},
    {9, "Sequele", " Sequele sul sistema "},
};

// The flags leave out editing and dragging. The table takes ownership of the item when it is
// passed to setItem, so callers must not delete it or put it in two cells.
QTableWidgetItem* Cella(const QString& testo) {
    auto* i = new QTableWidgetItem(testo);
    i->setTextAlignment(Qt::AlignCenter);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return i;
}

// Fills columns 1 to 5 of a statistics row; the cycle cell takes its alarm colour.
void RigaMisure(QTableWidget* g, int riga, const MisureUscite& m) {
    // setItem deletes the item it replaces, so a row can be refilled any number of times. Column 0
    // is left to the caller, because it holds a class in one table and a number in the other.
    g->setItem(riga, 1, Cella(QString::number(m.Usciti)));
    g->setItem(riga, 2, Cella(QString::fromStdString(TestoFrequenza(m.Frequenza))));
    g->setItem(riga, 3, Cella(QString::number(m.Ritardo)));
    g->setItem(riga, 4, Cella(QString::number(m.RitardoMax)));
    const std::string ciclo = TestoCiclo(m.Ciclo);
    QTableWidgetItem* c = Cella(QString::fromStdString(ciclo));
    // The alarm is judged from the formatted text rather than from the measure, so the colour
    // agrees with what the user reads. A red alarm is drawn pure red, the other kind orange, and
    // both in bold.
    const AllarmeCiclo a = AllarmeDelCiclo(ciclo);
    if (a != AllarmeCiclo::Nessuno) {
        c->setForeground(a == AllarmeCiclo::Rosso ? Bgr(0x000000FF) : Bgr(0x000080FF));
        QFont f = c->font();
        f.setBold(true);
        c->setFont(f);
    }
    g->setItem(riga, 5, c);
}

// Makes a read-only table with single selection, no row numbers and rows 18 pixels high. The
// number of headings sets the number of columns. The parent owns the table.
QTableWidget* NuovaGriglia(int righe, const QStringList& intestazioni, QWidget* parent) {
    auto* g = new QTableWidget(righe, static_cast<int>(intestazioni.size()), parent);
    g->setHorizontalHeaderLabels(intestazioni);
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setDefaultSectionSize(18);
    return g;
}

} // namespace

// The order of the steps matters. The board's widget takes a reference to tavola_, so the model
// comes first; the callbacks touch widgets, so they are set once the window is built, and before
// the first AggiornaPronostico. The key actions must exist before MostraSviluppoInCorso, whose
// call to AggiornaComandi skips keys it cannot find.
Pronostico::Pronostico(StatoProgramma& stato, const CartellaProgramma& cartella,
                       ServiziPronostico servizi, QWidget* parent)
    : QWidget(parent), stato_(stato), cartella_(cartella), servizi_(std::move(servizi)),
      musica_(std::make_unique<LettoreMidi>()) {
    setObjectName("Pronostico");
    setWindowTitle("Pronostico:");
    tavola_ = std::make_unique<TavolaPronostico>(stato_, [this] { SvuotaColonneSistema(); });
    CostruisciFinestra();
    tavola_->Cambiata = [this](int) { griglia_->update(); };
    tavola_->Contatori = [this](const ContatoriTavola& c) { MostraContatori(c); };
    tavola_->StatisticheDaAggiornare = [this] {
        if (StatistichePronosticoVisibili()) MostraStatistichePronostico();
    };
    connect(griglia_, &GrigliaPronostico::RicalcoloDaRichiedere, this,
            &Pronostico::RichiediRicalcolo);
    connect(griglia_, &GrigliaPronostico::InvioPremuto, this, [this] { CalcSviluppo(0); });
    AggiornaPronostico();
    CaricaImmagineArchivio();
    CostruisciTasti();
    MostraSviluppoInCorso(false);
}

Pronostico::~Pronostico() = default;

// Gives null for an index outside 0 to 14 instead of reading past the array.
QPushButton* Pronostico::Comando(int indice) const {
    return indice >= 0 && indice < 15 ? comandi_[static_cast<size_t>(indice)] : nullptr;
}

// Lays out the board, the counters and the right-hand column on top, then the progress rows, the
// commands and the three optional frames. Qt's parent links own the widgets; the members are plain
// pointers to them, valid as long as the window lives.
void Pronostico::CostruisciFinestra() {
    auto* principale = new QVBoxLayout(this);

    auto* alto = new QHBoxLayout;
    frame1_ = new QGroupBox("Pronostico:", this);
    frame1_->setObjectName("Frame1");
    auto* l1 = new QVBoxLayout(frame1_);
    griglia_ = new GrigliaPronostico(stato_, *tavola_, frame1_);
    l1->addWidget(griglia_);
    alto->addWidget(frame1_);
    alto->addWidget(CostruisciContatori());

    auto* destra = new QVBoxLayout;
    image1_ = new QLabel(this);
    image1_->setObjectName("Image1");
    image1_->setFixedSize(110, 80);
    image1_->setAlignment(Qt::AlignCenter);
    image1_->setFrameShape(QFrame::Box);
    destra->addWidget(image1_);
    comRossoNero_ = new QPushButton("Blocca", this);
    comRossoNero_->setObjectName("ComRossoNero");
    comRossoNero_->setToolTip("  Blocca Pronostico  ");
    connect(comRossoNero_, &QPushButton::clicked, this, &Pronostico::AlternaBlocco);
    destra->addWidget(comRossoNero_);
    commSuperStar_ = new QPushButton("SuperStar", this);
    commSuperStar_->setObjectName("CommSuperStar");
    commSuperStar_->hide();
    connect(commSuperStar_, &QPushButton::clicked, this, [this] {
        if (servizi_.ApriFinestra) servizi_.ApriFinestra(NomiFinestre::ImSuperStar);
    });
    // The box is shown by the options for the Italian slips; it takes its place in the column
    // above the command it shows, never over the board's caption.
    checkItaEst_ = new QCheckBox("Gioca SuperStar", this);
    checkItaEst_->setObjectName("CheckItaEst");
    checkItaEst_->hide();
    connect(checkItaEst_, &QCheckBox::toggled, this, [this](bool giocata) {
        // GiocaSuperStar is a two-valued code, 2 for played and 1 for not played, not a boolean:
        // testing it for non-zero would always be true with these values.
        stato_.GiocaSuperStar = giocata ? 2 : 1;
        commSuperStar_->setVisible(giocata);
    });
    destra->addWidget(checkItaEst_);
    destra->addWidget(commSuperStar_);
    auto* aiuto = new QPushButton("?", this);
    aiuto->setObjectName("ImageHelp");
    aiuto->setToolTip(" Help ");
    aiuto->setFixedWidth(28);
    connect(aiuto, &QPushButton::clicked, this,
            [this] { ApriAiuto(cartella_, QStringLiteral("Pronostico")); });
    destra->addWidget(aiuto, 0, Qt::AlignRight);
    destra->addStretch();
    alto->addLayout(destra);
    principale->addLayout(alto);

    // The progress of the running development and its times.
    auto* progresso = new QGridLayout;
    pictCalcolo_ = new QProgressBar(this);
    pictCalcolo_->setObjectName("PictCalcolo");
    // Avanzamento multiplies its fraction by the same 4290, so the two numbers must change
    // together.
    pictCalcolo_->setRange(0, 4290);
    pictCalcolo_->setTextVisible(false);
    pictCalcolo_->setFixedHeight(12);
    pictCalcolo_->setStyleSheet("QProgressBar { background: #008080; border: 1px solid gray; }"
                                "QProgressBar::chunk { background: #FF4040; }");
    QSizePolicy sp = pictCalcolo_->sizePolicy();
    // The hidden bar keeps its place in the layout; otherwise the rows below would jump each time
    // a development starts or ends.
    sp.setRetainSizeWhenHidden(true);
    pictCalcolo_->setSizePolicy(sp);
    pictCalcolo_->hide();
    progresso->addWidget(pictCalcolo_, 0, 0, 1, 6);
    progresso->addWidget(new QLabel("Tempo Stimato:", this), 1, 0);
    tempoStimato_ = new QLabel("00.00.00.00", this);
    tempoStimato_->setObjectName("TempoCalcolo2");
    progresso->addWidget(tempoStimato_, 1, 1);
    progresso->addWidget(new QLabel("Tempo Trascorso:", this), 1, 2);
    tempoTrascorso_ = new QLabel("00.00.00.00", this);
    tempoTrascorso_->setObjectName("TempoCalcolo3");
    progresso->addWidget(tempoTrascorso_, 1, 3);
    progresso->addWidget(new QLabel("Concorso N.", this), 1, 4);
    numConcorso_ = new QLabel(this);
    numConcorso_->setObjectName("LabNumConcorso");
    progresso->addWidget(numConcorso_, 1, 5);
    labRicalcolo_ = new QLabel("Rielaborazione Sistema:", this);
    labRicalcolo_->setObjectName("LabRicalcolo");
    labRicalcolo_->setStyleSheet("color: #C00000; font-weight: bold;");
    labRicalcolo_->hide();
    progresso->addWidget(labRicalcolo_, 2, 0, 1, 6);
    principale->addLayout(progresso);

    principale->addWidget(CostruisciComandi());
    // The three frames hide themselves as they are built. AlternaFrame swaps the first two, so
    // they share the room under the commands, and only the frequency table is given stretch to
    // take extra height.
    fram_ = CostruisciStatistiche();
    framFrequenza_ = CostruisciFrequenza();
    frame3_ = CostruisciMusica();
    principale->addWidget(fram_);
    principale->addWidget(framFrequenza_, 1);
    principale->addWidget(frame3_);
    principale->addStretch(0);
}

// One row for each entry of Contatori. The value labels start empty and are filled by the first
// AggiornaPronostico.
QWidget* Pronostico::CostruisciContatori() {
    auto* riquadro = new QGroupBox(this);
    riquadro->setObjectName("FrameContatori");
    auto* g = new QGridLayout(riquadro);
    g->setVerticalSpacing(2);
    for (int i = 0; i < 11; ++i) {
        const auto& d = Contatori[i];
        auto* didascalia = new QLabel(d.didascalia, riquadro);
        auto* valore = new QLabel(riquadro);
        valore->setObjectName(QString("Labba%1").arg(i));
        valore->setMinimumWidth(110);
        valore->setFrameShape(QFrame::Panel);
        valore->setFrameShadow(QFrame::Sunken);
        valore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Sfondo(valore, Bgr(d.sfondo));
        if (d.suggerimento) valore->setToolTip(d.suggerimento);
        g->addWidget(didascalia, i, 0);
        g->addWidget(valore, i, 1);
        labba_[static_cast<size_t>(i)] = valore;
    }
    return riquadro;
}

QWidget* Pronostico::CostruisciComandi() {
    auto* riquadro = new QWidget(this);
    auto* g = new QGridLayout(riquadro);
    g->setContentsMargins(0, 0, 0, 0);
    int k = 0;
    for (const auto& d : Comandi) {
        auto* b = new QPushButton(d.testo, riquadro);
        b->setObjectName(QString("CalcSviluppo%1").arg(d.indice));
        if (d.suggerimento) b->setToolTip(d.suggerimento);
        b->setAutoDefault(false);
        const int indice = d.indice;
        connect(b, &QPushButton::clicked, this, [this, indice] { CalcSviluppo(indice); });
        comandi_[static_cast<size_t>(d.indice)] = b;
        // The stop button takes the place of the develop button.
        if (d.indice == 2) {
            // Commands 0 and 2 share the first cell, and MostraSviluppoInCorso shows one of them
            // at a time. The stop button does not advance k, so the others fill rows of seven
            // without a gap: Cruciverba is the eighth of them, has k = 7 and lands in row 1,
            // column 0.
            g->addWidget(b, 0, 0);
            continue;
        }
        g->addWidget(b, k / 7, k % 7);
        ++k;
    }
    comandi_[0]->setDefault(true);
    return riquadro;
}

QGroupBox* Pronostico::CostruisciStatistiche() {
    auto* f = new QGroupBox("Statistiche sul Pronostico:", this);
    f->setObjectName("Fram");
    auto* l = new QVBoxLayout(f);
    statistiche_ =
        NuovaGriglia(7, {"Valore", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"}, f);
    statistiche_->setObjectName("MSFLStatistiche");
    for (int k = 0; k <= 6; ++k)
        statistiche_->setItem(k, 0, Cella(QString("%1 =").arg(k)));
    // Seven rows of 18 pixels, the height set in NuovaGriglia, plus 28 for the heading and the
    // border: 154 pixels, enough to see classes 0 to 6 without scrolling.
    statistiche_->setMinimumHeight(7 * 18 + 28);
    l->addWidget(statistiche_);
    f->hide();
    return f;
}

QGroupBox* Pronostico::CostruisciFrequenza() {
    auto* f = new QGroupBox("Frequenza Numeri:", this);
    f->setObjectName("FramFrequenza");
    auto* l = new QVBoxLayout(f);
    frequenza_ = NuovaGriglia(stato_.NumeroMassimo,
                              {"Val", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"}, f);
    frequenza_->setObjectName("MSFrequenza");
    frequenza_->setMinimumHeight(200);
    frequenza_->horizontalHeader()->setSectionsClickable(true);
    // Sorting is done by OrdinaFrequenza and not by the table, which would compare the cells'
    // formatted text instead of the measures behind it.
    connect(frequenza_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &Pronostico::OrdinaFrequenza);
    l->addWidget(frequenza_);
    f->hide();
    return f;
}

QGroupBox* Pronostico::CostruisciMusica() {
    auto* f = new QGroupBox("Musica Midi:", this);
    f->setObjectName("Frame3");
    auto* l = new QHBoxLayout(f);
    midi_ = NuovaGriglia(0, {"Musica"}, f);
    midi_->setObjectName("MSFGestioneS");
    midi_->horizontalHeader()->hide();
    midi_->horizontalHeader()->setStretchLastSection(true);
    midi_->setFixedHeight(110);
    midi_->setMinimumWidth(170);
    connect(midi_, &QTableWidget::cellClicked, this, [this](int r, int) { ScegliMidi(r); });
    midi_->installEventFilter(this);
    l->addWidget(midi_);
    auto* volume = new QVBoxLayout;
    volume->addWidget(new QLabel("Volume:", f));
    slider1_ = new QSlider(Qt::Horizontal, f);
    slider1_->setObjectName("Slider1");
    slider1_->setRange(LettoreMidi::VolumeMinimo, LettoreMidi::VolumeMassimo);
    // Set before valueChanged is connected further down, so building the window does not change
    // the program's volume. The text box gets the same 1 by hand for that reason.
    slider1_->setValue(1);
    slider1_->installEventFilter(this);
    volume->addWidget(slider1_);
    text1_ = new QLineEdit("1", f);
    text1_->setObjectName("Text1");
    text1_->setReadOnly(true);
    text1_->setFixedWidth(50);
    volume->addWidget(text1_);
    auto* chiudi = new QPushButton("Close Midi", f);
    chiudi->setObjectName("CloseMid");
    // The music command is given back to the main window here, as in closeEvent; CalcSviluppo
    // takes it away when it shows the frame.
    connect(chiudi, &QPushButton::clicked, this, [this] {
        ChiudiMidi();
        frame3_->hide();
        if (servizi_.AbilitaMusica) servizi_.AbilitaMusica(true);
        AdattaDimensioni();
    });
    volume->addWidget(chiudi);
    volume->addStretch();
    l->addLayout(volume);
    connect(slider1_, &QSlider::valueChanged, this, [this](int v) {
        text1_->setText(QString::number(v));
        ImpostaVolume();
    });

    // The cells show the names from the list, and ScegliMidi later reads the cell's text back to
    // find the file. Changing how a name is displayed here would therefore break playing it.
    const ListaMidi lista = CaricaListaMidi(cartella_("midi"));
    midi_->setRowCount(static_cast<int>(lista.Nomi.size()));
    for (int r = 0; r < static_cast<int>(lista.Nomi.size()); ++r) {
        QTableWidgetItem* c = Cella(QString::fromStdString(lista.Nomi[static_cast<size_t>(r)]));
        c->setBackground(r % 2 == 0 ? Bgr(0x00C0E0FF) : Bgr(0x00C0C0FF));
        midi_->setItem(r, 0, c);
    }
    // Makes the first tune current, so that a key pressed on the list has a row to play before
    // anything is clicked.
    if (midi_->rowCount() > 0) midi_->setCurrentCell(0, 0);
    f->hide();
    return f;
}

bool Pronostico::eventFilter(QObject* o, QEvent* e) {
    if (o == midi_ && e->type() == QEvent::KeyPress) {
        // A key on the list plays the row that is current when the key goes down.
        if (midi_->currentRow() >= 0) ScegliMidi(midi_->currentRow());
    } else if (o == slider1_ && e->type() == QEvent::KeyPress) {
        // Left and minus take 10 off the volume, right and plus add 10, and any other key passes a
        // step of 0. The new value reaches the sound through valueChanged. Returning true consumes
        // the key, so the slider's own key steps do not apply on top of these.
        const int tasto = static_cast<QKeyEvent*>(e)->key();
        int passo = 0;
        if (tasto == Qt::Key_Left || tasto == Qt::Key_Minus) passo = -10;
        if (tasto == Qt::Key_Right || tasto == Qt::Key_Plus) passo = 10;
        slider1_->setValue(
            PassoVolume(slider1_->value(), passo, slider1_->minimum(), slider1_->maximum()));
        return true;
    }
    // A key on the tune list also ends here and is not consumed, so the table still handles it,
    // for example to move the current row.
    return QWidget::eventFilter(o, e);
}

// Whatever plays is stopped before the cell is looked up, so a row without an item just leaves
// silence. The result of Suona is ignored: a tune that cannot be played shows no message.
void Pronostico::ScegliMidi(int riga) {
    ChiudiMidi();
    const QTableWidgetItem* c = midi_->item(riga, 0);
    if (!c) return;
    musica_->Suona(PercorsoMidi(cartella_("midi"), c->text().toStdString()));
}

void Pronostico::ChiudiMidi() {
    musica_->Chiudi();
}

// The program's own volume: its sounds and its music.
void Pronostico::ImpostaVolume() {
    // The read-only text box, kept equal to the slider, is the source of the value.
    const int valore = text1_->text().toInt();
    // The qualified name is needed, because inside the class the plain name means this method and
    // hides the free function. The free function takes a fraction, so 50 becomes 0.5, while the
    // player takes 0 to 100 and does its own division.
    numelio::ImpostaVolume(valore / 100.0);
    musica_->ImpostaVolume(valore);
}

void Pronostico::CaricaImmagineArchivio() {
    // Works on a lower-case copy, so the name in the state keeps its spelling while the lookup
    // does not depend on it.
    std::string file = stato_.FileArchivioPaese;
    std::transform(file.begin(), file.end(), file.begin(), ::tolower);
    const ArchivioPaese& archivio = ArchivioDelFile(file);
    // A picture of the player's own under the country's name, else the program's drawing.
    const std::string paese =
        std::string(archivio.file).substr(0, std::string(archivio.file).find('.'));
    // The picture's name is the record's file name up to its first dot: a record abc.dat would
    // look for archivii/abc.jpg. A name without a dot is used whole, since substr accepts npos as
    // a length. A missing or unreadable picture gives a null pixmap, which selects the drawn
    // emblem.
    QPixmap p(QString::fromStdString(cartella_("archivii/" + paese + ".jpg").string()));
    if (p.isNull()) {
        image1_->setPixmap(StemmaGioco(archivio, image1_->size()));
        return;
    }
    image1_->setPixmap(p.scaled(image1_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// While the window is hidden the shared state can change, so the commands and the open statistics
// are brought up to date at every showing.
void Pronostico::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    AggiornaComandi();
    if (StatistichePronosticoVisibili()) MostraStatistichePronostico();
}

bool Pronostico::event(QEvent* e) {
    // The forecast statistics follow the draws in play, which other windows may have changed.
    if (e->type() == QEvent::WindowActivate && StatistichePronosticoVisibili())
        MostraStatistichePronostico();
    return QWidget::event(e);
}

// Shows the four counters that depend on the marked numbers alone. The cost written here is that
// of the forecast; AggiornaPronostico replaces it afterwards with the system's cost.
void Pronostico::MostraContatori(const ContatoriTavola& c) {
    labba_[ContatoreInGioco]->setText(QString::number(c.InGioco));
    labba_[ContatoreIntegrali]->setText(QString::number(c.Integrali));
    labba_[ContatoreCosto]->setText(QString::fromStdString(c.TestoCosto));
    labba_[ContatoreCapogiochi]->setText(QString::number(c.Fissi));
}

// Refreshes everything that derives from the state. The board's counters come first and the column
// counters last, because both write the cost label and the system's cost must be the one that
// stays.
void Pronostico::AggiornaPronostico() {
    tavola_->AggiornaContatori();
    labba_[ContatoreGaranzia]->setText(QString::fromStdString(TestoGaranzia(stato_)));
    labba_[ContatoreSu]->setText(QString::fromStdString(TestoSu(stato_)));
    ImpostaSuperStar(stato_.GiocaSuperStar == 2);
    AggiornaContatoriColonne();
    griglia_->update();
}

void Pronostico::AggiornaContatoriColonne() {
    labba_[ContatoreRidotte]->setText(QString::fromStdString(Str(stato_.ColonneFinali)));
    labba_[ContatoreCondizionate]->setText(QString::fromStdString(Str(stato_.ColonneCondizionate)));
    labba_[ContatoreEliminate]->setText("0");
    // A refresh also writes to the state: as long as there are columns, it marks them as not
    // saved.
    if (stato_.ColonneTotali > 0) stato_.ColonneNonSalvate = true;
    const bool ridotto = stato_.ColonneFinali > 0;
    labba_[ContatoreRappresentate]->setText(
        ridotto ? QString::fromStdString(Str(stato_.ColonneNonRidotte)) : QString("0"));
    // The factor is the number of columns before reduction divided by the number kept: 1000
    // columns reduced to 50 give 20. With no final columns, or none before the reduction, the
    // label shows 0 and no division takes place.
    labba_[ContatoreFattore]->setText(ridotto && stato_.ColonneNonRidotte > 0
                                          ? QString::fromStdString(TestoFattoreRiduzione(
                                                static_cast<float>(stato_.ColonneNonRidotte) /
                                                static_cast<float>(stato_.ColonneFinali)))
                                          : QString("0"));
    // The system's columns, not the forecast's full development, are what a system costs.
    MostraCosto();
}

// The calculation is run for its effect on stato_; the label then shows the text found there.
void Pronostico::MostraCosto() {
    CostoDelSistema(stato_);
    labba_[ContatoreCosto]->setText(QString::fromStdString(stato_.TestoCosto));
}

// setChecked emits toggled only when the box really changes. The state and the button are
// therefore set here as well, or a call with the value the box already has would leave them as
// they were.
void Pronostico::ImpostaSuperStar(bool giocata) {
    checkItaEst_->setChecked(giocata);
    stato_.GiocaSuperStar = giocata ? 2 : 1;
    commSuperStar_->setVisible(giocata);
}

// An empty name brings back the plain title.
void Pronostico::ImpostaCaption(const std::string& NomeSistema) {
    setWindowTitle(
        NomeSistema.empty()
            ? QString("Pronostico:")
            : QString::fromStdString("Pronostico   ...Nome sistema = " + NomeSistema + ".cna"));
}

// ---- the dashboard, from any thread ----

void Pronostico::SulThreadDellaFinestra(std::function<void()> f) {
    // On the window's own thread the change happens at once. From another thread it is queued and
    // the caller goes on without waiting, so the function must own what it uses: references to the
    // caller's locals could be gone when it runs. Qt drops the queued call if the window is
    // destroyed first.
    if (QThread::currentThread() == thread())
        f();
    else
        QMetaObject::invokeMethod(this, std::move(f), Qt::QueuedConnection);
}

void Pronostico::Contatore(int indice, const std::string& testo) {
    // Indexes outside the eleven counters are ignored. The text is converted to a QString held by
    // the lambda, so the caller's string need not outlive the call.
    if (indice < 0 || indice > 10) return;
    SulThreadDellaFinestra([this, indice, t = QString::fromStdString(testo)] {
        labba_[static_cast<size_t>(indice)]->setText(t);
    });
}

void Pronostico::Avanzamento(bool visibile, double frazione) {
    SulThreadDellaFinestra([this, visibile, frazione] {
        pictCalcolo_->setVisible(visibile);
        // The fraction is limited to 0 to 1 before scaling: 0.5 gives 2145, and 1.5 gives 4290, a
        // full bar.
        pictCalcolo_->setValue(static_cast<int>(std::clamp(frazione, 0.0, 1.0) * 4290));
    });
}

void Pronostico::Tempi(const std::string& stimato, const std::string& trascorso) {
    SulThreadDellaFinestra(
        [this, s = QString::fromStdString(stimato), t = QString::fromStdString(trascorso)] {
            tempoStimato_->setText(s);
            tempoTrascorso_->setText(t);
        });
}

// Light cyan during a reduction, light pink otherwise. The cyan is the same colour ApplicaRidotto
// sets as 0x00FFFF80.
void Pronostico::ColoreRidotte(bool riduzione) {
    SulThreadDellaFinestra([this, riduzione] {
        Sfondo(labba_[ContatoreRidotte], riduzione ? QColor(128, 255, 255) : QColor(255, 192, 192));
    });
}

// ---- lock ----

bool Pronostico::Bloccato() const {
    return tavola_->Bloccata();
}

// The caption names what the next click will do, so it reads Sblocca while the board is locked.
void Pronostico::AlternaBlocco() {
    const bool blocca = !tavola_->Bloccata();
    tavola_->Blocca(blocca);
    comRossoNero_->setText(blocca ? "Sblocca" : "Blocca");
    if (blocca) {
        Sfondo(comRossoNero_, Bgr(0x0080FFFF));
        comRossoNero_->setStyleSheet("background-color: #FFFF80;");
    } else {
        comRossoNero_->setStyleSheet(QString());
    }
    // Unlocking does not by itself make the board usable: a running development still keeps it
    // disabled. The two buttons that mark or clear the whole board also wait for
    // ModoRielaborazione to be 0.
    frame1_->setEnabled(!blocca && !stato_.SviluppoInCorso);
    const bool comandi = !blocca && stato_.ModoRielaborazione == 0;
    comandi_[13]->setEnabled(comandi);
    comandi_[14]->setEnabled(comandi);
}

// ---- development ----

void Pronostico::MostraSviluppoInCorso(bool inCorso) {
    // Swaps the develop and stop buttons, which share one cell. The sequences button appears only
    // during a run with option 1 or 3, the same options for which SviluppaPronostico opens the
    // video window at the end.
    comandi_[8]->setVisible(!inCorso);
    comandi_[2]->setVisible(inCorso);
    comandi_[0]->setVisible(!inCorso);
    comandi_[9]->setVisible(inCorso &&
                            (stato_.OpzioniSviluppo == 1 || stato_.OpzioniSviluppo == 3));
    if (inCorso) {
        // The immediate recalculation runs only in calculation mode 1 with its option on (the
        // option reads 0 while its run lasts).
        const bool immediato =
            stato_.ModoCalcolo == 1 && (stato_.OpzioneImmediato == 1 || stato_.RicalcoloInCorso);
        // In an immediate recalculation the board is left as it is, so the user can go on marking
        // numbers while the columns are worked out.
        if (!immediato) frame1_->setEnabled(false);
        // Marking or clearing the whole board would change the forecast under the run; in an
        // immediate recalculation the change starts the run again, as on the board.
        comandi_[13]->setEnabled(immediato && !tavola_->Bloccata());
        comandi_[14]->setEnabled(immediato && !tavola_->Bloccata());
        setCursor(Qt::BusyCursor);
        // A child without a cursor of its own shows its parent's, so the stop button is given the
        // arrow to look clickable under the busy cursor.
        comandi_[2]->setCursor(Qt::ArrowCursor);
    } else {
        frame1_->setEnabled(!tavola_->Bloccata() && stato_.ModoRielaborazione == 0);
        const bool tutti = !tavola_->Bloccata() && stato_.ModoRielaborazione == 0;
        comandi_[13]->setEnabled(tutti);
        comandi_[14]->setEnabled(tutti);
        unsetCursor();
    }
    // The commands that open windows follow stato_.SviluppoInCorso, not the inCorso argument.
    AggiornaComandi();
}

// ---- what is there ----

bool Pronostico::Disponibile(std::string_view chiave) const {
    // Without a function to open windows nothing is available. With one but no function to ask,
    // every window counts as available.
    if (!servizi_.ApriFinestra) return false;
    return !servizi_.Disponibile || servizi_.Disponibile(chiave);
}

// The buttons that open another window are there only with that window.
bool Pronostico::ComandoDisponibile(int indice) const {
    // Commands missing from this list act inside this window or open their own dialog, so they
    // need no other window and are always available in this sense.
    switch (indice) {
    case 3:
        return Disponibile(NomiFinestre::GestioneSistemi);
    case 4:
        return Disponibile(NomiFinestre::Sviluppatore);
    case 5:
        return Disponibile(NomiFinestre::GestRidotti);
    case 7:
        return Disponibile(NomiFinestre::Cruciverba);
    case 9:
        return Disponibile(NomiFinestre::video);
    default:
        return true;
    }
}

void Pronostico::CostruisciTasti() {
    struct Voce {
        int tasto;
        std::function<void()> esegui;
    };
    namespace N = NomiFinestre;
    const auto apri = [this](std::string_view chiave) {
        // The closure keeps only a view of the key, not a copy of its characters. The key must
        // therefore be a constant that outlives the action, as a temporary string would leave the
        // view dangling.
        return [this, chiave] {
            // For spoglio the cursor request goes first, when it is available, and the window
            // itself is opened after it.
            if (chiave == N::spoglio && Disponibile(N::CursoreSuSpoglio))
                servizi_.ApriFinestra(N::CursoreSuSpoglio);
            if (servizi_.ApriFinestra) servizi_.ApriFinestra(chiave);
        };
    };
    const Voce voci[] = {
        {Qt::Key_F2, apri(N::ChiudiProgramma)},    {Qt::Key_F3, [this] { CalcSviluppo(3); }},
        {Qt::Key_F4, [this] { CalcSviluppo(5); }}, {Qt::Key_F5, [this] { CalcSviluppo(0); }},
        {Qt::Key_F6, apri(N::ColonneSulVideo)},    {Qt::Key_F7, apri(N::spoglio)},
        {Qt::Key_F8, apri(N::ImpostaStampa)},      {Qt::Key_F9, apri(N::ColonneUscite)},
        {Qt::Key_F10, apri(N::livellazione)},      {Qt::Key_F11, apri(N::Sequele1)},
        {Qt::Key_F12, apri(N::Cruciverba)},
    };
    for (const Voce& v : voci) {
        // The action gets the key's name as its text but no shortcut, so Qt does not fire it by
        // itself: keyReleaseEvent triggers it. The object name joins the two parts, as in TastoF5.
        auto* a = new QAction(QKeySequence(v.tasto).toString(), this);
        a->setObjectName(QStringLiteral("Tasto") + QKeySequence(v.tasto).toString());
        connect(a, &QAction::triggered, this, v.esegui);
        tasti_[v.tasto] = a;
    }
}

QAction* Pronostico::Tasto(int tasto) const {
    const auto it = tasti_.find(tasto);
    return it == tasti_.end() ? nullptr : it->second;
}

// Derives what is enabled from the running flag and from the windows that exist. It can be called
// at any time, and is called again just before a function key acts. The sequences command stays
// usable during a development; the lock and the buttons for the whole board are handled elsewhere.
void Pronostico::AggiornaComandi() {
    const bool libero = !stato_.SviluppoInCorso;
    for (int i : {0, 1, 3, 4, 5, 7})
        comandi_[static_cast<size_t>(i)]->setEnabled(libero && ComandoDisponibile(i));
    comandi_[9]->setEnabled(ComandoDisponibile(9));
    commSuperStar_->setEnabled(Disponibile(NomiFinestre::ImSuperStar));
    namespace N = NomiFinestre;
    // These pairs repeat the keys and windows of CostruisciTasti, so a key moved there must be
    // moved here too, or it would follow the availability of the wrong window. F2 is the one key
    // kept during a development.
    static constexpr std::pair<int, std::string_view> Finestre[] = {
        {Qt::Key_F2, N::ChiudiProgramma}, {Qt::Key_F6, N::ColonneSulVideo},
        {Qt::Key_F7, N::spoglio},         {Qt::Key_F8, N::ImpostaStampa},
        {Qt::Key_F9, N::ColonneUscite},   {Qt::Key_F10, N::livellazione},
        {Qt::Key_F11, N::Sequele1},       {Qt::Key_F12, N::Cruciverba}};
    for (const auto& [tasto, chiave] : Finestre)
        if (QAction* a = Tasto(tasto))
            a->setEnabled((libero || tasto == Qt::Key_F2) && Disponibile(chiave));
    // F3, F4 and F5 follow their buttons.
    if (QAction* a = Tasto(Qt::Key_F3)) a->setEnabled(libero && ComandoDisponibile(3));
    if (QAction* a = Tasto(Qt::Key_F4)) a->setEnabled(libero && ComandoDisponibile(5));
    if (QAction* a = Tasto(Qt::Key_F5)) a->setEnabled(libero && ComandoDisponibile(0));
}

// Leaving the rework mode comes before the two buttons are enabled, since from then on only the
// lock can hold them back.
void Pronostico::NuovoSistema() {
    labba_[ContatoreGaranzia]->setText("6");
    LasciaRielaborazione();
    comandi_[13]->setEnabled(!tavola_->Bloccata());
    comandi_[14]->setEnabled(!tavola_->Bloccata());
}

// Undoes what the rework mode shows and blocks. ModoRielaborazione must return to 0, because
// AlternaBlocco and MostraSviluppoInCorso keep controls disabled for any other value.
void Pronostico::LasciaRielaborazione() {
    labRicalcolo_->hide();
    frame1_->setTitle("Pronostico:");
    griglia_->setEnabled(true);
    stato_.ModoRielaborazione = 0;
    frame1_->setEnabled(!tavola_->Bloccata() && !stato_.SviluppoInCorso);
}

void Pronostico::RichiediRicalcolo() {
    // Nothing happens unless the model hands over a request. Callers that want a run without a
    // change on the board therefore call RichiediRicalcoloPendente first.
    if (!tavola_->PrendiRicalcolo()) return;
    if (servizi_.CalcoloImmediato) {
        servizi_.CalcoloImmediato();
        return;
    }
    // Without the immediate recalculation a change only asks a running development to stop;
    // the next development clears the request when it starts.
    stato_.InterrompiCalcolo = true;
}

void Pronostico::SviluppaPronostico() {
    // Copied before the check on six numbers, so it is updated even when the development is
    // refused.
    stato_.NumeriFissiRidotto = stato_.NumeriFissi;
    if (!SeiNumeriInGioco(stato_)) {
        if (servizi_.messaggi)
            servizi_.messaggi->Avviso(
                114, "Sviluppo:",
                {"per poter andare allo sviluppo", "inserire almeno 6 numeri", "", ""});
        return;
    }
    if (stato_.SviluppoInCorso) return; // never two developments at once
    // The text stays set for the whole run and is cleared on each way out from here on: after the
    // immediate recalculation, when there is no development service, and in the function called at
    // the end.
    stato_.TestoScambio = "Blocca";
    // With calculation mode 1 and the immediate option on, the command takes the same road as a
    // click on the board, through a pending request, and not the full development below.
    if (stato_.ModoCalcolo == 1 && stato_.OpzioneImmediato == 1) {
        tavola_->RichiediRicalcoloPendente();
        RichiediRicalcolo();
        stato_.TestoScambio.clear();
        return;
    }
    if (!servizi_.SviluppaSistema) {
        stato_.TestoScambio.clear();
        return;
    }
    stato_.FinestraCalcolo = 0;
    MostraSviluppoInCorso(true);
    if (servizi_.AbilitaCondizioni) servizi_.AbilitaCondizioni(false);
    // What must wait for the end of the run is in this function, which reverses the steps taken
    // just before it: controls shown as running and conditions disabled. It uses this window, so
    // the window must still exist when the service calls it. The guarantee labels are read again
    // because the run may have changed the state.
    servizi_.SviluppaSistema([this] {
        stato_.TestoScambio.clear();
        MostraSviluppoInCorso(false);
        if (servizi_.AbilitaCondizioni) servizi_.AbilitaCondizioni(true);
        labba_[ContatoreGaranzia]->setText(QString::fromStdString(TestoGaranzia(stato_)));
        labba_[ContatoreSu]->setText(QString::fromStdString(TestoSu(stato_)));
        // The video window opens only after a run that was not interrupted, with option 1 or 3 and
        // ModoOrtogonale at 0.
        if ((stato_.OpzioniSviluppo == 1 || stato_.OpzioniSviluppo == 3) &&
            !stato_.InterrompiCalcolo && stato_.ModoOrtogonale == 0 && servizi_.ApriFinestra)
            servizi_.ApriFinestra(NomiFinestre::video);
    });
}

// The model calls this through the function it received in the constructor. The main window's own
// clearing is preferred, and the plain clearing of the state is used without it. The cost comes
// last so that it is worked out on the emptied system.
void Pronostico::SvuotaColonneSistema() {
    if (servizi_.AzzeraColonne)
        servizi_.AzzeraColonne();
    else
        AzzeraColonne(stato_);
    for (int i : {ContatoreRidotte, ContatoreCondizionate, ContatoreEliminate})
        labba_[static_cast<size_t>(i)]->setText("0");
    MostraCosto();
}

void Pronostico::ApplicaRidotto() {
    stato_.NomeRidotto.clear();
    // The picker of the personal systems (GestRidottiP) leaves the file it lists.
    std::optional<std::string> scelto;
    if (servizi_.ScegliRidottoPersonale) scelto = servizi_.ScegliRidottoPersonale();
    // The name was cleared before asking, so a cancelled choice leaves no reduced system named in
    // the state.
    if (!scelto || scelto->empty()) return;
    stato_.NomeRidotto = *scelto;
    RidottoApplicato applicato;
    // The result decides the rest: the two failures show their message and return before the
    // counters are touched, and only success fills applicato for the labels below.
    const EsitoRidotto esito = ApplicaRidottoPersonale(
        stato_, cartella_("ridotti/" + *scelto), applicato, servizi_.AzzeraRisultatiCondizioni);
    if (esito == EsitoRidotto::NonAdatto) {
        QMessageBox::warning(this, TitoloRidottoInesistente, TestoRidottoInesistente);
        return;
    }
    if (esito == EsitoRidotto::Manomesso) {
        if (servizi_.messaggi)
            servizi_.messaggi->Avviso(114, TitoloRidottoManomesso,
                                      RigheRidottoManomesso(stato_.NomeRidotto));
        else
            QMessageBox::warning(
                this, TitoloRidottoManomesso,
                QString::fromStdString(RigheRidottoManomesso(stato_.NomeRidotto)[0]));
        return;
    }
    colonneRidotto_ = applicato.ColonneRidotto;
    garanziaRidotto_ = applicato.GaranziaRidotto;
    // The cost text is taken as it stands in the state after the system was applied; it is not
    // calculated again through MostraCosto.
    labba_[ContatoreCosto]->setText(QString::fromStdString(stato_.TestoCosto));
    labba_[ContatoreGaranzia]->setText(QString::fromStdString(TestoIntero(garanziaRidotto_)));
    labba_[ContatoreSu]->setText("6");
    labba_[ContatoreRidotte]->setText(QString::fromStdString(TestoIntero(colonneRidotto_)));
    labba_[ContatoreEliminate]->setText("0");
    labba_[ContatoreCondizionate]->setText("0");
    // The flags below make the rest of the program treat the applied file as a developed system,
    // and any rework mode is ended.
    stato_.SistemaSviluppato = true;
    Sfondo(labba_[ContatoreRidotte], Bgr(0x00FFFF80));
    stato_.TipoSistema = "Ridotto Personale";
    labRicalcolo_->hide();
    stato_.ModoRielaborazione = 0;
    griglia_->setEnabled(true);
    comandi_[13]->setEnabled(true);
    comandi_[14]->setEnabled(true);
    if (servizi_.AbilitaMenuSistema) servizi_.AbilitaMenuSistema();
}

// ---- the command buttons ----

void Pronostico::CalcSviluppo(int indice) {
    // Buttons, F3 to F5 and Enter on the board all pass through here. Most cases test
    // SviluppoInCorso themselves, because a call can arrive without a button that is disabled to
    // stop it.
    const auto apri = [this](std::string_view chiave) {
        if (servizi_.ApriFinestra) servizi_.ApriFinestra(chiave);
    };
    switch (indice) {
    case 0:
        SviluppaPronostico();
        break;
    case 1:
        if (!stato_.SviluppoInCorso) ApplicaRidotto();
        break;
    case 2:
        // closeEvent lets the window close only at 100, so the 200 of a stop request leaves it
        // open. The calculation itself is asked to end by the flag on the next line.
        stato_.RichiestaChiusura = 200;
        stato_.InterrompiCalcolo = true;
        break;
    case 3:
        if (stato_.SviluppoInCorso) break;
        apri(NomiFinestre::GestioneSistemi);
        AggiornaPronostico();
        // Replaces the guarantee that AggiornaPronostico has just written, so it must follow it. A
        // value above 20 shows 0, one from 1 to 20 shows itself, and 0 or less shows 6.
        labba_[ContatoreGaranzia]->setText(stato_.GaranziaSistema > 20 ? QString("0")
                                           : stato_.GaranziaSistema > 0
                                               ? QString::fromStdString(Str(stato_.GaranziaSistema))
                                               : QString("6"));
        if (servizi_.ScriviPannello) servizi_.ScriviPannello(1, "Previsione Colonne = 0");
        break;
    case 4:
        if (stato_.SviluppoInCorso) break;
        // The exchange text is emptied first so that an old Ok cannot be taken for this window's
        // answer. The answer is read as soon as the opening call returns, so it must have been
        // written by then.
        stato_.TestoScambio.clear();
        apri(NomiFinestre::Sviluppatore);
        if (stato_.TestoScambio == "Ok" && stato_.OpzioneImmediato == 1 &&
            stato_.ModoCalcolo == 1) {
            tavola_->RichiediRicalcoloPendente();
            RichiediRicalcolo();
        }
        break;
    case 5:
        if (stato_.SviluppoInCorso) break;
        apri(NomiFinestre::GestRidotti);
        // The counters are taken over only if this mark is in the state after the window returns;
        // otherwise the window was left without effect here.
        if (stato_.ContestoStampa == "1x") {
            colonneRidotto_ = stato_.ColonneInMemoria;
            garanziaRidotto_ = stato_.GaranziaSistema;
            AggiornaPronostico();
            Sfondo(labba_[ContatoreRidotte], Bgr(0x00FFFF80));
            if (servizi_.AbilitaMenuSistema) servizi_.AbilitaMenuSistema();
        }
        break;
    case 6:
        AlternaFrame(6);
        break;
    case 7:
        if (!stato_.SviluppoInCorso) apri(NomiFinestre::Cruciverba);
        break;
    case 8: {
        // The dialog is modal, so the lines after exec run once it is closed. The board, the
        // counters and any open statistics are then refreshed, since it works on the same state.
        StatComputer finestra(stato_, cartella_, *this, this);
        finestra.exec();
        AggiornaPronostico();
        if (StatistichePronosticoVisibili()) MostraStatistichePronostico();
        break;
    }
    case 9:
        apri(NomiFinestre::video);
        break;
    case 10:
        AlternaFrame(10);
        break;
    case 11:
        frame3_->show();
        if (servizi_.AbilitaMusica) servizi_.AbilitaMusica(false);
        AdattaDimensioni();
        break;
    case 13:
    case 14:
        if (tavola_->Bloccata()) break;
        // Refused while a development runs, unless an immediate recalculation takes the change
        // and starts again with it.
        if (stato_.SviluppoInCorso && !stato_.RicalcoloInCorso) break;
        if (indice == 13)
            tavola_->SegnaTutti();
        else
            tavola_->LiberaTutti();
        // The board is repainted and then the recalculation is requested, as after a click on a
        // single number.
        griglia_->update();
        RichiediRicalcolo();
        break;
    default:
        break;
    }
    if (!stato_.SviluppoInCorso) unsetCursor();
    // Command 0 manages the text itself and a run may still need it; command 4 leaves the answer
    // of its window in place. After the others it must not linger.
    if (indice != 0 && indice != 4) stato_.TestoScambio.clear();
}

// Keeps at most one of the two statistics frames open: showing one hides the other, and a second
// press closes it. The table is filled only when its frame is opened, so a closed frame costs no
// reading of the draws.
void Pronostico::AlternaFrame(int quale) {
    QGroupBox* questo = quale == 6 ? fram_ : framFrequenza_;
    QGroupBox* altro = quale == 6 ? framFrequenza_ : fram_;
    if (questo->isVisible()) {
        questo->hide();
    } else {
        altro->hide();
        questo->show();
        if (quale == 6)
            MostraStatistichePronostico();
        else
            MostraFrequenzaNumeri();
    }
    AdattaDimensioni();
}

// A frame shown or hidden changes the height the window needs. Inside the main window's work
// area the frame around this window is what must take it, or the frame keeps its size and the
// board and the counters are squeezed to make room.
void Pronostico::AdattaDimensioni() {
    auto* cornice = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!cornice) {
        adjustSize();
        return;
    }
    // The frame's layout keeps this window's last size hint until told it changed. Only the
    // height follows: the width stays where the main window placed it beside the conditions.
    updateGeometry();
    cornice->resize(cornice->width(), cornice->sizeHint().height());
}

bool Pronostico::StatistichePronosticoVisibili() const {
    // isHidden tells whether the frame itself was hidden, whatever the state of the window around
    // it. isVisible would also be false for an open frame while the window is not shown.
    return !fram_->isHidden();
}
bool Pronostico::FrequenzaVisibile() const {
    return !framFrequenza_->isHidden();
}
bool Pronostico::MusicaVisibile() const {
    return !frame3_->isHidden();
}

void Pronostico::MostraStatistichePronostico() {
    // The draws are read afresh each time, so the figures match the draws currently in play.
    // Result k goes to row k, whose first cell was written once when the table was built.
    const auto estrazioni = NumeriEstrazioniInGioco(cartella_);
    const auto m = StatisticheClassi(estrazioni, stato_.EstrazioniInGioco, stato_.NumeriPronostico);
    for (int k = 0; k <= 6; ++k)
        RigaMisure(statistiche_, k, m[static_cast<size_t>(k)]);
}

void Pronostico::MostraFrequenzaNumeri() {
    const auto estrazioni = NumeriEstrazioniInGioco(cartella_);
    // The measures are indexed by the number itself, from 1 to NumeroMassimo, while rows start at
    // 0: number 1 is in row 0. OrdinaFrequenza relies on this vector staying in number order.
    misureFrequenza_ = FrequenzaNumeri(estrazioni, stato_.EstrazioniInGioco, stato_.NumeroMassimo);
    // With sorting on, the table could move a row as soon as one of its cells is set, and the
    // remaining cells would land in the wrong row.
    frequenza_->setSortingEnabled(false);
    frequenza_->setRowCount(stato_.NumeroMassimo);
    for (int n = 1; n <= stato_.NumeroMassimo; ++n) {
        frequenza_->setItem(n - 1, 0, Cella(QString::number(n)));
        RigaMisure(frequenza_, n - 1, misureFrequenza_[static_cast<size_t>(n)]);
    }
}

void Pronostico::OrdinaFrequenza(int colonna) {
    // The vector is empty until the frequency table has been filled once; a click on a heading
    // before that has nothing to sort.
    if (colonna < 0 || colonna > 6 || misureFrequenza_.empty()) return;
    // The rows sort by the value each cell stands for: descending first, then ascending.
    const auto valore = [&](int n) -> double {
        const auto& m = misureFrequenza_[static_cast<size_t>(n)];
        switch (colonna) {
        case 0:
            return n;
        case 1:
            return static_cast<double>(m.Usciti);
        case 2:
            return m.Frequenza.ComeDouble();
        case 3:
            return static_cast<double>(m.Ritardo);
        case 4:
            return static_cast<double>(m.RitardoMax);
        default:
            return m.Ciclo.ComeDouble();
        }
    };
    // The sort starts from the order now on screen, and being stable it keeps that order among
    // equal values. Clicking Ritardo and then Usciti therefore leaves numbers with the same count
    // arranged by delay.
    std::vector<int> ordine;
    for (int r = 0; r < frequenza_->rowCount(); ++r)
        ordine.push_back(frequenza_->item(r, 0)->text().toInt());
    // Each column remembers its own direction: 0 means the next click sorts descending, 1
    // ascending. A click on another column does not reset it.
    const bool discendente = ordineColonna_[static_cast<size_t>(colonna)] == 0;
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        return discendente ? valore(a) > valore(b) : valore(a) < valore(b);
    });
    ordineColonna_[static_cast<size_t>(colonna)] = discendente ? 1 : 0;
    // Only the cells are rewritten. The number in column 0 is what links a row to its measures,
    // and the next sort reads it back from there.
    for (int r = 0; r < static_cast<int>(ordine.size()); ++r) {
        frequenza_->setItem(r, 0, Cella(QString::number(ordine[static_cast<size_t>(r)])));
        RigaMisure(frequenza_, r,
                   misureFrequenza_[static_cast<size_t>(ordine[static_cast<size_t>(r)])]);
    }
}

// ---- keys and closing ----

// A function key acts when it is released, and only when its press reached this window: a press
// that a menu shortcut of the main window took has already done its work there.
void Pronostico::keyPressEvent(QKeyEvent* e) {
    if (Tasto(e->key())) {
        // The repeats sent while a key is held are swallowed without being recorded, so a key
        // already down when the window gets the focus does not count as pressed here.
        if (!e->isAutoRepeat()) tastoPremuto_ = e->key();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Pronostico::keyReleaseEvent(QKeyEvent* e) {
    if (QAction* a = Tasto(e->key())) {
        if (e->isAutoRepeat()) return;
        const bool premuto = tastoPremuto_ == e->key();
        // Forgotten before the action runs, so one press gives at most one action, even if the
        // action opens a window that handles events of its own.
        tastoPremuto_ = 0;
        if (!premuto) return;
        // The state may have changed since the last refresh, so availability is worked out again
        // at the moment of acting.
        AggiornaComandi();
        if (a->isEnabled()) a->trigger();
        return;
    }
    QWidget::keyReleaseEvent(e);
}

void Pronostico::closeEvent(QCloseEvent* e) {
    // Any other value refuses the close and the window stays as it is, with its music still
    // playing. Code that really wants to close it must set RichiestaChiusura to 100 first.
    if (stato_.RichiestaChiusura != 100) {
        e->ignore();
        return;
    }
    ChiudiMidi();
    if (servizi_.AbilitaMusica) servizi_.AbilitaMusica(true);
    e->accept();
}

} // namespace numelio
