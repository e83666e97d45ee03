#pragma once
// The Internet update of the archive: one press of "Scarica:" fetches the version file and the
// archive file of the chosen country from the update server, and merges the server's draws
// behind the shipped part of the local archive when they extend it. The merged archive replaces
// the local one when the window closes, and the player then chooses the draws in play again.

#include "archive/AggiornamentoArchivio.h"
#include "archive/ui/ContestoArchivio.h"
#include "archive/ui/Scaricatore.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <memory>

namespace numelio {

class Collegamento : public QDialog {
    Q_OBJECT
public:
    Collegamento(ContestoArchivio contesto, QWidget* parent = nullptr);

    // False when the archive was refused at opening: the window is not to be shown.
    bool Pronto() const { return pronto_; }
    void Scarica();
    int EsitoArchivio() const { return EsitoArchivio_; }
    QString Stato() const { return Label2_->text(); }
    QString Informazioni() const {
        return TextInf_->isHidden() ? QString() : TextInf_->toPlainText();
    }
    Scaricatore& Rete() { return rete_; }
    // Whether the search window opens after a merge (tests turn it off).
    void MostraRicercaDopo(bool si) { mostraRicerca_ = si; }

protected:
    void done(int r) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool ScaricaVersione();
    void ScaricaArchivio();

    ContestoArchivio c_;
    Scaricatore rete_;
    std::vector<Estrazione> locale_;
    std::string nuovoArchivio_;
    bool pronto_ = false;
    bool DownloadInCorso_ = false;
    bool mostraRicerca_ = true;
    bool chiuso_ = false;
    int EsitoArchivio_ = 0; // 1 merged, 0 nothing to merge
    QGroupBox* Frams_;
    QCheckBox* CheckPavi_;
    QPushButton* Command2_;
    QLabel* Label2_;
    QTextEdit* TextInf_;
};

} // namespace numelio
