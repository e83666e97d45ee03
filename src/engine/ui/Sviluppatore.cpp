/*
 * Builds a modal options dialog, loads it from the program state and hands the choices back when
 * OK closes it. The constructor creates and wires the controls, then Apri fills them; after that,
 * handlers copy some choices into scelte_ at once, and done() reads the rest. An orthogonal
 * development overrides a difference between columns, and either one locks the guarantees; the
 * Regola methods enable and disable controls to hold this. Handlers on clicked ignore setChecked,
 * while those on toggled and valueChanged also answer changes made by code, so the order of steps
 * in Apri matters. The hooks in comandi_ act immediately, before any OK.
 */
#include "engine/ui/Sviluppatore.h"

#include "common/FormatoNumeri.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "engine/LavoriStandard.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSlider>
#include <QVBoxLayout>

namespace numelio {

namespace {
// The old layout's unit: 15 twips to a pixel on a 96 dpi screen.
constexpr int TwipPerPixel = 15;
// Indexes into CoordinateFinestre of this window's left and top, both kept in twips.
constexpr int SlotSinistra = 29;
constexpr int SlotAlto = 30;
} // namespace

// Both references are kept, not copied, so the two objects must outlive the dialog. Apri can call
// the hooks before the constructor returns, so whatever they touch must already exist.
Sviluppatore::Sviluppatore(StatoProgramma& stato, Messaggi& messaggi, Comandi comandi,
                           QWidget* parent)
    : QDialog(parent), stato_(stato), messaggi_(messaggi), comandi_(std::move(comandi)) {
    setWindowTitle(QStringLiteral("Imposta sistema:"));
    setModal(true);
    Costruisci();
    Apri();
}

// The slider and the spinner are connected only after setRange, which can itself move a value (the
// spinner goes from 0 to 2). Building the window therefore leaves scelte_ untouched.
void Sviluppatore::Costruisci() {
    auto* esterno = new QVBoxLayout(this);
    auto* cornice = new QGroupBox(this); // Fram(0)
    esterno->addWidget(cornice);
    auto* griglia = new QGridLayout(cornice);

    // "Sviluppo:": the kind of development.
    auto* sviluppo = new QGroupBox(QStringLiteral("Sviluppo:"), cornice);
    auto* sv = new QGridLayout(sviluppo);
    // The order is tied to SceltaGaranzia, which is the index plus one: " Garanzia 4" stands at
    // index 2 and is choice 3.
    const char* testiGaranzia[5] = {"  Integrale", " Garanzia 5", " Garanzia 4", " Garanzia 3",
                                    " Garanzia 2"};
    auto* gruppoGaranzie = new QButtonGroup(this);
    auto* colonnaGaranzie = new QVBoxLayout;
    for (int i = 0; i < 5; ++i) {
        garanzie_[i] = new QRadioButton(QString::fromUtf8(testiGaranzia[i]), sviluppo);
        gruppoGaranzie->addButton(garanzie_[i], i);
        colonnaGaranzie->addWidget(garanzie_[i]);
        // Only the user's choice applies the rule, not a selection made by the window itself.
        connect(garanzie_[i], &QRadioButton::clicked, this,
                [this, i] { ApplicaSceltaGaranzia(i); });
    }
    sv->addLayout(colonnaGaranzie, 0, 0, 4, 1);
    sv->addWidget(new QLabel(QStringLiteral("Copertura del sistema %"), sviluppo), 0, 1, 1, 2);
    copertura_ = new QSlider(Qt::Horizontal, sviluppo);
    // The slider clamps whatever setValue receives to this range, so 5 becomes 11.
    copertura_->setRange(11, 1000);
    sv->addWidget(copertura_, 1, 1);
    testoCopertura_ = new QLineEdit(sviluppo);
    testoCopertura_->setMaxLength(4);
    testoCopertura_->setAlignment(Qt::AlignCenter);
    testoCopertura_->setFixedWidth(56);
    sv->addWidget(testoCopertura_, 1, 2);
    differenza_ = new QCheckBox(QStringLiteral("Differenza  tra Colonne:"), sviluppo);
    sv->addWidget(differenza_, 2, 1);
    auto* riquadroDifferenza = new QHBoxLayout;
    testoDifferenza_ = new QLineEdit(sviluppo);
    testoDifferenza_->setAlignment(Qt::AlignCenter);
    testoDifferenza_->setFixedWidth(40);
    testoDifferenza_->setReadOnly(true);
    spinner_ = new QScrollBar(Qt::Vertical, sviluppo);
    spinner_->setRange(2, 6);
    spinner_->setPageStep(1);
    spinner_->setInvertedAppearance(true); // the upper arrow increases
    spinner_->setFixedHeight(testoDifferenza_->sizeHint().height());
    riquadroDifferenza->addWidget(testoDifferenza_);
    riquadroDifferenza->addWidget(spinner_);
    riquadroDifferenza->addStretch();
    sv->addLayout(riquadroDifferenza, 2, 2);
    ortogonale_ = new QCheckBox(QStringLiteral("Sviluppo Ortogonale"), sviluppo);
    sv->addWidget(ortogonale_, 3, 1);
    modi_ = new QComboBox(sviluppo);
    modi_->setPlaceholderText(QStringLiteral("            Estratti"));
    // The entries keep the order of ModiOrtogonali, and IndiceModo is the position in this list,
    // both when Apri selects an entry and when done() reads it.
    for (const DescrizioneModoOrtogonale& m : ModiOrtogonali)
        modi_->addItem(QString::fromUtf8(m.testo));
    sv->addWidget(modi_, 4, 1, 1, 2);
    griglia->addWidget(sviluppo, 0, 0, 1, 2);

    // "Ricalcolo automatico:".
    auto* ricalcolo = new QGroupBox(QStringLiteral("Ricalcolo automatico:"), cornice);
    auto* rl = new QHBoxLayout(ricalcolo);
    immediato_ = new QCheckBox(QStringLiteral("Calcolo Immediato:"), ricalcolo);
    calcoloReale_ = new QRadioButton(QStringLiteral("Calcolo Reale"), ricalcolo);
    rl->addWidget(immediato_);
    rl->addWidget(calcoloReale_);
    rl->addStretch();
    griglia->addWidget(ricalcolo, 1, 0, 1, 2);

    // Program options.
    auto* opzioni = new QGroupBox(cornice); // Fram(4)
    auto* ol = new QVBoxLayout(opzioni);
    statistiche_ =
        new QCheckBox(QStringLiteral("Visualizza finestra: condizioni sul sistema."), opzioni);
    salvaColonne_ = new QCheckBox(QStringLiteral("Salva le Colonne insieme al sistema:"), opzioni);
    auto* rigaAvviso = new QHBoxLayout;
    avvisa_ = new QCheckBox(QStringLiteral("Avvisa alla fine del calcolo"), opzioni);
    auto* gruppoSuoni = new QButtonGroup(this);
    suoni_[0] = new QRadioButton(QStringLiteral("B 1"), opzioni);
    suoni_[1] = new QRadioButton(QStringLiteral("B 2"), opzioni);
    gruppoSuoni->addButton(suoni_[0], 0);
    gruppoSuoni->addButton(suoni_[1], 1);
    rigaAvviso->addWidget(avvisa_);
    rigaAvviso->addWidget(suoni_[0]);
    rigaAvviso->addWidget(suoni_[1]);
    rigaAvviso->addStretch();
    mescola_ = new QCheckBox(QStringLiteral("Mescola le Colonne dello Sviluppo:"), opzioni);
    ol->addWidget(statistiche_);
    ol->addWidget(salvaColonne_);
    ol->addLayout(rigaAvviso);
    ol->addWidget(mescola_);
    griglia->addWidget(opzioni, 2, 0, 1, 2);

    // "Costo della colonna:" and the contest number.
    auto* costo = new QGroupBox(QStringLiteral("Costo della colonna:"), cornice); // Fram(2)
    auto* cl = new QHBoxLayout(costo);
    cl->addWidget(new QLabel(QStringLiteral(" +  -"), costo));
    prezzo_ = new QPushButton(costo);
    prezzo_->setToolTip(QStringLiteral("Tasto sinistro +, tasto destro -"));
    // A right click never emits clicked, so the price needs an event filter to tell the two mouse
    // buttons apart.
    prezzo_->installEventFilter(this);
    cl->addWidget(prezzo_);
    cl->addWidget(new QLabel(QStringLiteral("Euro"), costo));
    griglia->addWidget(costo, 3, 0);
    auto* rigaConcorso = new QHBoxLayout;
    rigaConcorso->addWidget(new QLabel(QStringLiteral("Concorso N."), cornice));
    concorso_ = new QLineEdit(cornice);
    concorso_->setMaxLength(3);
    concorso_->setAlignment(Qt::AlignCenter);
    concorso_->setFixedWidth(48);
    concorso_->installEventFilter(this);
    rigaConcorso->addWidget(concorso_);
    rigaConcorso->addStretch();
    griglia->addLayout(rigaConcorso, 3, 1);

    auto* tipo = new QGroupBox(cornice); // Frame2
    auto* tl = new QHBoxLayout(tipo);
    // The index follows TipoSchedina. Both buttons share a parent, so Qt's auto-exclusion keeps at
    // most one checked, even with the other hidden.
    schedine_[1] = new QRadioButton(QStringLiteral("Stampa Schedine"), tipo);
    schedine_[0] = new QRadioButton(QStringLiteral("Stampa Schedine Italiane"), tipo);
    schedine_[0]->hide(); // not a choice the user makes here
    tl->addWidget(schedine_[1]);
    tl->addWidget(schedine_[0]);
    griglia->addWidget(tipo, 4, 0, 1, 2);

    auto* pulsanti = new QHBoxLayout;
    auto* aiuto = new QPushButton(QStringLiteral("?"), this); // ImageHelp
    aiuto->setObjectName("ImageHelp");
    // Without focus, a click here leaves the text cursor where the user was typing, and Tab skips
    // the button.
    aiuto->setFocusPolicy(Qt::NoFocus);
    aiuto->setFixedWidth(28);
    pulsanti->addWidget(aiuto);
    connect(aiuto, &QPushButton::clicked, this, [this] {
        if (comandi_.aiuto) comandi_.aiuto();
    });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] {
        if (comandi_.aiuto) comandi_.aiuto();
    });
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    annulla_ = new QPushButton(QStringLiteral("Annulla"), this);
    pulsanti->addStretch();
    pulsanti->addWidget(ok_);
    pulsanti->addWidget(annulla_);
    esterno->addLayout(pulsanti);

    // Each call puts its second widget after its first, so the chain needs every link. A new
    // control has to be linked in here, or its place under Tab follows from its creation order.
    setTabOrder(ok_, annulla_);
    setTabOrder(annulla_, statistiche_);
    setTabOrder(statistiche_, salvaColonne_);
    setTabOrder(salvaColonne_, avvisa_);
    setTabOrder(avvisa_, suoni_[0]);
    setTabOrder(suoni_[0], suoni_[1]);
    setTabOrder(suoni_[1], mescola_);
    setTabOrder(mescola_, prezzo_);
    setTabOrder(prezzo_, immediato_);
    setTabOrder(immediato_, calcoloReale_);
    setTabOrder(calcoloReale_, concorso_);
    setTabOrder(concorso_, garanzie_[0]);
    // Four links join five buttons; a step with i = 4 would read past the end of garanzie_.
    for (int i = 0; i < 4; ++i)
        setTabOrder(garanzie_[i], garanzie_[i + 1]);
    setTabOrder(garanzie_[4], copertura_);
    setTabOrder(copertura_, testoCopertura_);
    setTabOrder(testoCopertura_, differenza_);
    setTabOrder(differenza_, testoDifferenza_);
    setTabOrder(testoDifferenza_, spinner_);
    setTabOrder(spinner_, ortogonale_);
    setTabOrder(ortogonale_, modi_);

    // The flag is set first because accept() runs done(), which commits only when it finds the
    // flag set. An accept() from elsewhere would close the window without a commit.
    connect(ok_, &QPushButton::clicked, this, [this] {
        confermaOk_ = true;
        accept();
    });
    connect(annulla_, &QPushButton::clicked, this, [this] {
        confermaOk_ = false;
        reject();
    });
    // These two rules hang on clicked so that setChecked in Apri does not run them; Apri calls
    // them itself at the right point of its sequence.
    connect(differenza_, &QCheckBox::clicked, this, [this](bool v) { RegolaDifferenza(v); });
    connect(ortogonale_, &QCheckBox::clicked, this, [this](bool v) { RegolaOrtogonale(v); });
    // This also runs when Apri moves the spinner, but not when setValue receives the value already
    // held, which is why Apri writes the text box itself.
    connect(spinner_, &QScrollBar::valueChanged, this, [this](int v) {
        testoDifferenza_->setText(QString::fromStdString(Str(v)));
        scelte_.DifferenzaScelta = v;
    });
    // setText does not emit textEdited, so the text cannot loop back into the slider. The
    // comparison avoids a rewrite that would move the text cursor.
    connect(copertura_, &QSlider::valueChanged, this, [this](int v) {
        const QString testo = QString::fromStdString(TestoDelCursore(v));
        if (testoCopertura_->text() != testo) testoCopertura_->setText(testo);
    });
    connect(testoCopertura_, &QLineEdit::textEdited, this, [this](const QString& t) {
        // A negative result leaves the slider where it is. The text stays as typed, and it is the
        // text that done() hands to the commit.
        const int v = CursoreDelTesto(t.toStdString());
        if (v >= 0) {
            // Moving the slider must not rewrite what the user is typing.
            const QSignalBlocker blocco(copertura_);
            copertura_->setValue(v);
        }
    });
    connect(immediato_, &QCheckBox::clicked, this, [this](bool v) {
        scelte_.ModoCalcolo = 1;
        if (v) {
            scelte_.OpzioneImmediato = 1;
            calcoloReale_->setEnabled(true);
            scelte_.BitImmediato = 1;
        } else {
            // NumPrevisioni is reset in the program state at the click itself, while the other
            // values wait in scelte_ for OK.
            stato_.NumPrevisioni = 0;
            calcoloReale_->setEnabled(false);
            scelte_.OpzioneImmediato = 0;
            scelte_.BitImmediato = 0;
        }
    });
    connect(statistiche_, &QCheckBox::clicked, this, [this](bool v) {
        // The hook acts on the caller at once; only BitStatistiche waits for the commit. Opening
        // the window with the box ticked shows no warning, since setChecked does not emit clicked.
        Statistiche(v);
        scelte_.BitStatistiche = v ? 1 : 0;
        if (v)
            messaggi_.Avviso(113, "Visualizza condizioni",
                             {"Selezionando questa casella si ridurra di molto",
                              "la velocità dello sviluppo o calcolo del programma,",
                              "per il semplice motivo che il programma dovra trovare",
                              "in base al pronostico inserito tutti i valori delle condizioni."});
    });
    // toggled answers setChecked too, so the defaults that Apri sets first also land in scelte_,
    // until Apri loads the real values over them.
    connect(salvaColonne_, &QCheckBox::toggled, this,
            [this](bool v) { scelte_.SalvaColonne = v ? 1 : 0; });
    connect(avvisa_, &QCheckBox::toggled, this, [this](bool v) {
        scelte_.AvvisoFineCalcolo = v ? 1 : 0;
        suoni_[0]->setEnabled(v);
        suoni_[1]->setEnabled(v);
    });
    // A change of sound makes both buttons emit toggled. Testing v ignores the one being released,
    // so the order of the two signals does not matter.
    connect(suoni_[0], &QRadioButton::toggled, this, [this](bool v) {
        if (v) scelte_.SceltaSuono = 0;
    });
    connect(suoni_[1], &QRadioButton::toggled, this, [this](bool v) {
        if (v) scelte_.SceltaSuono = 1;
    });
    connect(mescola_, &QCheckBox::toggled, this,
            [this](bool v) { scelte_.MescolaColonne = v ? 1 : 0; });
    // This also covers text that does not come from key presses, such as a paste from the context
    // menu, which eventFilter does not see. The setText below emits no textEdited, so the handler
    // does not call itself.
    connect(concorso_, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString corretto = QString::fromStdString(CorreggiConcorso(t.toStdString()));
        if (corretto != t) concorso_->setText(corretto);
    });
    connect(schedine_[1], &QRadioButton::toggled, this, [this](bool v) {
        if (v) scelte_.TipoSchedina = 1;
    });
}

