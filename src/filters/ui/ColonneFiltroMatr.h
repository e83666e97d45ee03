#pragma once
// "Inserisci Matrici Sistemi e Col. Vincenti:": where the filter-column editor's import takes its
// filter columns from: a saved matrix, the draws in play, a saved system or a text file. "OK"
// gives the option chosen ("Matrici" when none was touched); "Annulla" and the close box give
// none.

#include <QDialog>
#include <array>
#include <optional>

class QRadioButton;

namespace numelio {

enum class SorgenteFiltri { Matrici = 0, Vincenti = 1, Sistemi = 2, Testo = 3 };

class ColonneFiltroMatr : public QDialog {
    Q_OBJECT
public:
    explicit ColonneFiltroMatr(QWidget* parent = nullptr);

    std::optional<SorgenteFiltri> Scelta() const { return scelta_; }
    QRadioButton* OptSistem(int i) const { return opzioni_[static_cast<size_t>(i)]; }

private:
    std::array<QRadioButton*, 4> opzioni_{};
    std::optional<SorgenteFiltri> scelta_;
};

} // namespace numelio
