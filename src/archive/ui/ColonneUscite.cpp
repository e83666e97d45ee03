/*
 * Lets the user browse the archive's draws in a grid, append a draw or delete the last one, and
 * see the statistic of the current column in a side table and a bar chart. The edits change only
 * archivio_ in memory; after each one the model is reloaded and VaiA moves the grid and recomputes
 * the statistic. Closing passes through done, which offers to save when ArchivioModificato and
 * ConfermaOK_ are both set. After a successful save the draws are counted again and the search
 * window opens.
 */
#include "archive/ui/ColonneUscite.h"

#include "archive/EsportazioneAggiornamento.h"
#include "archive/Ritardi.h"
#include "archive/SelezioneInGioco.h"
#include "archive/StatisticaColonna.h"
#include "archive/ui/ColonneUsciteTutte.h"
#include "archive/ui/ModelloStatisticaColonna.h"
#include "archive/ui/Ricerca.h"
#include "common/FormatoNumeri.h"
#include "shell/ui/CorniceGriglia.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

namespace numelio {

// The bars of the values 0 to 6 with their counts, on a frame with the scale 20 to 100.
class GraficoValori : public QWidget {
public:
    explicit GraficoValori(QWidget* parent) : QWidget(parent) { setFixedSize(290, 140); }
    void Imposta(const std::array<int32_t, 7>& conteggi, bool mostra) {
        conteggi_ = conteggi;
        mostra_ = mostra;
        update();
    }
    // While the chart is switched off the counts are not turned into bars; default-made ones are
    // returned instead.
    std::array<Barra, 7> Barre() const {
        return mostra_ ? DisegnaGrafico(conteggi_) : std::array<Barra, 7>{};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // 1545 / 15 - 10 gives 93. With the frame 1100 / 15 = 73 pixels high, its top lies at 93 -
        // 73 - 4 = 16, and the two text rows below it, at 107 and 123, still fit the fixed height
        // of 140.
        const int base = 1545 / 15 - 10; // the baseline, in pixels from the top
        const int sinistra = 30, passo = 36;
        p.setPen(Qt::gray);
        p.drawRect(sinistra - 4, base - 1100 / 15 - 4, 7 * passo + 4, 1100 / 15 + 4);
        // The captions run from 100 at the top down to 20. The product is formed before the
        // division so that rounding does not add up: the fifth one is offset by 4 * 1100 / 75 = 58
        // pixels, where four steps of 14 would give 56.
        int scala = 100;
        for (int y = 0; y < 5; ++y, scala -= 20)
            p.drawText(0, base - 1100 / 15 + y * 1100 / 75 + 4, QString::number(scala));
        const auto barre = Barre();
        for (int v = 0; v < 7; ++v) {
            const int x = sinistra + v * passo;
            if (barre[static_cast<size_t>(v)].visibile) {
                // Heights are brought to pixels by the same divisor as the frame, and the bar
                // grows upwards from the baseline. It is 24 pixels wide in a step of 36, which
                // leaves a gap of 12.
                const int h = barre[static_cast<size_t>(v)].altezza / 15;
                p.fillRect(x, base - h, passo - 12, h, QColor(0, 0, 255));
            }
            p.setPen(Qt::black);
            p.drawText(x, base + 14, QString::number(v));
            p.drawText(x, base + 30,
                       QString::number(mostra_ ? conteggi_[static_cast<size_t>(v)] : 0));
        }
    }

private:
    std::array<int32_t, 7> conteggi_{};
    bool mostra_ = false;
};

namespace {

// Makes a centred field for digits, 52 pixels wide for the four-digit year and 34 for the others.
// The pattern also accepts an empty field, and neither it nor the length limits the value: 99 can
// be typed as a day. Whether a draw is acceptable is decided by ControllaNuovaEstrazione when it
// is added.
QLineEdit* Campo(QWidget* parent, int lunghezza) {
    auto* e = new QLineEdit(parent);
    e->setAlignment(Qt::AlignCenter);
    e->setMaxLength(lunghezza);
    // Digits only: any other typed character is discarded.
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    e->setFixedWidth(lunghezza == 4 ? 52 : 34);
    return e;
}

} // namespace

// The archive is loaded in the initialiser list because the model is built from it in the body.
// The statistic's table and the chart must also exist before the final VaiA, which fills them
// through MostraStatistica.
ColonneUscite::ColonneUscite(ContestoArchivio contesto, QWidget* parent)
    : QDialog(parent), c_(contesto), archivio_(CaricaArchivioEditor(contesto.cartella)) {
    setWindowTitle(QString::fromUtf8("Aggiornamento archivio:"));
    auto* layout = new QGridLayout(this);
    modello_ = new ModelloColonneUscite(archivio_, this);
    modello_->ImpostaParolaBonus(ParolaBonus(c_.stato));
    MSFlexGrid6_ = new QTableView(this);
    MSFlexGrid6_->setObjectName(QStringLiteral("MSFlexGrid6"));
    MSFlexGrid6_->setModel(modello_);
    MSFlexGrid6_->setStyleSheet(QString::fromUtf8(StileCellaCorrente));
    MSFlexGrid6_->setSelectionBehavior(QAbstractItemView::SelectItems);
    MSFlexGrid6_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid6_->verticalHeader()->setDefaultSectionSize(20);
    MSFlexGrid6_->horizontalHeader()->setMinimumHeight(34);
    const QFontMetrics fm(MSFlexGrid6_->font());
    // The widths of the first two columns are measured from sample texts in the grid's own font,
    // so they follow a change of font.
    MSFlexGrid6_->setColumnWidth(0, fm.horizontalAdvance(QStringLiteral("00-00-0000")) + 16);
    MSFlexGrid6_->setColumnWidth(1, fm.horizontalAdvance(QStringLiteral("00-00-00-00-00-00")) + 16);
    MSFlexGrid6_->setColumnWidth(2, 70);
    for (int c = PrimaColonnaValori; c < ModelloColonneUscite::NumeroColonne; ++c)
        MSFlexGrid6_->setColumnWidth(c, 96);
    // A column is at least as wide as its caption, so none is cut ("Baricentro Dispari").
    const QFontMetrics fh(MSFlexGrid6_->horizontalHeader()->font());
    for (int c = 0; c < ModelloColonneUscite::NumeroColonne; ++c) {
        const QString titolo = modello_->headerData(c, Qt::Horizontal).toString();
        MSFlexGrid6_->setColumnWidth(
            c, std::max(MSFlexGrid6_->columnWidth(c), fh.horizontalAdvance(titolo) + 20));
    }
    layout->addWidget(MSFlexGrid6_, 0, 0);

    Frame1_ = new QGroupBox(this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    auto* ls = new QVBoxLayout(Frame1_);
    modelloStatistica_ = new ModelloStatisticaColonna(this);
    MSFlexGrid1_ = new CorniceGriglia(modelloStatistica_, {}, Frame1_);
    // A click on a header sorts by that column: the first click descending, the next ascending,
    // and so on.
    MSFlexGrid1_->ImpostaOrdinamento(OrdinamentoGriglia::Alternato);
    QTableView* statistica = MSFlexGrid1_->Vista();
    statistica->setObjectName(QStringLiteral("MSFlexGrid1"));
    statistica->verticalHeader()->hide();
    statistica->verticalHeader()->setDefaultSectionSize(20);
    // Each width is divided by 15 and widened by 14: 400 becomes 26 + 14 = 40. The six columns add
    // up to 316, and the frame is fixed at 338 to leave room beside them.
    const int larghezze[] = {400, 560, 810, 610, 620, 510};
    int totale = 0;
    for (int i = 0; i < 6; ++i) {
        statistica->setColumnWidth(i, larghezze[i] / 15 + 14);
        totale += larghezze[i] / 15 + 14;
    }
    MSFlexGrid1_->setFixedWidth(totale + 22);
    ls->addWidget(MSFlexGrid1_);
    layout->addWidget(Frame1_, 0, 1, 2, 1);

    auto* FramGrande = new QWidget(this);
    auto* lg = new QHBoxLayout(FramGrande);
    auto* campi = new QGridLayout;
    campi->addWidget(new QLabel(QStringLiteral("Data:")), 0, 0);
    const char* etichette[] = {"G.", "M:", "A:"};
    for (int i = 0; i < 3; ++i) {
        campi->addWidget(new QLabel(QString::fromUtf8(etichette[i])), 0, 1 + 2 * i);
        TextNumUsc_[static_cast<size_t>(i)] = Campo(FramGrande, i == 2 ? 4 : 2);
        TextNumUsc_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("TextNumUsc_%1").arg(i));
        campi->addWidget(TextNumUsc_[static_cast<size_t>(i)], 0, 2 + 2 * i);
    }
    campi->addWidget(new QLabel(QStringLiteral("C. V.")), 1, 0);
    auto* numeri = new QHBoxLayout;
    // Fields 1 to 6 take the numbers and field 7 the bonus, set apart by a gap and its caption.
    // Slot 0 gets no field, which is why Aggiungi tests for null when it clears them.
    for (int k = 1; k <= 7; ++k) {
        TextNumCol_[static_cast<size_t>(k)] = Campo(FramGrande, 2);
        TextNumCol_[static_cast<size_t>(k)]->setObjectName(QStringLiteral("TextNumCol_%1").arg(k));
        if (k == 7) {
            numeri->addSpacing(12);
            auto* zusatz = new QLabel(ParolaBonus(c_.stato));
            zusatz->setMinimumWidth(zusatz->sizeHint().width());
            numeri->addWidget(zusatz);
        }
        numeri->addWidget(TextNumCol_[static_cast<size_t>(k)]);
    }
    campi->addLayout(numeri, 1, 1, 1, 7);
    auto* bottoni = new QHBoxLayout;
    // The position of a caption is the index that Bottone switches on, so the two orders must be
    // changed together.
    const char* testi[] = {"Elimina", "Aggiungi", "Annulla", "OK"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(testi[i]), FramGrande);
        b->setObjectName(QStringLiteral("AggElim_%1").arg(i));
        bottoni->addWidget(b);
        // The index is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(b, &QPushButton::clicked, this, [this, i] { Bottone(i); });
    }
    campi->addLayout(bottoni, 2, 0, 1, 8);
    auto* aiuto = new QLabel(QStringLiteral("<b>?</b>"), FramGrande);
    aiuto->setToolTip(QStringLiteral(" Help "));
    campi->addWidget(aiuto, 0, 8);
    lg->addLayout(campi);
    lg->addStretch();
    grafico_ = new GraficoValori(FramGrande);
    lg->addWidget(grafico_);
    layout->addWidget(FramGrande, 1, 0);
    layout->setColumnStretch(0, 1);
    setMinimumSize(13900 / 15, 8000 / 15);
    resize(1240, 760);

