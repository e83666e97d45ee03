#pragma once
// The statistics of a count editor's current row by value, as a table model: one row per value,
// how many developed columns take it ("Distr.Sistema") and how the measure fell over the draws
// in play, with the share of the draws ("%") where the window shows it. The cycle is orange
// from 1 and red from 2, bold in both. A column shows nothing until it has been computed; a
// value the measure cannot take shows no developed columns.

#include "conditions/StatisticheConteggi.h"
#include "shell/ui/ModelloTabella.h"

#include <vector>

namespace numelio {

class ModelloStatisticheConteggi : public ModelloTabella {
    Q_OBJECT
public:
    struct Testi {
        bool uscitiConSegno = false;
        bool distribuzioneConSegno = false;
        bool percentuale = false;
    };
    ModelloStatisticheConteggi(int valori, Testi testi, QObject* parent = nullptr);

    void ImpostaDistribuzione(std::vector<int64_t> conteggi);
    void ImpostaStatistiche(const std::vector<MisureUscite>& valori);

protected:
    int Righe() const override { return valori_; }
    int Colonne() const override { return testi_.percentuale ? 8 : 7; }
    QString Testo(int riga, int colonna) const override;
    QString Intestazione(int colonna) const override;
    QColor ColoreTesto(int riga, int colonna) const override;
    QColor ColoreSfondo(int riga, int colonna) const override;
    bool Grassetto(int riga, int colonna) const override;

private:
    const TestiConteggio* Statistica(int riga) const;

    int valori_;
    Testi testi_;
    std::vector<int64_t> distribuzione_;
    std::vector<TestiConteggio> statistiche_;
};

} // namespace numelio
