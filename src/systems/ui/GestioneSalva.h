#pragma once
// "Salva col nome:": the small modal window in which the player types the name under which
// something is saved. The caller proposes a name in TestoScambio and reads the answer back
// there: "OK" leaves the typed name without its outer blanks, "Annulla" the empty text, and
// the close box the proposed name unchanged. The window checks only the typed characters;
// every caller applies its own rules to the answer.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace numelio {

struct StatoProgramma;

class GestioneSalva : public QDialog {
    Q_OBJECT
public:
    explicit GestioneSalva(StatoProgramma& stato, QWidget* parent = nullptr);

    QLineEdit* TextNome() const { return textNome_; }
    QPushButton* CommChiudi(int i) const { return i == 0 ? ok_ : annulla_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    StatoProgramma& stato_;
    QLineEdit* textNome_;
    QPushButton* ok_;
    QPushButton* annulla_;
};

} // namespace numelio
