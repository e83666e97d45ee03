#pragma once
// The About window, which is also the splash of the start-up: as the About box it is modal and
// closes with "OK"; as the splash it is taller, shows "Attendi:" instead of "OK" and cannot be
// closed while the start-up runs (CodiceScambio 12345).

#include <QDialog>

class QLabel;
class QPushButton;

namespace numelio {

struct StatoProgramma;

class Forum : public QDialog {
    Q_OBJECT
public:
    enum class Modo { Informazioni, Attesa };
    Forum(StatoProgramma& stato, Modo modo, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    StatoProgramma& stato_;
};

} // namespace numelio
