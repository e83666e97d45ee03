#pragma once
// One end of a range of rows ("Da:" or "A:") in the filter-column tool windows: a box of
// digits tied to a scroll bar from 0 to the rows available. Only digits and Backspace are
// typed (a blank sets the box to 0); a value above the bound becomes the bound, one below 1
// becomes 0; the keypad's "+" and "-" step the value. The window keeps the two ends in order
// when a box loses the focus (Lasciato).

#include <QWidget>

class QLineEdit;
class QScrollBar;

namespace numelio {

class CampoIntervallo : public QWidget {
    Q_OBJECT
public:
    CampoIntervallo(const QString& nome, QWidget* parent = nullptr);

    QLineEdit* Testo() const { return testo_; }
    QScrollBar* Barra() const { return barra_; }
    void ImpostaMassimo(int massimo);
    int Valore() const;
    void ImpostaValore(int valore);

signals:
    void Lasciato();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* testo_;
    QScrollBar* barra_;
    int massimo_ = 0;
};

} // namespace numelio