    // The maintainer's export of the update files.
    auto* esporta = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C), this);
    connect(esporta, &QShortcut::activated, this, &ColonneUscite::EsportaPerInternet);

    // Moving to another row of the same column is ignored here. The rows taken into account may
    // still have changed by then, and the event filter recomputes the statistic when the key or
    // mouse button is released.
    connect(MSFlexGrid6_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& adesso, const QModelIndex&) {
                if (adesso.isValid() && adesso.column() != ColonnaStatistica_)
                    MostraStatistica(adesso.column());
            });
    // Key events reach the view itself but mouse events its viewport, so both need the filter.
    MSFlexGrid6_->installEventFilter(this);
    MSFlexGrid6_->viewport()->installEventFilter(this);

    // The 55 must match the one given to SalvaPosizione in done.
    RipristinaPosizione(this, c_.stato, 55);
    if (archivio_.scartate > 0)
        c_.messaggi.Avviso(
            113, "Archivio:",
            {"", "Archivio danneggiato: righe non valide = " + std::to_string(archivio_.scartate),
             "Le altre estrazioni sono state lette.", ""});
    VaiA(modello_->rowCount() - 1, 1);
}

QTableView* ColonneUscite::Statistica() const {
    return MSFlexGrid1_->Vista();
}

// Selects and scrolls to a cell, then shows the statistic of its column. An empty archive gives
// row -1, for which there is no cell to select. The statistic is requested explicitly because the
// currentChanged handler skips an unchanged column, although the draws may have changed after an
// addition or a deletion.
void ColonneUscite::VaiA(int riga, int colonna) {
    if (riga < 0) {
        MostraStatistica(colonna);
        return;
    }
    const QModelIndex i = modello_->index(riga, colonna);
    MSFlexGrid6_->setCurrentIndex(i);
    MSFlexGrid6_->scrollTo(i, QAbstractItemView::PositionAtTop);
    MostraStatistica(colonna);
}

