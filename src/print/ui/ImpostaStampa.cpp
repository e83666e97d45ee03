/*
 * Builds the print dialog for the slips of a system and runs the whole print or preview. The
 * constructor only lays out the controls; Carica must follow, reading the settings files, the
 * printers and the slip count into impostazioni_, verifica_ and conteggio_. Stampa then checks
 * these, draws the coupon itself and hands the slips to the job runner, which records them in the
 * engine owned by anteprima_. When the job is over, a queued call unlocks the window and FineCorsa
 * ends the document and shows or sends it. inCorso_ guards that span, and stato_ carries the
 * results shared with the rest of the program.
 */
#include "print/ui/ImpostaStampa.h"

#include "archive/VersioneProgramma.h"
#include "common/CartellaProgramma.h"
#include "common/FormatoNumeri.h"
#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "print/Cedolina.h"
#include "print/ModelloTaratura.h"
#include "print/SceltaStampante.h"
#include "print/ui/ImSuperStar.h"
#include "print/ui/PannelloCreazone.h"
#include "print/ui/ServizioStampanti.h"
#include "print/ui/frm_PrinterPreview.h"
#include "shell/ui/EsecutoreLavori.h"
#include "shell/ui/ServiziFinestre.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>
#include <new>
#include <optional>

namespace numelio {

namespace {

// The theme icon comes first; on a desktop whose theme lacks that name, or that has no icon themes
// at all, the style's standard picture takes its place, so the button is not left blank.
QIcon Icona(const char* nome, QStyle::StandardPixmap riserva, const QWidget* w) {
    return QIcon::fromTheme(QString::fromUtf8(nome), w->style()->standardIcon(riserva));
}

// The small picture of the built-in slip: five columns of boxes.
QPixmap FiguraCinqueColonne() {
    QPixmap p(70, 44);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setPen(QColor(200, 60, 60));
    g.drawRect(0, 0, 69, 43);
    // Columns are 13 pixels apart, the two boxes of a pair 5, the rows 5. The last box starts at x
    // = 4 + 52 + 5 = 61 and y = 4 + 30 = 34, so with its 3 pixels it stays within the 70 by 44
    // frame. A box is dark when c + r + k is a multiple of 4, as at (0,0,0) or (1,2,1).
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 7; ++r)
            for (int k = 0; k < 2; ++k)
                g.fillRect(4 + c * 13 + k * 5, 4 + r * 5, 3, 3,
                           (c + r + k) % 4 == 0 ? QColor(40, 40, 40) : QColor(230, 170, 170));
    return p;
}

QString TestoStr(int64_t n) {
    return QString::fromStdString(Str(n));
}

// Gives a Comando only when the printer behind the interface is a ServizioStampanti; for another
// Stampante the cast yields null and the optional stays empty. The caller keeps the result in a
// local variable, so the Comando lasts until the end of that block.
std::optional<ServizioStampanti::Comando> ComandoDi(Stampante& s) {
    std::optional<ServizioStampanti::Comando> c;
    if (auto* servizio = dynamic_cast<ServizioStampanti*>(&s)) c.emplace(*servizio);
    return c;
}

} // namespace

ImpostaStampa::ImpostaStampa(StatoProgramma& stato, const CartellaProgramma& cartella,
                             Messaggi& messaggi, EsecutoreLavori& lavori, ServiziStampa servizi,
                             QWidget* parent)
    : QDialog(parent), stato_(stato), cartella_(cartella), messaggi_(messaggi), lavori_(lavori),
      servizi_(servizi) {
    // The name is given with its length, so it need not end in a zero byte. The help button passes
    // this same object name to ApriAiuto, so changing it also changes which help is asked for.
    setObjectName(QString::fromUtf8(NomiFinestre::ImpostaStampa.data(),
                                    int(NomiFinestre::ImpostaStampa.size())));
    setWindowTitle("Stampa schedine:");
    Costruisci();
    // The other windows are opened through replaceable functions, and the callers test them first,
    // so an empty one simply opens nothing. Each default runs a modal window that lives on the
    // stack: exec returns only once it is closed, and the code after the call can then rely on
    // what was saved there.
    ApriSuperStar = [this] {
        ImSuperStar w(stato_, cartella_, messaggi_, this);
        w.exec();
    };
    ApriTaratura = [this] {
        PannelloCreazone w(stato_, cartella_, messaggi_, servizi_, this);
        w.exec();
    };
    MostraAnteprima = [](frm_PrinterPreview& f) { f.exec(); };
}

ImpostaStampa::~ImpostaStampa() {
    // The job draws into the engine inside anteprima_ through a plain reference. This body runs
    // before the members are destroyed, so the job has to be stopped and waited for here, while
    // the engine still exists.
    lavori_.FermaEAspetta(this);
    stato_.StampaInCorso.clear();
}

