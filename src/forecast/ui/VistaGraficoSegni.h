#pragma once
// The bar chart of the distribution window, drawn on the window's millimetre grid: the scale
// lines every 10 % with their labels on both sides, the two axes, one coloured bar per number
// and the numbers under the bars.

#include <QWidget>
#include <array>
#include <cstdint>

namespace numelio {

class VistaGraficoSegni : public QWidget {
    Q_OBJECT
public:
    explicit VistaGraficoSegni(int NumeroMassimo, QWidget* parent = nullptr);

    // Counts per number (entries 1..NumeroMassimo) out of `totali` columns.
    void ImpostaConteggi(const std::array<int64_t, 91>& conteggi, int64_t totali);
    void Azzera();
    const std::array<int64_t, 91>& Conteggi() const { return conteggi_; }

    // The number whose bar is under a point, 0 when none.
    int BarraSotto(const QPoint& p) const;

    static constexpr double LarghezzaMm = 168.3;
    static constexpr double AltezzaMm = 80.0;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

private:
    double Scala() const;

    int numeroMassimo_;
    std::array<int64_t, 91> conteggi_{};
    int64_t totali_ = 0;
};

} // namespace numelio