// Returns the first and last row touched by the selection, in whatever columns the cells lie. Rows
// between them count even when not selected: cells in rows 3 and 9 alone give 3 to 9. With nothing
// selected the start values make ultimo smaller than primo, and the whole archive is used; when
// that is empty the result is 0 to -1, over which the caller's loop does not run.
std::pair<int, int> ColonneUscite::IntervalloRighe() const {
    int primo = modello_->rowCount(), ultimo = -1;
    for (const QModelIndex& i : MSFlexGrid6_->selectionModel()->selectedIndexes()) {
        primo = std::min(primo, i.row());
        ultimo = std::max(ultimo, i.row());
    }
    if (ultimo <= primo) return {0, modello_->rowCount() - 1}; // one row: every shown draw
    return {primo, ultimo};
}

void ColonneUscite::MostraStatistica(int colonna) {
    // Stored before the early return, so a column without a statistic also becomes the one that
    // the currentChanged handler compares with.
    ColonnaStatistica_ = colonna;
    const TipoStatistica tipo = TipoDiColonna(colonna);
    Frame1_->setVisible(tipo != TipoStatistica::Nessuna);
    if (tipo == TipoStatistica::Nessuna) return;
    const auto [primo, ultimo] = IntervalloRighe();
    // presenze gets one entry per draw: all its numbers for the numbers column, or a single value
    // otherwise, so a cell showing 4 adds {4}. Its size is therefore the count of draws shown in
    // the title. valori stays empty for the numbers column.
    std::vector<std::vector<int32_t>> presenze;
    std::vector<int32_t> valori;
    for (int r = primo; r <= ultimo; ++r) {
        if (tipo == TipoStatistica::Numeri) {
            // Grid row r is used directly as an index into righe, so the model must keep the rows
            // in the order of the archive.
            const auto& n = archivio_.righe[static_cast<size_t>(r)].numeri;
            presenze.emplace_back(n.begin(), n.end());
        } else {
            valori.push_back(modello_->Valore(r, colonna));
            presenze.push_back({valori.back()});
        }
    }
    std::vector<RigaStatistica> righe;
    if (tipo == TipoStatistica::Numeri)
        righe = CalcolaStatistica(presenze, 1, 49, 7);
    else if (tipo == TipoStatistica::Somme)
        righe = CalcolaStatistica(presenze, 0, 280, 4);
    else
        righe = CalcolaStatistica(presenze, 0, 49, 5);
    modelloStatistica_->Imposta(std::move(righe));
    Frame1_->setTitle(ModelloColonneUscite::TitoloColonna(colonna, ParolaBonus(c_.stato)) +
                      QStringLiteral("   --    Num.Col.") +
                      QString::fromStdString(Str(static_cast<int64_t>(presenze.size()))));
    // Only columns of counts switch the chart on; for the others it draws no bars and writes 0
    // under each value.
    grafico_->Imposta(ContaValoriGrafico(valori), tipo == TipoStatistica::Conteggi);
}

