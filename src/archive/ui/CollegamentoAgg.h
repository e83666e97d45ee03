#pragma once
// The check for a newer program: fetches the version file of the chosen archive's folder on
// the update server and says whether the makers publish a higher version than the running one,
// with a link to the update page or to the home page.

#include "archive/ui/ContestoArchivio.h"
#include "archive/ui/Scaricatore.h"

#include <QDialog>
#include <QLabel>

namespace numelio {

class CollegamentoAgg : public QDialog {
    Q_OBJECT
public:
    CollegamentoAgg(ContestoArchivio contesto, QWidget* parent = nullptr);

    // Starts the download; the comparison follows when it has ended (Controllato).
    void Controlla();
    bool InCorso() const { return rete_.InCorso(); }
    bool AggiornamentoDisponibile() const { return AggiornamentoDisponibile_; }
    QString Risultato() const { return Label2_->text(); }
    bool PaginaVisibile() const { return !Label1_->isHidden(); }
    Scaricatore& Rete() { return rete_; }

signals:
    void Controllato();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void VersioneScaricata(const RisultatoDownload& r);
    void ConfrontaVersione();

    ContestoArchivio c_;
    Scaricatore rete_;
    std::string NuovaVersione_;
    bool AggiornamentoDisponibile_ = false;
    bool controllato_ = false;
    QLabel* Label2_;
    QLabel* Label3_;
    QLabel* Label1_;
};

} // namespace numelio