// An index out of range throws from at(); a negative one does too, because the cast turns it into
// a huge size_t.
QGroupBox* ImpostaStampa::Frames(int i) const {
    return frames_.at(static_cast<size_t>(i));
}

void ImpostaStampa::Costruisci() {
    auto* principale = new QVBoxLayout(this);
    // The layout fixes the window to its size hint, so the window grows and shrinks by itself as
    // groups such as the progress frame are shown and hidden, and the user cannot resize it.
    principale->setSizeConstraint(QLayout::SetFixedSize);
    auto* colonne = new QHBoxLayout;
    auto* sinistra = new QVBoxLayout;
    auto* destra = new QVBoxLayout;
    colonne->addLayout(sinistra);
    colonne->addLayout(destra);
    principale->addLayout(colonne);

    // The print mode.
    frames_[8] = new QGroupBox("Stampa:", this);
    auto* modo = new QVBoxLayout(frames_[8]);
    const char* modi[] = {"Solo Schedine", "Con Cedolina", "Cedolina carta"};
    for (int i = 0; i < 3; ++i) {
        opCedola_[i] = new QRadioButton(modi[i], frames_[8]);
        opCedola_[i]->setObjectName(QString("OpCedola(%1)").arg(i));
        modo->addWidget(opCedola_[i]);
        // clicked comes only from the user, not from setChecked. Code that changes the mode must
        // therefore call SceltaModo as well, as Carica, LeggiImpostazioniStampa and Stampa do, or
        // ModoStampa would keep the old value.
        connect(opCedola_[i], &QRadioButton::clicked, this, [this, i] { SceltaModo(i); });
    }
    frames_[10] = new QGroupBox(frames_[8]);
    frames_[10]->setFlat(true);
    auto* carta = new QVBoxLayout(frames_[10]);
    carta->setContentsMargins(0, 0, 0, 0);
    pulsanteGiu_[0] = new QPushButton("Anteprima e Stampa Cedolina", frames_[10]);
    pulsanteGiu_[0]->setObjectName("PulsanteGiu(0)");
    // The paper coupon's window is not there yet.
    pulsanteGiu_[0]->setEnabled(false);
    carta->addWidget(pulsanteGiu_[0]);
    modo->addWidget(frames_[10]);
    frames_[10]->hide();
    sinistra->addWidget(frames_[8]);

    // SuperStar and subscription (built-in slip only).
    frame2_ = new QGroupBox("SuperStar", this);
    auto* ss = new QVBoxLayout(frame2_);
    checkItaEst_ = new QCheckBox("Gioca SuperStar", frame2_);
    checkItaEst_->setObjectName("CheckItaEst");
    comSuperStar_ = new QPushButton("SuperStar", frame2_);
    comSuperStar_->setObjectName("ComSuperStar");
    comSuperStar_->hide();
    ss->addWidget(checkItaEst_);
    ss->addWidget(comSuperStar_);
    // toggled, unlike clicked, also fires when code changes the tick, so the setChecked in Carica
    // passes through CambioSuperStar too.
    connect(checkItaEst_, &QCheckBox::toggled, this, [this](bool g) { CambioSuperStar(g); });
    connect(comSuperStar_, &QPushButton::clicked, this, [this] {
        if (ApriSuperStar) ApriSuperStar();
    });
    sinistra->addWidget(frame2_);

    frame1_ = new QGroupBox("Abbonamento:", this);
    auto* abb = new QHBoxLayout(frame1_);
    auto* etichettaConcorsi = new QLabel("Per numero di concorsi:", frame1_);
    etichettaConcorsi->setObjectName("LabelLettere(2)");
    combos_ = new QComboBox(frame1_);
    combos_->setObjectName("Combos");
    for (const char* v : VociAbbonamento)
        combos_->addItem(v);
    abb->addWidget(etichettaConcorsi);
    abb->addWidget(combos_);
    // The stored code counts from 1 and the list from 0: the third entry, index 2, gives code 3.
    // The connection is made after the list is filled, so filling it sends nothing here and Carica
    // sets the first code by hand.
    connect(combos_, &QComboBox::currentIndexChanged, this,
            [this](int i) { impostazioni_.CodiceAbbonamento = i + 1; });
    sinistra->addWidget(frame1_);

    frames_[1] = new QGroupBox("5 Colonne", this);
    auto* cinque = new QHBoxLayout(frames_[1]);
    // This button is only a sign that the built-in slip is in use: it is checked for good, and
    // takes neither the focus nor the mouse.
    auto* opVert = new QRadioButton(frames_[1]);
    opVert->setObjectName("OpVert");
    opVert->setChecked(true);
    opVert->setFocusPolicy(Qt::NoFocus);
    opVert->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* figura = new QLabel(frames_[1]);
    figura->setObjectName("Image2");
    figura->setPixmap(FiguraCinqueColonne());
    cinque->addWidget(opVert);
    cinque->addWidget(figura);
    cinque->addStretch();
    sinistra->addWidget(frames_[1]);
    sinistra->addStretch();

    // The label, the range, the printer.
    frames_[6] = new QGroupBox(this);
    auto* etichetta = new QHBoxLayout(frames_[6]);
    numProgressivo_ = new QCheckBox("Stampa N° Schedina:", frames_[6]);
    numProgressivo_->setObjectName("NumProgressivo");
    etichetta->addWidget(numProgressivo_);
    connect(numProgressivo_, &QCheckBox::toggled, this,
            [this](bool s) { impostazioni_.varie.ProgressivoSchedina = s ? 1 : 0; });
    destra->addWidget(frames_[6]);

    frames_[0] = new QGroupBox(this);
    auto* intervallo = new QGridLayout(frames_[0]);
    // Builds one row of the range and stores the new widgets in the members passed by reference.
    // Both bars start with the range 1 to 1 and get their real maximum in ContaSchedine.
    auto barra = [&](const char* testo, const char* nome, QScrollBar*& b, QLineEdit*& t, int riga) {
        auto* l = new QLabel(testo, frames_[0]);
        b = new QScrollBar(Qt::Horizontal, frames_[0]);
        b->setObjectName(nome);
        b->setMinimum(1);
        b->setMaximum(1);
        b->setMinimumWidth(160);
        t = new QLineEdit(frames_[0]);
        t->setReadOnly(true);
        t->setMaximumWidth(80);
        intervallo->addWidget(l, riga, 0);
        intervallo->addWidget(b, riga, 1);
        intervallo->addWidget(t, riga, 2);
    };
    barra("Stampa dal  N°", "HScrollOrizz(5)", primo_, testoPrimo_, 0);
    barra("al N°", "HScrollOrizz(6)", ultimo_, testoUltimo_, 1);
    testoPrimo_->setObjectName("Textboxx(5)");
    testoUltimo_->setObjectName("Textboxx(6)");
    // The two handlers keep first <= last by dragging the other bar along: with 5 to 10, moving
    // the first to 12 moves the last to 12 as well. The exchange ends there, since the second
    // handler finds the values equal and setValue sends no signal for an unchanged value.
    connect(primo_, &QScrollBar::valueChanged, this, [this](int v) {
        impostazioni_.PrimaSchedina = v;
        testoPrimo_->setText(TestoStr(v));
        if (ultimo_->value() < v) ultimo_->setValue(v);
    });
    connect(ultimo_, &QScrollBar::valueChanged, this, [this](int v) {
        impostazioni_.UltimaSchedina = v;
        testoUltimo_->setText(TestoStr(v));
        if (v < primo_->value()) primo_->setValue(v);
    });
    destra->addWidget(frames_[0]);

    frames_[2] = new QGroupBox("Stampante", this);
    auto* stampante = new QHBoxLayout(frames_[2]);
    combo1_ = new QComboBox(frames_[2]);
    combo1_->setObjectName("Combo1");
    combo1_->setMinimumWidth(200);
    comPropieta_ = new QPushButton("Propietà.", frames_[2]);
    comPropieta_->setObjectName("ComPropieta");
    stampante->addWidget(combo1_, 1);
    stampante->addWidget(comPropieta_);
    // activated comes only from a choice by the user. With currentIndexChanged, clearing and
    // refilling the list in CaricaStampanti would overwrite the remembered printer name before it
    // could be looked up.
    connect(combo1_, &QComboBox::activated, this, [this] {
        stato_.StampanteSchedine = combo1_->currentText().toStdString();
        SelezionaStampante(servizi_.stampante, stato_.StampanteSchedine);
    });
    connect(comPropieta_, &QPushButton::clicked, this,
            [this] { ProprietaStampante(servizi_.stampante, stato_.StampanteSchedine); });
    destra->addWidget(frames_[2]);

    // The commands.
    auto* comandi = new QHBoxLayout;
    frames_[3] = new QGroupBox(this);
    auto* stampa = new QHBoxLayout(frames_[3]);
    pulsStampa_[1] = new QPushButton(frames_[3]);
    pulsStampa_[1]->setObjectName("PulsStampa(1)");
    pulsStampa_[1]->setToolTip(" Anteprima di stampa ");
    pulsStampa_[1]->setIcon(
        Icona("document-print-preview", QStyle::SP_FileDialogContentsView, this));
    pulsStampa_[0] = new QPushButton(frames_[3]);
    pulsStampa_[0]->setObjectName("PulsStampa(0)");
    pulsStampa_[0]->setToolTip(" Stampa schedine ");
    pulsStampa_[0]->setIcon(Icona("document-print", QStyle::SP_DialogSaveButton, this));
    for (QPushButton* b : pulsStampa_) {
        b->setIconSize(QSize(32, 32));
        b->setMinimumSize(52, 48);
        stampa->addWidget(b);
    }
    connect(pulsStampa_[1], &QPushButton::clicked, this, [this] { Anteprima(); });
    connect(pulsStampa_[0], &QPushButton::clicked, this, [this] { StampaDiretta(); });
    comandi->addWidget(frames_[3]);

    comStampaTab_ = new QPushButton("Tabulato", this);
    comStampaTab_->setObjectName("ComStampaTab");
    // The listing window is not there yet.
    comStampaTab_->setEnabled(false);
    pulsanteGiu_[4] = new QPushButton("Taratura Stampante", this);
    pulsanteGiu_[4]->setObjectName("PulsanteGiu(4)");
    connect(pulsanteGiu_[4], &QPushButton::clicked, this, [this] { Taratura(); });
    pulsanteGiu_[1] = new QPushButton(this);
    pulsanteGiu_[1]->setObjectName("PulsanteGiu(1)");
    pulsanteGiu_[1]->setToolTip(" Salva e chiudi ");
    pulsanteGiu_[1]->setIcon(Icona("document-save", QStyle::SP_DialogOkButton, this));
    pulsanteGiu_[1]->setIconSize(QSize(32, 32));
    pulsanteGiu_[1]->setMinimumSize(52, 48);
    connect(pulsanteGiu_[1], &QPushButton::clicked, this, [this] { SalvaEChiudi(); });
    imageHelp_ = new QPushButton(this);
    imageHelp_->setObjectName("ImageHelp");
    imageHelp_->setToolTip(" Help ");
    imageHelp_->setIcon(Icona("help-browser", QStyle::SP_DialogHelpButton, this));
    imageHelp_->setFlat(true);
    connect(imageHelp_, &QPushButton::clicked, this,
            [this] { ApriAiuto(cartella_, objectName()); });
    auto* colonna = new QVBoxLayout;
    colonna->addWidget(comStampaTab_);
    colonna->addWidget(pulsanteGiu_[4]);
    comandi->addLayout(colonna);
    comandi->addStretch();
    comandi->addWidget(imageHelp_);
    comandi->addWidget(pulsanteGiu_[1]);
    destra->addLayout(comandi);
    destra->addStretch();

    // The progress of a run.
    frames_[4] = new QGroupBox(this);
    auto* corsa = new QGridLayout(frames_[4]);
    lab_[0] = new QLabel("Stampa del sistema,", frames_[4]);
    lab_[1] = new QLabel(frames_[4]);
    lab_[2] = new QLabel("N° Schedine", frames_[4]);
    for (int i = 0; i < 3; ++i)
        lab_[i]->setObjectName(QString("Lab(%1)").arg(i));
    for (int i = 0; i < 2; ++i) {
        textSched_[i] = new QLineEdit(frames_[4]);
        textSched_[i]->setObjectName(QString("TextSched(%1)").arg(i));
        textSched_[i]->setReadOnly(true);
        textSched_[i]->setMaximumWidth(90);
    }
    pulsanteGiu_[3] = new QPushButton("Annulla Stampa ", frames_[4]);
    pulsanteGiu_[3]->setObjectName("PulsanteGiu(3)");
    connect(pulsanteGiu_[3], &QPushButton::clicked, this, [this] { Annulla(); });
    corsa->addWidget(lab_[0], 0, 0, 1, 2);
    corsa->addWidget(lab_[1], 1, 0, 1, 2);
    corsa->addWidget(lab_[2], 2, 0);
    corsa->addWidget(textSched_[0], 2, 1);
    corsa->addWidget(textSched_[1], 2, 2);
    corsa->addWidget(pulsanteGiu_[3], 0, 2, 2, 1);
    principale->addWidget(frames_[4]);
    frames_[4]->hide();
}