// Runs once, from the constructor. The defaults come first, then the position, then the loaded
// choices. Among those the difference precedes the guarantee and the orthogonal mode comes after
// both, because each step relies on or overrides the enabling done before it.
void Sviluppatore::Apri() {
    confermaOk_ = false;
    // The state before the opening's steps.
    garanzie_[0]->setChecked(true);
    schedine_[1]->setChecked(true);
    statistiche_->setChecked(true);
    salvaColonne_->setChecked(true);
    avvisa_->setChecked(true);
    mescola_->setChecked(true);
    calcoloReale_->setChecked(true);
    calcoloReale_->setEnabled(false);
    AbilitaCopertura(false);
    copertura_->setValue(250);
    spinner_->setValue(2);

    if (stato_.CoordinateFinestre.size() > SlotAlto) {
        // The limits are compared in twips. On a 1920 x 1080 screen they are 1920 * 15 - 1500 =
        // 27300 and 1080 * 15 - 2000 = 14200. A stored 3000, 1500 moves the window to pixel 200,
        // 100; a left of 27300 fails the test and the window is not moved.
        const QRect schermo = QGuiApplication::primaryScreen()->geometry();
        const int sinistra = stato_.CoordinateFinestre[SlotSinistra];
        const int alto = stato_.CoordinateFinestre[SlotAlto];
        if (schermo.width() * TwipPerPixel - 1500 > sinistra &&
            schermo.height() * TwipPerPixel - 2000 > alto)
            move(sinistra / TwipPerPixel, alto / TwipPerPixel);
    }

    // This has to follow the defaults above: their toggled handlers write into scelte_, and the
    // assignment replaces all they wrote.
    scelte_ = ApriSviluppatore(stato_);
    if (scelte_.TipoSchedina != 0)
        schedine_[1]->setChecked(true);
    else
        schedine_[0]->setChecked(true);

    // Writing the coverage box through the slider, as the slider rule does.
    {
        // With its signals blocked the slider does not derive a text from ValoreCursore; the box
        // receives the stored TestoCopertura instead.
        const QSignalBlocker blocco(copertura_);
        copertura_->setValue(scelte_.ValoreCursore);
    }
    testoCopertura_->setText(QString::fromStdString(scelte_.TestoCopertura));

    immediato_->setChecked(scelte_.OpzioneImmediato == 1);
    // setChecked emits no clicked, so the enabling done by the handler of immediato_ is repeated
    // here.
    if (scelte_.OpzioneImmediato == 1) calcoloReale_->setEnabled(true);
    mescola_->setChecked(scelte_.MescolaColonne == 1);
    salvaColonne_->setChecked(scelte_.SalvaColonne == 1);
    avvisa_->setChecked(scelte_.AvvisoFineCalcolo == 1);
    // Set directly because toggled stays silent when the tick does not change, as when avvisa_ was
    // already ticked by the defaults.
    suoni_[0]->setEnabled(scelte_.AvvisoFineCalcolo == 1);
    suoni_[1]->setEnabled(scelte_.AvvisoFineCalcolo == 1);
    // Any value but 1 selects the first sound. A stored 3 checks suoni_[0], whose handler then
    // writes 0 back into SceltaSuono.
    suoni_[scelte_.SceltaSuono == 1 ? 1 : 0]->setChecked(true);

    // Saved before the spinner moves, since its handler overwrites DifferenzaScelta.
    const int differenza = scelte_.DifferenzaScelta;
    if (scelte_.Differenza) {
        spinner_->setValue(differenza);
        testoDifferenza_->setText(QString::fromStdString(Str(spinner_->value())));
        differenza_->setChecked(true);
        RegolaDifferenza(true);
    } else {
        spinner_->setValue(6);
        testoDifferenza_->setText(QStringLiteral("6"));
        testoDifferenza_->setEnabled(false);
        spinner_->setEnabled(false);
        differenza_->setChecked(false);
    }
    // With no difference and a stored 4, the spinner goes to 6 and its handler stores 6; this line
    // puts 4 back. A stored 0 lies outside 2 to 6 and gives way to the spinner's value: 6 without
    // a difference, 2 with one, where setValue(0) was clamped.
    scelte_.DifferenzaScelta = differenza >= 2 && differenza <= 6 ? differenza : spinner_->value();

    MostraSceltaGaranzia();
    // Enabled guarantee buttons mean that no difference is active, since RegolaDifferenza(true)
    // disables them. Selecting a button from code does not run ApplicaSceltaGaranzia, so the
    // coverage is enabled here.
    if (!garanzie_[0]->isChecked() && garanzie_[1]->isEnabled()) AbilitaCopertura(true);

    prezzo_->setText(QString::fromStdString(TestoPrezzo(scelte_.PrezzoColonna)));

    if (scelte_.OrtogonaleBloccato) ortogonale_->setEnabled(false);
    modi_->setCurrentIndex(0);
    // RegolaOrtogonale(true) must come after the difference and guarantee steps, because it
    // disables controls that they may have enabled.
    if (stato_.ModoOrtogonale < 1) {
        modi_->setEnabled(false);
    } else {
        modi_->setCurrentIndex(scelte_.IndiceModo);
        ortogonale_->setChecked(true);
        RegolaOrtogonale(true);
    }
    concorso_->setText(QString::fromStdString(scelte_.TestoConcorso));
}

