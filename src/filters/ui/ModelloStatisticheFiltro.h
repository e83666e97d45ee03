#pragma once
// The statistics grids of the filter-column editor as table models:
// - by value ("Valore", rows "0 =" to "6 ="): how the measure of the edited filter column fell
//   over the draws in play;
// - by number ("Val", rows 1 to NumeroMassimo): the number frequencies of the draws in play;
// - the developed system ("Val." and "Distribuz.", rows " 0 =" to " 6 ="), or the notice that
//   it holds too many columns to count.
// In the first two the cycle is orange from 1 and red from 2, bold in both; a grid shows nothing
// until it has been computed.

#include "archive/StatisticheUscite.h"
#include "conditions/StatisticheConteggi.h"
#include "shell/ui/ModelloTabella.h"

#include <array>
#include <optional>
#include <vector>

namespace numelio {

enum class TabellaFiltro { Valori, Numeri, Sistema };

class ModelloStatisticheFiltro : public ModelloTabella {
    Q_OBJECT
public:
    ModelloStatisticheFiltro(TabellaFiltro tabella, int righe, QObject* parent = nullptr);

    void Imposta(const std::vector<MisureUscite>& misure, size_t primo = 0);
    // The system's distribution; nothing: too many columns.
    void ImpostaDistribuzione(const std::optional<std::array<int64_t, 7>>& conteggi);
    void Svuota();

protected:
    int Righe() const override { return righe_; }
    int Colonne() const override { return tabella_ == TabellaFiltro::Sistema ? 2 : 6; }
    QString Testo(int riga, int colonna) const override;
    QString Intestazione(int colonna) const override;
    QColor ColoreTesto(int riga, int colonna) const override;
    bool Grassetto(int riga, int colonna) const override;
    Qt::Alignment Allineamento(int riga, int colonna) const override;

private:
    const TestiConteggio* Statistica(int riga) const;

    TabellaFiltro tabella_;
    int righe_;
    std::vector<TestiConteggio> testi_;
    std::vector<QString> distribuzione_;
};

} // namespace numelio
