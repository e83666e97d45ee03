#pragma once
// The presence grid of a filter column with its level choices, as the filter-column editor and
// its import windows show it: the measures in rows ("Punti", and "Consecutivi" in the filter
// list), the values 0 to 6 in columns after a heading column, each cell coloured by its code
// (light cyan accepted, light red a recovery, black not accepted) and, in the filter list, one
// level list per value of each measure above and below the grid ("----" and the forty level
// names). The clicks, keys and drags go to the marking rules of filters/SegnaPresenze.h over the
// row the widget is bound to; the widget tells each change.

#include "common/Nomi.h"
#include "filters/SegnaPresenze.h"

#include <QTableView>
#include <QWidget>
#include <array>

class QComboBox;
class QStandardItemModel;

namespace numelio {

class GrigliaPresenze;

class PresenzeFiltro : public QWidget {
    Q_OBJECT
public:
    PresenzeFiltro(ProfiloPresenze profilo, const NomiDeiLivelli& NomiLivello,
                   QWidget* parent = nullptr);

    // The row whose codes the widget shows and changes (it must outlive the binding).
    void Lega(RigaFiltro* riga);
    // Shows the bound row again.
    void Mostra();
    SegnaPresenze& Segni() { return segni_; }

    QTableView* MSFColFilRis() const;
    QComboBox* CombRec(int v) const { return livelli_[0][static_cast<size_t>(v)]; }
    QComboBox* CombRec2(int v) const { return livelli_[1][static_cast<size_t>(v)]; }
    // The measure of the grid's current row: 0 the points, 1 the consecutive values.
    int Misura() const;

signals:
    // A code or a level changed; `fine` when the edit is complete (not a drag still going on).
    void Modificato(bool fine);
    // The pointer or the cursor moved to the other measure's row.
    void MisuraCambiata(int misura);

private:
    void ScegliLivello(int misura, int valore, int livello);

    ProfiloPresenze profilo_;
    SegnaPresenze segni_;
    RigaFiltro* riga_ = nullptr;
    GrigliaPresenze* griglia_;
    std::array<std::array<QComboBox*, 7>, 2> livelli_{};
    bool caricamento_ = false;
};

} // namespace numelio