// Does its work once; a later call only repeats whether the print was called off. A false result
// means that there are too many columns or slips, or no columns, and the user has already been
// told.
bool ImpostaStampa::Carica() {
    if (caricato_) return !stato_.StampaAnnullata;
    caricato_ = true;
    if (stato_.TipoSchedina == 1) {
        frame2_->hide();
        frames_[1]->hide();
        frame1_->hide();
    }
    if (stato_.GiocaSuperStar == 2) checkItaEst_->setChecked(true);
    stato_.StampaAnnullata = 0;
    stato_.StampaInCorso.clear();
    RipristinaPosizione(this, stato_, 17);
    // A capacity of 0 means no limit. Reaching the limit is enough: with a capacity of 1000, 1000
    // columns in memory are already refused. The return comes before the settings and printers are
    // read, so conteggio_ is not filled.
    if (stato_.ColonneInMemoria >= stato_.CapacitaColonne && stato_.CapacitaColonne > 0) {
        Avvisa("Colonne N°= " + numelio::Str(stato_.ColonneTotali),
               {"", "Troppe colonne!", "Max colonne." + numelio::Str(stato_.ColonneInMemoria), ""});
        stato_.StampaAnnullata = 1;
        return false;
    }
    LeggiImpostazioniStampa();
    CaricaStampanti();
    combos_->setCurrentIndex(0);
    // Set by hand because index 0 is normally current already, and then setCurrentIndex sends no
    // signal.
    impostazioni_.CodiceAbbonamento = 1;
    if (stato_.TipoSchedina != 1) {
        comSuperStar_->setVisible(stato_.GiocaSuperStar == 2);
        frame2_->show();
        frames_[1]->show();
    }
    // The universal slip prints the panel shape of the calibration as its editor numbers it.
    RinfrescaFormaPannello(stato_, cartella_);
    // This must come after LeggiImpostazioniStampa, which selects the mode saved in the file; here
    // that choice is replaced by mode 0 and the paper coupon can no longer be picked.
    if (stato_.ContestoStampa == "Piramide") {
        opCedola_[0]->setChecked(true);
        SceltaModo(0);
        opCedola_[2]->setEnabled(false);
    }
    ContaSchedine();
    return stato_.StampaAnnullata != 1;
}

