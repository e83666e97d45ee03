#pragma once
// The personal archives window: the draws of one archive (the working archive, listed as
// "archivio", or a personal archive made before) with their even numbers, odd numbers and
// parity changes. The player marks draws by hand (a click or a key toggles a row) or through
// the small grid of wanted values, and saves the marked draws as a new personal archive.

#include "archive/ArchivioPersonale.h"
#include "archive/ui/ContestoArchivio.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <array>
#include <vector>

namespace numelio {

class Ricercapersonale : public QDialog {
    Q_OBJECT
public:
    Ricercapersonale(ContestoArchivio contesto, QWidget* parent = nullptr);

    const std::string& ArchivioCorrente() const { return ArchivioCorrente_; }
    int RigheMostrate() const { return static_cast<int>(righe_.size()); }
    bool Segnata(int riga) const { return segnate_.at(static_cast<size_t>(riga)); }
    QTableWidget* Griglia() const { return MSFlColVinc_; }
    QTableWidget* GrigliaCondizioni() const { return MSFlCondizione_; }
    QPushButton* BottoneSalva() const { return Cancella_[1]; }
    bool CellaScelta(int misura, int valore) const {
        return CondizioniScelte_[size_t(misura)][size_t(valore)] != 0;
    }

    void CaricaArchivio(const std::string& nome);
    void CambiaCellaCondizione(int misura, int valore);
    void SegnaRiga(int riga); // toggles the mark of one draw
    void AzzeraSelezione();
    // Saves the marked draws under a name (as typed); the name window calls it.
    void SalvaCon(const std::string& nomeDigitato);
    void Salva();
    void Elimina();

protected:
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ElencaArchiviPersonali();
    void SegnaRighe();
    void Colora();
    void ImpostaCellaCondizione(int misura, int valore, bool scelta);

    ContestoArchivio c_;
    std::string ArchivioCorrente_;
    std::vector<Estrazione> righe_;
    std::vector<bool> segnate_;
    CondizioniPari CondizioniScelte_{};
    bool CambioCondizioni_ = false; // cells changed since the draws were last marked
    QPersistentModelIndex premuta_;
    bool trascinato_ = false;
    QTableWidget* MSFlColVinc_;
    QTableWidget* MSFlCondizione_;
    QComboBox* DataSchede_;
    std::array<QPushButton*, 4> Cancella_{};
};

} // namespace numelio