// SceltaGaranzia must be 1 to 5, as it becomes an index from 0 to 4. The hook is called only to
// switch the statistics off; when the bit is 1 the caller's state is left as it is.
void Sviluppatore::MostraSceltaGaranzia() {
    if (scelte_.BitStatistiche == 1) {
        statistiche_->setChecked(true);
    } else {
        statistiche_->setChecked(false);
        Statistiche(false);
    }
    garanzie_[scelte_.SceltaGaranzia - 1]->setChecked(true);
}

// Only the full development (i = 0) allows the count-only command; a guarantee switches that off
// and opens the coverage. An index outside 0 to 4 changes neither. RegolaCalcoloReale comes last
// because it reads the SceltaGaranzia just written.
void Sviluppatore::ApplicaSceltaGaranzia(int i) {
    if (i == 0) {
        scelte_.SceltaGaranzia = 1;
        AbilitaCopertura(false);
        SoloCalcolo(true);
    } else if (i >= 1 && i <= 4) {
        scelte_.SceltaGaranzia = i + 1;
        AbilitaCopertura(true);
        SoloCalcolo(false);
    }
    RegolaCalcoloReale();
}

// "Calcolo Reale" shows whether the immediate recalculation really develops the system: not
// with a guarantee, a difference or an orthogonal mode.
void Sviluppatore::RegolaCalcoloReale() {
    // Both branches need immediato_ ticked; otherwise the radio button keeps its state. The second
    // branch only enables the button again and does not touch its check mark.
    const bool ridotto =
        scelte_.SceltaGaranzia > 1 || differenza_->isChecked() || ortogonale_->isChecked();
    if (ridotto && immediato_->isChecked()) {
        calcoloReale_->setEnabled(false);
        calcoloReale_->setChecked(true);
    } else if (scelte_.SceltaGaranzia < 2 && !ortogonale_->isChecked() &&
               !differenza_->isChecked() && immediato_->isChecked()) {
        calcoloReale_->setEnabled(true);
    }
}