void ImpostaStampa::LeggiImpostazioniStampa() {
    VarieStampa& v = impostazioni_.varie;
    (void)numelio::LeggiVarieStampa(cartella_(FileVarieStampa), v);
    ValoriTaratura& t = impostazioni_.taratura;
    if (stato_.TipoSchedina == 1) {
        // The panel values live in stato_, not in impostazioni_, so they go to the reader in a
        // temporary structure and are copied back whatever the outcome. The outcome itself is kept
        // in verifica_, which Stampa examines before it prints.
        PannelliTaratura p{stato_.DistanzaOrizPannelli, stato_.DistanzaVertPannelli,
                           stato_.PannelliOrizzontali, stato_.PannelliVerticali};
        verifica_.lettura =
            numelio::LeggiTaratura(cartella_(FileTaratura(stato_.NomeTaratura)), t, p);
        stato_.DistanzaOrizPannelli = p.DistanzaOrizPannelli;
        stato_.DistanzaVertPannelli = p.DistanzaVertPannelli;
        stato_.PannelliOrizzontali = p.PannelliOrizzontali;
        stato_.PannelliVerticali = p.PannelliVerticali;
    } else {
        verifica_.lettura = numelio::LeggiSchedinaGenerica(cartella_(FileSchedinaGenerica), t,
                                                           stato_.CorrezionePannello);
    }
    verifica_.coordinateComplete = stato_.CoordinateSchedinaComplete;
    // A mode outside 0 to 2 in the file, such as 5, becomes 0; otherwise it would index past the
    // three buttons of opCedola_.
    const int modo = v.ModoStampa >= 0 && v.ModoStampa <= 2 ? v.ModoStampa : 0;
    v.ModoStampa = modo;
    opCedola_[modo]->setChecked(true);
    SceltaModo(modo);
    numProgressivo_->setChecked(v.ProgressivoSchedina == 1);
    if (primo_->value() <= 0) primo_->setValue(1);
    if (ultimo_->value() <= 0) ultimo_->setValue(1);
}