// Recomputes after every key or mouse release, even in the same column, since the selected rows
// may have changed. The event is then passed on, so the grid still handles it as usual.
bool ColonneUscite::eventFilter(QObject* o, QEvent* e) {
    if ((o == MSFlexGrid6_ && e->type() == QEvent::KeyRelease) ||
        (o == MSFlexGrid6_->viewport() && e->type() == QEvent::MouseButtonRelease)) {
        // Without a current cell, as in an empty archive, the last column shown is kept.
        const int colonna = MSFlexGrid6_->currentIndex().isValid()
                                ? MSFlexGrid6_->currentIndex().column()
                                : ColonnaStatistica_;
        MostraStatistica(colonna);
    }
    return QDialog::eventFilter(o, e);
}

// Places the parts in the fields from which Aggiungi reads them: numeri 0 to 5 go to fields 1 to 6
// and the bonus to field 7.
void ColonneUscite::ScriviCampi(const CampiEstrazione& campi) {
    TextNumUsc_[0]->setText(QString::fromStdString(campi.giorno));
    TextNumUsc_[1]->setText(QString::fromStdString(campi.mese));
    TextNumUsc_[2]->setText(QString::fromStdString(campi.anno));
    for (size_t k = 0; k < 6; ++k)
        TextNumCol_[k + 1]->setText(QString::fromStdString(campi.numeri[k]));
    TextNumCol_[7]->setText(QString::fromStdString(campi.bonus));
}

// close ends in done with the same result code for Annulla and OK, so ConfermaOK_ alone tells them
// apart and must be set before the call.
void ColonneUscite::Bottone(int indice) {
    switch (indice) {
    case 0:
        Elimina();
        break;
    case 1:
        Aggiungi();
        break;
    case 2:
        ConfermaOK_ = false;
        close();
        break;
    case 3:
        ConfermaOK_ = true;
        close();
        break;
    default:
        break;
    }
}