// A difference takes the place of the guarantees, so ticking it locks them together with the
// coverage. The selected guarantee stays checked while locked, and the way back depends on it.
void Sviluppatore::RegolaDifferenza(bool spuntata) {
    if (spuntata) {
        AbilitaGaranzie(false);
        AbilitaCopertura(false);
        testoDifferenza_->setEnabled(true);
        spinner_->setEnabled(true);
        SoloCalcolo(false);
    } else {
        testoDifferenza_->setEnabled(false);
        spinner_->setEnabled(false);
        AbilitaGaranzie(true);
        // Coverage applies to a guarantee, so the full development keeps it disabled. With a
        // guarantee, the count-only command stays off, as ticking the difference left it.
        if (garanzie_[0]->isChecked()) {
            AbilitaCopertura(false);
            SoloCalcolo(true);
        } else {
            AbilitaCopertura(true);
        }
    }
    if (spuntata) {
        // Forced even when immediato_ is not ticked, unlike in RegolaCalcoloReale.
        calcoloReale_->setEnabled(false);
        calcoloReale_->setChecked(true);
    } else {
        RegolaCalcoloReale();
    }
}

// The orthogonal mode locks every other kind of development but clears none of their check marks,
// so unticking can work out from them what to enable again.
void Sviluppatore::RegolaOrtogonale(bool spuntata) {
    if (spuntata) {
        AbilitaCopertura(false);
        statistiche_->setEnabled(false);
        AbilitaGaranzie(false);
        testoDifferenza_->setEnabled(false);
        spinner_->setEnabled(false);
        differenza_->setEnabled(false);
        modi_->setEnabled(true);
        Statistiche(false);
        SoloCalcolo(false);
        calcoloReale_->setEnabled(false);
        calcoloReale_->setChecked(true);
        return;
    }
    if (stato_.OpzioniSviluppo == 1 || stato_.OpzioniSviluppo == 3) Statistiche(true);
    modi_->setEnabled(false);
    AbilitaCopertura(true);
    statistiche_->setEnabled(true);
    differenza_->setEnabled(true);
    // With the difference still ticked only its own controls return; the guarantees stay locked.
    if (differenza_->isChecked()) {
        testoDifferenza_->setEnabled(true);
        spinner_->setEnabled(true);
    } else {
        AbilitaGaranzie(true);
        // Takes back the coverage enabled a few lines above, which the full development does not
        // use.
        if (garanzie_[0]->isChecked()) {
            AbilitaCopertura(false);
            SoloCalcolo(true);
        }
    }
    RegolaCalcoloReale();
}