// Writes the general settings first and the calibration only if that worked, so a failure gives
// one message, about the first file that could not be written. Which calibration file is used
// depends on the slip type, as in LeggiImpostazioniStampa.
bool ImpostaStampa::SalvaImpostazioniStampa() {
    Esito e = numelio::ScriviVarieStampa(cartella_(FileVarieStampa), impostazioni_.varie);
    if (e) {
        if (stato_.TipoSchedina == 1)
            e = numelio::ScriviTaratura(cartella_(FileTaratura(stato_.NomeTaratura)),
                                        impostazioni_.taratura,
                                        {stato_.DistanzaOrizPannelli, stato_.DistanzaVertPannelli,
                                         stato_.PannelliOrizzontali, stato_.PannelliVerticali});
        else
            e = numelio::ScriviSchedinaGenerica(cartella_(FileSchedinaGenerica),
                                                impostazioni_.taratura, stato_.CorrezionePannello);
    }
    if (!e) messaggi_.Avviso(ModoErrore, "Errore:", RigheFallimento(e.messaggio));
    return static_cast<bool>(e);
}

void ImpostaStampa::CaricaStampanti() {
    combo1_->clear();
    const auto installate = servizi_.stampante.Installate();
    for (const auto& n : installate)
        combo1_->addItem(QString::fromStdString(n));
    // An empty name, or one of a printer that is no longer there, takes the first printer.
    const bool presente = std::find(installate.begin(), installate.end(),
                                    stato_.StampanteSchedine) != installate.end();
    // With no printer installed the remembered name is left as it is, and the list stays empty.
    if (!presente && !installate.empty()) stato_.StampanteSchedine = installate.front();
    combo1_->setCurrentText(QString::fromStdString(stato_.StampanteSchedine));
}