// Appends the typed draw to the archive in memory. A refused draw, or a duplicate the user does
// not confirm, returns before anything is changed and leaves the fields filled for correction.
void ColonneUscite::Aggiungi() {
    CampiEstrazione campi{TextNumUsc_[0]->text().toStdString(),
                          TextNumUsc_[1]->text().toStdString(),
                          TextNumUsc_[2]->text().toStdString(),
                          {},
                          TextNumCol_[7]->text().toStdString()};
    for (size_t k = 0; k < 6; ++k)
        campi.numeri[k] = TextNumCol_[k + 1]->text().toStdString();
    auto e = ControllaNuovaEstrazione(campi, c_.stato.FileArchivioPaese);
    if (!e) {
        c_.messaggi.Avviso(113, "Informazione:",
                           {"Inserire nel campo data la data = Es. 16  6  2016",
                            "Inserire la colonna vincente progressivamente.",
                            "Puo darsi che il 5+ sia uguale alla colonna vincente inserita.",
                            "Puo darsi che la data non sia inserita giusta."});
        return;
    }
    // The same numbers and bonus again are most likely a draw typed twice.
    if (const auto data = EstrazioneGiaPresente(archivio_, *e)) {
        const int r = c_.messaggi.Avviso(103, "Colonna gia inserita:",
                                         {"Questa colonna vincente e gia nell'archivio",
                                          "con Data = " + *data, "Aggiungerla lo stesso?", ""});
        // Only the last digit of the answer counts: 1 and 11 both add the draw, while 2 leaves the
        // archive as it is.
        if (r % 10 != 1) return;
    }
    // The numbers are copied into slots 1 to 6 of the current column before the draw is moved into
    // the archive; afterwards e must not be read.
    for (size_t k = 0; k < 6; ++k)
        c_.stato.ColonnaCorrente[k + 1] = e->numeri[k];
    AggiungiEstrazione(archivio_, std::move(*e));
    // The reload has to come before VaiA, which takes its row from the model's new row count.
    modello_->Ricarica();
    for (auto* f : TextNumUsc_)
        f->clear();
    for (auto* f : TextNumCol_)
        if (f) f->clear();
    VaiA(modello_->rowCount() - 1, 1);
}

// Removes the last draw only, and only in memory. The row is brought into view before the question
// so that the user sees what would go, and the check for an empty archive protects the call of
// back.
void ColonneUscite::Elimina() {
    const int ultima = modello_->rowCount() - 1;
    if (ultima < 0) return;
    VaiA(ultima, 0);
    const std::string data(archivio_.righe.back().Data());
    const int r = c_.messaggi.Avviso(
        103, "Eliminazione:", {"", "", "Eliminare la colonna con Data = " + data, ""});
    if (r == 2) return;
    EliminaUltimaEstrazione(archivio_);
    modello_->Ricarica();
    // After the only draw is deleted the row is -1, and VaiA just refreshes the statistic.
    VaiA(modello_->rowCount() - 1, 1);
}

// Exports the archive as it stands in memory, with edits not yet saved. A failed export leaves the
// window open and the edits in place.
void ColonneUscite::EsportaPerInternet() {
    const int r = c_.messaggi.Avviso(
        103, "Salvataggiò colonne vincenti per Internet:",
        {"", "Salvare le colonne vincenti", "per poterle inserire in internet.", ""});
    if (r != 1) return;
    if (Esito e = EsportaAggiornamento(c_.stato, c_.cartella, archivio_); !e) {
        c_.messaggi.Avviso(113,
                           "Esportazione:", {"", "Esportazione non effettuata:", e.messaggio, ""});
        return;
    }
    // Both flags are cleared before closing so that done does not ask about saving.
    ConfermaOK_ = false;
    archivio_.ArchivioModificato = false;
    close();
}

// Every way of closing arrives here. Returning without calling QDialog::done is what keeps the
// window open. An answer other than 1 or 3 falls through and closes without saving the edits.
void ColonneUscite::done(int risultato) {
    if (!chiuso_ && archivio_.ArchivioModificato && ConfermaOK_) {
        const int r = c_.messaggi.Avviso(
            120, "Colonne vincenti:", {"", "Salvare le modifiche", "alle colonne vincenti?", ""});
        if (r == 3) return; // the window stays open, and asks again at the next close
        if (r == 1) {
            // Set before the save and the search window, whose exec runs an event loop: a second
            // call of done in the meantime must not ask and save again.
            chiuso_ = true;
            if (Esito e = SalvaArchivio(c_.cartella, archivio_, c_.stato.FileArchivioPaese); !e) {
                c_.messaggi.Avviso(
                    113, "Colonne vincenti:", {"", "Salvataggio non effettuato:", e.messaggio, ""});
            } else {
                // The draws are counted once the new archive is on disk and before the search
                // window opens. ModoAvviso carries the signal of a changed archive only while that
                // window runs; exec returns when it is closed, and the signal is then reset.
                ContaEstrazioni(c_.stato, c_.cartella);
                c_.stato.ModoAvviso = SegnaleArchivioCambiato;
                Ricerca ricerca(c_, this);
                ricerca.exec();
                c_.stato.ModoAvviso = 0;
            }
        }
    }
    chiuso_ = true;
    // The position is saved while the window is still shown, as QDialog::done hides it.
    SalvaPosizione(this, c_.stato, 55);
    QDialog::done(risultato);
}

} // namespace numelio