void Sviluppatore::AbilitaGaranzie(bool si) {
    for (QRadioButton* b : garanzie_)
        b->setEnabled(si);
}

void Sviluppatore::AbilitaCopertura(bool si) {
    copertura_->setEnabled(si);
    testoCopertura_->setEnabled(si);
}

// The hooks are optional: calling an empty std::function would throw std::bad_function_call.
void Sviluppatore::Statistiche(bool si) {
    if (comandi_.statistiche) comandi_.statistiche(si);
}

void Sviluppatore::SoloCalcolo(bool si) {
    if (comandi_.soloCalcolo) comandi_.soloCalcolo(si);
}

// Changes the working copy and the button's text only; the price goes to the commit with the rest
// of scelte_ when OK closes the window.
void Sviluppatore::CambiaPrezzo(bool aumenta) {
    scelte_.PrezzoColonna = PrezzoSuccessivo(scelte_.PrezzoColonna, aumenta);
    prezzo_->setText(QString::fromStdString(TestoPrezzo(scelte_.PrezzoColonna)));
}

// Returning true swallows the event before the control sees it; false lets the control handle it.
bool Sviluppatore::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == prezzo_) {
        if (evento->type() == QEvent::MouseButtonRelease) {
            const auto* m = static_cast<QMouseEvent*>(evento);
            // On a release, buttons() holds the buttons still down. Left alone raises the price;
            // right, or left while right is held, lowers it. Another button changes nothing, but
            // its release is swallowed too.
            if (m->button() == Qt::LeftButton && !(m->buttons() & Qt::RightButton))
                CambiaPrezzo(true);
            else if (m->button() == Qt::RightButton || m->button() == Qt::LeftButton)
                CambiaPrezzo(false);
            return true;
        }
        if (evento->type() == QEvent::MouseButtonPress) return true; // the button never "clicks"
        if (evento->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(evento);
            // Only plus and minus on the numeric keypad step the price; those of the main keyboard
            // go on to the button.
            if (k->modifiers() & Qt::KeypadModifier) {
                if (k->key() == Qt::Key_Plus) {
                    CambiaPrezzo(true);
                    return true;
                }
                if (k->key() == Qt::Key_Minus) {
                    CambiaPrezzo(false);
                    return true;
                }
            }
        }
    } else if (oggetto == concorso_ && evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        // Keys for editing, moving, leaving the box and closing the dialog pass first, since the
        // digit test at the end would swallow them.
        if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab ||
            k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Return ||
            k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape || k->key() == Qt::Key_Left ||
            k->key() == Qt::Key_Right || k->key() == Qt::Key_Delete)
            return false;
        if (k->key() == Qt::Key_Space) {
            // Space works as a backspace, and what remains goes through CorreggiConcorso again.
            concorso_->backspace();
            const QString corretto =
                QString::fromStdString(CorreggiConcorso(concorso_->text().toStdString()));
            if (corretto != concorso_->text()) concorso_->setText(corretto);
            return true;
        }
        const QString t = k->text();
        // Swallows each key whose text is not exactly one digit, including keys with no text, such
        // as Home.
        return !(t.size() == 1 && t[0].isDigit());
    }
    return QDialog::eventFilter(oggetto, evento);
}