// Recounts the slips from the columns and the panel shape, and puts the range back to all of them.
// On failure it sets StampaAnnullata, which is how Carica learns of it, and leaves the bars alone.
bool ImpostaStampa::ContaSchedine() {
    if (stato_.ColonneInMemoria == 0) {
        Avvisa("Colonne inesistenti:", AvvisoColonneInesistenti(stato_.NomeSistema));
        stato_.StampaAnnullata = 1;
        return false;
    }
    conteggio_ = numelio::ContaSchedine(stato_.ColonneInMemoria, stato_.TipoSchedina,
                                        stato_.PannelliOrizzontali, stato_.PannelliVerticali);
    if (conteggio_.Troppe()) {
        Avvisa("Troppe Schedine da stampare:", AvvisoTroppeSchedine(conteggio_.TotaleSchedine));
        stato_.StampaAnnullata = 1;
        return false;
    }
    const int totale = static_cast<int>(conteggio_.TotaleSchedine);
    // Lowering this maximum may pull the last slip down, and its handler then pulls the first one
    // along, so the range stays in order at each step.
    ultimo_->setMaximum(totale);
    ultimo_->setValue(totale);
    primo_->setMaximum(totale);
    primo_->setValue(1);
    // Repeated by hand because the handlers run only on a change: with a single slip both bars
    // already stand at 1, no signal comes, and the two text fields would stay empty.
    impostazioni_.PrimaSchedina = 1;
    impostazioni_.UltimaSchedina = totale;
    testoPrimo_->setText(TestoStr(1));
    testoUltimo_->setText(TestoStr(totale));
    return true;
}

void ImpostaStampa::SceltaModo(int i) {
    impostazioni_.varie.ModoStampa = i;
    frames_[10]->setVisible(i == 2);
}

void ImpostaStampa::CambioSuperStar(bool giocata) {
    // 2 means that SuperStar is played and 1 that it is not; Carica and the coupon data use the
    // same coding.
    stato_.GiocaSuperStar = giocata ? 2 : 1;
    comSuperStar_->setVisible(giocata && stato_.TipoSchedina != 1);
    if (SpecchioSuperStar) SpecchioSuperStar(giocata);
}

// The settings are saved before the calibration window opens because they are read back from the
// files afterwards; without this the mode chosen here would return to the one last saved. The
// panel shape may have changed, so the slips are counted again, which also resets a range the user
// had narrowed.
void ImpostaStampa::Taratura() {
    if (InCorso()) return;
    anteprima_.reset();
    SalvaImpostazioniStampa();
    if (ApriTaratura) ApriTaratura();
    LeggiImpostazioniStampa();
    RinfrescaFormaPannello(stato_, cartella_);
    ContaSchedine();
}

void ImpostaStampa::SalvaEChiudi() {
    if (InCorso()) return;
    SalvaImpostazioniStampa();
    close();
}

void ImpostaStampa::Anteprima() {
    Stampa(false);
}

void ImpostaStampa::StampaDiretta() {
    Stampa(true);
}

// Only asks the job to stop. The window is unlocked later by the same queued call as after a full
// run, and the slips recorded so far still go to the preview or the printer.
void ImpostaStampa::Annulla() {
    if (inCorso_) lavori_.Ferma(corsa_);
}

bool ImpostaStampa::InCorso() const {
    return inCorso_;
}

