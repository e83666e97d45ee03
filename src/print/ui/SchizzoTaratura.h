#pragma once
// The calibration editor's sketch of a slip: the page in the slip scale shrunk to the widget,
// a dot for every numbered cell of every panel where the marking would put its mark (the same
// PosizioneCella as the printing), the first 690 of them, and the label's place.

#include "print/MarcaturaSchedina.h"

#include <QWidget>

namespace numelio {

class SchizzoTaratura : public QWidget {
    Q_OBJECT
public:
    static constexpr int MassimoPuntini = 690;

    explicit SchizzoTaratura(QWidget* parent = nullptr);

    // What to draw; the widget keeps its own copy.
    void Imposta(const ArgomentiMarcatura& a, const SchedinaUniversale& u, bool etichetta);
    // The dots drawn at the last paint, in slip units (their top-left corners).
    int Puntini() const { return static_cast<int>(puntini_.size()); }
    const std::vector<PuntoSchedina>& Posizioni() const { return puntini_; }

    QSize sizeHint() const override { return {280, 400}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void Calcola();

    ArgomentiMarcatura a_;
    SchedinaUniversale u_;
    TabellaFormaPannello forma_{};
    bool etichetta_ = false;
    std::vector<PuntoSchedina> puntini_;
};

} // namespace numelio
