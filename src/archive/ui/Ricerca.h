#pragma once
// The search settings window: where the player chooses the draws in play, the whole archive or
// a selection of it by a range of draw numbers, months, weekdays and the n-th draw of the month,
// or a personal archive. While the player edits, it shows how many draws the selection holds
// and the dates and places in their years of the range's ends. Every way out runs the closing
// step of the draws in play, so they are never left empty.

#include "archive/FileArchivio.h"
#include "archive/SelezioneInGioco.h"
#include "archive/ui/ContestoArchivio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <array>
#include <memory>
#include <vector>

namespace numelio {

class Ricerca : public QDialog {
    Q_OBJECT
public:
    Ricerca(ContestoArchivio contesto, QWidget* parent = nullptr);

    ImpostazioniRicerca Impostazioni() const;
    int64_t NumeroEstrazioniArchivio() const { return NumeroEstrazioniArchivio_; }
    QString TestoConteggio() const { return LabelEstrazioni_[3]->text(); }

    // The buttons, for the window's users and its tests.
    void Ok();
    void AprimiQuestoArchivio();
    void CreaArchivioPersonale();
    void ImpostaIntervallo(int64_t inizio, int64_t fine);
    void SelezionaTutto(bool spunta);
    QCheckBox* CheMese(int m) const { return CheMese_[static_cast<size_t>(m)]; }
    QCheckBox* CheGiorno(int g) const { return CheGiorno_[static_cast<size_t>(g)]; }
    QComboBox* DataSchede() const { return DataSchede_; }

protected:
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    enum class Uscita { Annulla, Ok, Personale };
    void Applica(const ImpostazioniRicerca& imp);
    void ContaSelezione();
    void MostraEstremiIntervallo();
    void ElencaArchiviDisponibili();
    void ModoScelto();
    void TestoIntervallo(int quale);
    std::vector<QCheckBox*> Caselle() const; // the month, weekday and n-th boxes
    static void ImpostaCasella(QCheckBox* casella, int32_t valore);
    static int32_t ValoreCasella(const QCheckBox* casella);

    ContestoArchivio c_;
    std::shared_ptr<const ArchivioLetto> archivio_;
    int64_t NumeroEstrazioniArchivio_ = 0;
    bool CaricamentoInCorso_ = false;
    Uscita uscita_ = Uscita::Annulla;
    bool chiuso_ = false;

    std::array<QRadioButton*, 3> OptEsaminare_{};
    std::array<QLineEdit*, 2> TextColUsc_{};
    std::array<QScrollBar*, 2> Scrol1_{};
    std::array<QLabel*, 2> LabelData_{};
    std::array<QLabel*, 4> LabelEstrazioni_{};
    std::array<QCheckBox*, 13> CheMese_{};
    std::array<QCheckBox*, 8> CheGiorno_{};
    std::array<QCheckBox*, 15> CheSettimane_{};
    std::array<QPushButton*, 2> CommApri_{};
    std::vector<QWidget*> gruppiSelezione_;
    QComboBox* DataSchede_;
};

} // namespace numelio