void ImpostaStampa::Stampa(bool diretta) {
    // A second run must not start while one is active: the reset of anteprima_ below would destroy
    // the engine that the job is drawing in.
    if (inCorso_ || stato_.ColonneInMemoria == 0 || conteggio_.TotaleSchedine == 0) return;
    if (auto mancante = AvvisoTaraturaMancante(stato_, verifica_)) {
        Avvisa(mancante->first, mancante->second);
        return;
    }
    anteprima_.reset();
    // A direct print borrows StampanteTabulato for the slip printer. The old name is kept here and
    // put back when the user declines, when the document fails to start, and at the end of
    // FineCorsa.
    tabulatoPrima_ = stato_.StampanteTabulato;
    if (impostazioni_.PrimaSchedina == 0) impostazioni_.PrimaSchedina = 1;
    if (diretta) {
        stato_.StampanteTabulato = stato_.StampanteSchedine;
        // The paper coupon mode is for the preview only, so a direct print switches to slips
        // alone. The window stays in that mode afterwards.
        if (impostazioni_.varie.ModoStampa == 2) {
            opCedola_[0]->setChecked(true);
            SceltaModo(0);
        }
    }
    // Both a preview and a print are made for the slip printer.
    SelezionaStampante(servizi_.stampante, stato_.StampanteSchedine);
    if (diretta) {
        const NomiStampanti nomi{stato_.StampanteSchedine, stato_.StampanteCedolina,
                                 stato_.StampanteCedolina2};
        stato_.ModoAvviso =
            AvvisoStampa(messaggi_, servizi_.stampante, nomi, impostazioni_.varie.ModoStampa);
        // Any answer other than 1 gives up the print before a document exists, so only the
        // borrowed printer name has to be restored.
        if (stato_.ModoAvviso != 1) {
            stato_.StampanteTabulato = tabulatoPrima_;
            return;
        }
        if (stato_.ContestoStampa == "Cedolina" || stato_.ContestoStampa == "Stampato")
            stato_.ContestoStampa = "Stampato";
        SelezionaStampante(servizi_.stampante, stato_.StampanteSchedine);
    }

    // Cleared first so that a 1 found after PreparaDocumento can only come from this start and not
    // from an earlier run.
    stato_.StampaAnnullata = 0;
    anteprima_ = std::make_unique<frm_PrinterPreview>(stato_, this, servizi_);
    cPrinterPreview& motore = anteprima_->Preview();
    PreparaDocumento(motore);
    if (stato_.StampaAnnullata == 1) { // the printer failed as the document started
        anteprima_.reset();
        stato_.StampanteTabulato = tabulatoPrima_;
        return;
    }
    // The coupon belongs to the start of the system, so a range that begins at slip 2 or later
    // gets none, and TestoCosto then keeps its earlier value. It is drawn here, before the job
    // starts, because both write to the same engine.
    if (impostazioni_.PrimaSchedina == 1) {
        DatiCedolina d;
        d.ModoStampa = impostazioni_.varie.ModoStampa;
        d.TipoSchedina = stato_.TipoSchedina;
        d.PosizioneVerticale = impostazioni_.taratura.PosizioneVerticale;
        d.PosizioneOrizzontale = impostazioni_.taratura.PosizioneOrizzontale;
        d.NumeriPronostico = stato_.NumeriPronostico;
        d.NumeroMassimo = stato_.NumeroMassimo;
        d.ColonneInMemoria = stato_.ColonneInMemoria;
        d.PrezzoColonna = stato_.PrezzoColonna;
        d.QuoteSistema = stato_.QuoteSistema;
        // The universal slip has no SuperStar controls, so a 2 left in stato_ is not passed on for
        // it.
        d.GiocaSuperStar = stato_.TipoSchedina == 1 ? 1 : stato_.GiocaSuperStar;
        d.QuantiSuperStar = stato_.QuantiSuperStar;
        d.TipoSistema = stato_.TipoSistema;
        d.NomeSistema = stato_.NomeSistema;
        d.intestazione = {stato_.IntestazioneTipo,  stato_.IntestazioneAltro,
                          stato_.IntestazioneNome,  stato_.IntestazioneVia,
                          stato_.IntestazioneCitta, stato_.IntestazioneTelefono};
        d.versione = VersioneProgramma;
        stato_.TestoCosto = DisegnaCedolina(motore, d);
    }

    // The job works on a constant snapshot of the state and settings, kept alive by the shared
    // pointer it captures, so it does not have to read stato_ while the program goes on.
    auto ingresso = std::make_shared<const IngressoSchedine>(
        FotografiaSchedine(stato_, impostazioni_, conteggio_.ColonnePerSchedina));
    StatoCorsa(true, diretta);
    // Both ends count: slips 3 to 10 make 10 - 3 + 1 = 8, and a progress of 0.5 is then shown as
    // 4.
    const int64_t totale = impostazioni_.UltimaSchedina - impostazioni_.PrimaSchedina + 1;
    EsecutoreLavori::Opzioni o;
    o.avanzamento = [this, totale](double f) {
        textSched_[1]->setText(TestoStr(std::llround(f * static_cast<double>(totale))));
    };
    // The window comes back, and the document is ended and shown or sent, once the runner has
    // let the job go.
    o.dopo = [this, diretta] {
        // Because this window is the context of the queued call, Qt drops the call if the window
        // is destroyed before it is delivered.
        QMetaObject::invokeMethod(
            this,
            [this, diretta] {
                StatoCorsa(false, diretta);
                if (risultato_) FineCorsa(diretta, risultato_->esito, risultato_->errore);
                risultato_.reset();
            },
            Qt::QueuedConnection);
    };
    // Emptied before the start so that the closing call cannot take the result of an earlier run
    // for this one.
    risultato_.reset();
    corsa_ = lavori_.Avvia(
        this,
        [ingresso, &motore](ControlloLavoro& c) {
            // No exception leaves the job: it becomes a number in the result, 7 for exhausted
            // memory and 5 for anything else, and FineCorsa turns that number into a message.
            RisultatoCorsa r;
            try {
                r.esito = DisegnaSchedine(*ingresso, motore, c);
            } catch (const std::bad_alloc&) {
                r.errore = 7;
            } catch (...) {
                r.errore = 5;
            }
            return r;
        },
        [this](RisultatoCorsa r) { risultato_ = r; }, o);
}