// accept(), reject() and the close box all arrive here, so the position is saved on every way out
// and the options only after OK.
void Sviluppatore::done(int risultato) {
    const QPoint p = pos();
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    const int sinistra = p.x() * TwipPerPixel;
    const int alto = p.y() * TwipPerPixel;
    // The same limits as in Apri, so a position too far right or down is not stored and the
    // earlier one remains.
    if (schermo.width() * TwipPerPixel - 1500 > sinistra &&
        schermo.height() * TwipPerPixel - 2000 > alto) {
        if (stato_.CoordinateFinestre.size() <= SlotAlto)
            stato_.CoordinateFinestre.resize(SlotAlto + 1, 0);
        stato_.CoordinateFinestre[SlotSinistra] = sinistra;
        stato_.CoordinateFinestre[SlotAlto] = alto;
    }
    if (confermaOk_) {
        // No handler copies these five values into scelte_, so they are read from the controls
        // just before the commit.
        scelte_.Differenza = differenza_->isChecked();
        scelte_.Ortogonale = ortogonale_->isChecked();
        scelte_.IndiceModo = modi_->currentIndex();
        scelte_.TestoCopertura = testoCopertura_->text().toStdString();
        scelte_.TestoConcorso = concorso_->text().toStdString();
        esito_ = ConfermaSviluppatore(stato_, scelte_);
        testoCopertura_->setText(QString::fromStdString(esito_.testoCopertura));
    }
    // Called before the base method, which hides the window and ends exec().
    if (comandi_.cursoreSuSviluppo) comandi_.cursoreSuSviluppo();
    QDialog::done(risultato);
}

} // namespace numelio
