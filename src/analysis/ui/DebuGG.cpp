/*
 * Lets the user mark numbers on a board and, when exactly six are marked, lists the computed
 * values of that column. The marks in numeri_ are the shared state: the constructor loads them
 * from a file, Segna and Cancella change them, and closeEvent writes them back. Each change ends
 * in Aggiorna, which repaints the board, rebuilds the listing and enables printing and saving only
 * for a full column. Both outputs take their values from the listing's cells, so they carry what
 * is on screen. ApriDebuGG keeps a single window open at a time.
 */
#include "analysis/ui/DebuGG.h"

#include "shell/ui/TabelloneNumeri.h"
#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "print/ui/ServizioStampanti.h"
#include "print/ui/StampaProgramma.h"
#include "shell/ui/DialoghiFile.h"
#include "shell/ui/ServiziFinestre.h"
#include "shell/ui/ZUVNumelio.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <filesystem>

namespace numelio {

namespace {

// At 15 twips to the pixel, 4275 / 15 = 285 and 8580 / 15 = 572.
constexpr int Larghezza = 285; // 4275 twips
constexpr int AltezzaMinima = 572; // 8580 twips

} // namespace

// The board asks the callback for each number's colour, and the callback reads numeri_ directly. A
// change to the marks is therefore visible only after a repaint, which Aggiorna requests.
DebuGG::DebuGG(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
               QWidget* parent)
    : QWidget(parent), stato_(stato), cartella_(cartella), messaggi_(messaggi),
      tabellone_(new TabelloneNumeri(
          [this](int n) {
              return numeri_[static_cast<size_t>(n)] == 1 ? ColoreSegnato : ColoreLibero;
          },
          this)),
      listato_(new QTableWidget(RigheListato + 1, 2, this)), avvisoRitardi_(new QLabel(this)) {
    setObjectName("DebuGG");
    setWindowTitle("Debug della colonna Vincente.!");
    // Closing destroys the widget, and that is what empties the QPointer in ApriDebuGG.
    setAttribute(Qt::WA_DeleteOnClose);
    tabellone_->setObjectName("MSFSpoglio");
    tabellone_->setMinimumHeight(170);
    listato_->setObjectName("MSFLink1");
    listato_->horizontalHeader()->hide();
    listato_->verticalHeader()->hide();
    listato_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listato_->setColumnWidth(0, 190);
    listato_->setColumnWidth(1, 40);
    listato_->verticalHeader()->setDefaultSectionSize(20);
    // The table and the buttons take the keyboard focus, so the "p" shortcut has to be caught
    // before they handle the key.
    listato_->installEventFilter(this);

    const char* icone[3] = {"edit-clear", "system-log-out", "document-print"};
    // There are only three icon names; the button at index 3 carries text instead.
    for (size_t i = 0; i < vai_.size(); ++i) {
        auto* b = i < 3 ? new QPushButton(QIcon::fromTheme(icone[i]), "", this)
                        : new QPushButton("Salva in TXT", this);
        b->setObjectName(QString("SpoglioVai%1").arg(i));
        b->setAutoDefault(false);
        b->installEventFilter(this);
        vai_[i] = b;
    }
    vai_[0]->setToolTip("Cancella");
    vai_[2]->setToolTip("  Stasmpa Condizioni  ");
    avvisoRitardi_->setObjectName("AvvisoRitardi");
    avvisoRitardi_->setWordWrap(true);
    avvisoRitardi_->setText("Manca l'archivio delle estrazioni in gioco: \"Somma Ritardi\" resta "
                            "vuota.");

    auto* pulsanti = new QHBoxLayout;
    for (QPushButton* b : vai_)
        pulsanti->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addWidget(tabellone_);
    l->addLayout(pulsanti);
    l->addWidget(avvisoRitardi_);
    l->addWidget(listato_, 1);
    setFixedWidth(Larghezza);
    setMinimumHeight(AltezzaMinima);
    resize(Larghezza, AltezzaMinima);

    numeri_ = LeggiMarcheDebug(cartella_(FileMarcheDebug), stato_.NumeroMassimo);
    // The delays of the draws in play, as the program counted them; none without the draws.
    std::error_code ec;
    // With the error code overload a failed lookup counts as a missing file instead of throwing.
    // ritardi_ then stays unset and the notice is shown. It has to be settled before Aggiorna,
    // which passes it to the calculation, and it is not looked up again while the window is open.
    if (std::filesystem::is_regular_file(cartella_("vosk/archivio2.cna"), ec))
        ritardi_ = stato_.RitardoAttuale;
    avvisoRitardi_->setVisible(!ritardi_);
    Aggiorna();
    tabellone_->VaiA(49);

    // Backspace, "-" and "c" remove the mark; space, "+" and "s" set it. Any other text changes
    // nothing but still moves the board on, except "p", which closes and returns before the
    // advance.
    connect(tabellone_, &TabelloneNumeri::Tasto, this, [this](int n, const QString& t) {
        const QChar c = t.isEmpty() ? QChar() : t.at(0);
        if (c == 'p') {
            close();
            return;
        }
        if (c == '\b' || c == '-' || c == 'C' || c == 'c') Segna(n, ModoMarca::Togli);
        if (c == ' ' || c == '+' || c == 'S' || c == 's') Segna(n, ModoMarca::Segna);
        tabellone_->Avanza();
    });
    // The mouse button is ignored: whichever one is released toggles the number, and the board
    // does not advance.
    connect(tabellone_, &TabelloneNumeri::Rilascio, this,
            [this](int n, Qt::MouseButton) { Segna(n, ModoMarca::Alterna); });
    connect(vai_[0], &QPushButton::clicked, this, &DebuGG::Cancella);
    connect(vai_[1], &QPushButton::clicked, this, &DebuGG::close);
    connect(vai_[2], &QPushButton::clicked, this, &DebuGG::StampaListatoDebug);
    connect(vai_[3], &QPushButton::clicked, this, &DebuGG::SalvaListatoDebug);
}

// Collects the marked numbers in ascending order, at most six. With fewer, the tail stays zero:
// marks 7, 12 and 33 give {7, 12, 33, 0, 0, 0}. Aggiorna calls it only with six marks, and the
// print button is enabled only then.
std::array<uint8_t, 6> DebuGG::Colonna() const {
    std::array<uint8_t, 6> c{};
    size_t k = 0;
    for (int n = 1; n <= 49 && k < 6; ++n)
        if (numeri_[static_cast<size_t>(n)] == 1) c[k++] = static_cast<uint8_t>(n);
    return c;
}

// The listing is cleared before the early return, so the values of a former column do not linger
// once a mark is added or removed. Value r goes to table row r + 1; row 0 stays empty.
void DebuGG::Aggiorna() {
    tabellone_->Ridipingi();
    const bool sei = ContaMarche(numeri_, stato_.NumeroMassimo) == 6;
    vai_[2]->setEnabled(sei);
    vai_[3]->setEnabled(sei);
    listato_->clearContents();
    if (!sei) return;
    const auto valori = ValoriDebug(CalcolaColonnaDebug(Colonna(), ritardi_, stato_.RitardoAmbata));
    for (int r = 0; r < RigheListato; ++r) {
        // The length is passed explicitly, so the name need not end in a null character.
        auto* nome = new QTableWidgetItem(QString::fromUtf8(RigheDebug[size_t(r)].nome.data(),
                                                            int(RigheDebug[size_t(r)].nome.size())));
        auto* valore = new QTableWidgetItem(QString::fromStdString(valori[size_t(r)]));
        valore->setTextAlignment(Qt::AlignCenter);
        listato_->setItem(r + 1, 0, nome);
        listato_->setItem(r + 1, 1, valore);
    }
}

void DebuGG::Segna(int numero, ModoMarca modo) {
    SegnaNumeroDebug(numeri_, stato_.NumeroMassimo, numero, modo);
    Aggiorna();
}

// Clears the marks in memory only; the file keeps the old ones until closeEvent writes.
void DebuGG::Cancella() {
    numeri_.fill(0);
    Aggiorna();
}

// Reads the values back from the table; a cell without an item gives an empty string. A failure is
// reported here, so the caller can ignore the result.
bool DebuGG::SalvaListato(const QString& percorso) {
    std::array<std::string, RigheListato> valori;
    for (int r = 0; r < RigheListato; ++r)
        if (QTableWidgetItem* i = listato_->item(r + 1, 1)) valori[size_t(r)] = i->text().toStdString();
    // The namespace is needed: inside the class the bare name finds the member function without
    // parameters, which hides the free one.
    const Esito e = numelio::SalvaListatoDebug(percorso.toStdString(), valori);
    if (!e)
        messaggi_.Avviso(113, "Salva ",
                         {"Il file non può essere scritto:", percorso.toStdString(), e.messaggio, ""});
    return static_cast<bool>(e);
}

void DebuGG::SalvaListatoDebug() {
    const QString p = ScegliPercorso(this, int(ModoDialogo::Salva), "Salva ",
                                     QString::fromStdString(stato_.NomeSistema),
                                     FiltroDialogo("File testo (*.txt)", "*.txt"),
                                     QString::fromStdString(cartella_.Radice().string()), "");
    // Cleared before the test for an empty path, so it happens on a cancelled choice as well.
    stato_.FileScelto.clear();
    if (p.isEmpty()) return;
    SalvaListato(p);
}

void DebuGG::StampaListatoDebug() {
    const QString domanda =
        "Stampante in corso... " +
        QString::fromStdString(ServizioStampanti::Programma().DeviceName()) +
        "\n Accettarsi che la carta sia inserita\n Premere 'Sì' Per Procedere con la Stampa.:";
    // Anything but Yes, including closing the box, leaves before the printer is touched.
    if (QMessageBox::information(this, " Stampa Debug:", domanda,
                                 QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    std::array<std::string, RigheListato> valori;
    for (int r = 0; r < RigheListato; ++r)
        if (QTableWidgetItem* i = listato_->item(r + 1, 1)) valori[size_t(r)] = i->text().toStdString();
    // Must be a named local: a temporary would be destroyed at the end of the statement, while
    // this one lasts until after EndDoc.
    ServizioStampanti::Comando comando(ServizioStampanti::Programma());
    auto ep = NuovoEasyPrint();
    ep->PaperSize(9);
    ep->Orientation(1);
    ep->FontName("Courier New");
    ep->FontBold(false);
    ep->FontSize(10);
    // The first line is at 15 and each next one 4.5 lower, so the tenth is at 15 + 9 * 4.5 = 55.5.
    float y = 15;
    for (const std::string& linea : LineeFoglioDebug(valori, Colonna())) {
        ep->PrintLeft(12, y, linea);
        y += 4.5f;
    }
    ep->EndDoc();
}

// The type test comes first because the cast is valid only for key events. Returning true keeps
// the "p" from the table, which would otherwise use it for its own item search. A capital "P"
// passes through.
bool DebuGG::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->text() == "p" &&
        (o == listato_ || std::find(vai_.begin(), vai_.end(), o) != vai_.end())) {
        close();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// Gets the keys that the focused child did not accept. A plain QWidget does not close on Escape as
// a dialog does, so the key is turned into a click on the button connected to close.
void DebuGG::keyPressEvent(QKeyEvent* e) {
    if (e->text() == "p") {
        close();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        vai_[1]->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Inside the MDI area the parent is the subwindow, and its position is the one ApriDebuGG
// restores. A failed write is reported but does not hold the window open; the changed marks are
// then lost.
void DebuGG::closeEvent(QCloseEvent* e) {
    RicordaPosizione(parentWidget() ? parentWidget() : this, stato_, SlotPosizione);
    const Esito esito = ScriviMarche(cartella_(FileMarcheDebug), stato_.NumeroMassimo, numeri_);
    if (!esito)
        messaggi_.Avviso(113, "Debug della colonna Vincente.!",
                         {"Il file non può essere scritto:", FileMarcheDebug, esito.messaggio, ""});
    e->accept();
}

// The QPointer turns null when the window is destroyed, so the next call builds a new one. While a
// window is open, it is only shown again and keeps the state and folder it was created with.
void ApriDebuGG(StatoProgramma& stato, const CartellaProgramma& cartella, ZUVNumelio& principale) {
    static QPointer<DebuGG> aperta;
    if (aperta) {
        principale.MostraNonModale(aperta);
        return;
    }
    aperta = new DebuGG(stato, cartella, principale.Avvisi());
    QMdiSubWindow* sotto = principale.MostraNonModale(aperta);
    if (sotto) {
        // Adds the subwindow's frame to the fixed content width. If the subwindow is 300 wide with
        // a contents rectangle of 290, the result is 285 + 300 - 290 = 295.
        sotto->setFixedWidth(aperta->width() + sotto->width() - sotto->contentsRect().width());
        RipristinaPosizione(sotto, stato, DebuGG::SlotPosizione);
    }
}

} // namespace numelio