void ImpostaStampa::StatoCorsa(bool inCorso, bool diretta) {
    inCorso_ = inCorso;
    stato_.StampaInCorso = inCorso ? stato_.NomeSistema : std::string();
    // The progress group, number 4, is left out because its cancel button must keep working during
    // the run. Group 10 lies inside group 8 and follows it.
    for (int i : {0, 1, 2, 3, 6, 8})
        frames_[i]->setEnabled(!inCorso);
    for (QWidget* w :
         {static_cast<QWidget*>(frame1_), static_cast<QWidget*>(frame2_),
          static_cast<QWidget*>(pulsanteGiu_[1]), static_cast<QWidget*>(pulsanteGiu_[4])})
        w->setEnabled(!inCorso);
    if (inCorso) {
        lab_[1]->setText(QString::fromStdString(stato_.NomeSistema));
        textSched_[0]->setText(TestoStr(impostazioni_.UltimaSchedina));
        textSched_[1]->setText(TestoStr(0));
        lab_[0]->setText(diretta ? "Stampa del sistema" : "Anteprima di stampa");
        pulsanteGiu_[3]->setText(diretta ? "Annulla stampa" : "Annulla Anteprima");
        setCursor(Qt::WaitCursor);
        // The button needs its own cursor, or it would inherit the window's wait cursor and look
        // unusable.
        pulsanteGiu_[3]->setCursor(Qt::ArrowCursor);
    } else {
        unsetCursor();
    }
    frames_[4]->setVisible(inCorso);
}

void ImpostaStampa::FineCorsa(bool diretta, const EsitoSchedine& esito, int32_t errore) {
    if (!anteprima_) return;
    textSched_[1]->setText(TestoStr(esito.registrate));
    if (errore) {
        MostraErroreStampante(errore);
        stato_.StampaAnnullata = 1;
    }
    cPrinterPreview& motore = anteprima_->Preview();
    // The document is ended even after an error or a stop; StampaAnnullata only decides whether it
    // is then shown or sent. A stop by the user does not set it, so a partial preview still opens.
    motore.EndDoc();
    motore.ShowReport();
    if (!diretta) {
        if (stato_.StampaAnnullata == 0) {
            if (impostazioni_.varie.ModoStampa == 2)
                if (QAction* a = anteprima_->Pulsante("StampaPagina")) a->setEnabled(false);
            if (MostraAnteprima) MostraAnteprima(*anteprima_);
        }
    } else if (stato_.StampaAnnullata == 0) {
        // Only the pages recorded: a stopped run prints what it drew, a failed one nothing.
        auto comando = ComandoDi(servizi_.stampante);
        motore.PrintReport();
    }
    // By default the preview is modal, so after a preview the old name comes back only once that
    // window has been closed.
    stato_.StampanteTabulato = tabulatoPrima_;
}

void ImpostaStampa::MostraErroreStampante(int32_t numero) {
    const MessaggioErrore m = MessaggioErroreStampante(numero, stato_.IndirizzoEmail);
    if (m.standard) {
        servizi_.messaggi.MsgBox(64, m.titolo, m.testo);
    } else {
        Avvisa(m.titolo, m.righe);
    }
}

// The answer is left in ModoAvviso, where the rest of the program can read it.
void ImpostaStampa::Avvisa(const std::string& titolo, const RigheAvviso& righe) {
    stato_.ModoAvviso = messaggi_.Avviso(113, titolo, righe);
}

// The number must be the same one that Carica gives to RipristinaPosizione, or the window would
// not find its place again.
void ImpostaStampa::RicordaPosizioneFinestra() {
    RicordaPosizione(this, stato_, 17);
}

void ImpostaStampa::closeEvent(QCloseEvent* e) {
    // The window stays while its slips are recorded.
    if (inCorso_) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// Closing by the title bar, by SalvaEChiudi or with Escape all ends here. Escape does not pass
// through closeEvent, so the running job has to be checked here too; without it anteprima_ would
// be destroyed under the job.
void ImpostaStampa::done(int risultato) {
    if (inCorso_) return;
    RicordaPosizioneFinestra();
    stato_.StampaInCorso.clear();
    stato_.StampaAnnullata = 0;
    anteprima_.reset();
    QDialog::done(risultato);
}

} // namespace numelio
