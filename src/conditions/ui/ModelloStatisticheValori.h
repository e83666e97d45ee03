#pragma once
// The statistics table of a value-set editor as a model: one row per value of the measure, in
// value order, with how many developed columns take it ("Distr.Sistema") and how the measure
// fell over the draws in play (appearances, mean interval, delay, longest absence, cycle, share).
// The cycle is orange from 1, red from 2, and bold in both. A column shows nothing until it has
// been computed.

#include "conditions/StatisticheValori.h"
#include "shell/ui/ModelloTabella.h"

#include <cstdint>
#include <vector>

namespace numelio {

class ModelloStatisticheValori : public ModelloTabella {
    Q_OBJECT
public:
    // The rows of the values primoStatistica to valoreMassimo of the profile.
    explicit ModelloStatisticheValori(const ProfiloValori& profilo, QObject* parent = nullptr);

    // Each refresh shows the rows in value order again; both take one entry per value from 0.
    void ImpostaDistribuzione(std::vector<int64_t> conteggi);
    void ImpostaStatistiche(std::vector<TestiStatistica> testi);
    // The value of a row of the model.
    int Valore(int riga) const { return primo_ + riga; }

    static const char* const Intestazioni[8];

protected:
    int Righe() const override { return ultimo_ - primo_ + 1; }
    int Colonne() const override { return 8; }
    QString Testo(int riga, int colonna) const override;
    QString Intestazione(int colonna) const override;
    QColor ColoreTesto(int riga, int colonna) const override;
    QColor ColoreSfondo(int riga, int colonna) const override;
    bool Grassetto(int riga, int colonna) const override;

private:
    const TestiStatistica* Statistica(int riga) const;

    int primo_, ultimo_;
    QString ultimaIntestazione_;
    bool spazio_;
    std::vector<int64_t> distribuzione_;
    std::vector<TestiStatistica> statistiche_;
};

} // namespace numelio
