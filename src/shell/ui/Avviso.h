#pragma once
// The program's own message form: a modal dialog with up to four centred lines, the buttons,
// icon and check box of its mode, laid out by CalcolaDisposizioneAvviso. Every question of the
// program goes through MostraAvviso (or, from the core, through MessaggiFinestra), which always
// takes the title and the four lines, so nothing of an earlier message shows again.

#include "common/Messaggi.h"
#include "shell/DisposizioneAvviso.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace numelio {

class Avviso : public QDialog {
    Q_OBJECT
public:
    Avviso(int modo, const QString& titolo, const RigheAvviso& righe, QWidget* parent = nullptr);

    // The answer: the button's number (+10 with the box ticked), or the mode when the form was
    // closed with its close box or not yet answered.
    int Risposta() const { return risposta_; }
    const DisposizioneAvviso& Disposizione() const { return disposizione_; }
    QPushButton* Bottone(int i) const { return bottoni_[i]; }
    QCheckBox* Casella() const { return casella_; }
    QLabel* Riga(int i) const { return righe_[i - 1]; }

    // Twips of the design to pixels of this screen, and back.
    double PixelPerTwip() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    void Rispondi(int bottone);
    QRect Rettangolo(double left, double top, double larghezza, double altezza) const;

    int modo_;
    int risposta_;
    DisposizioneAvviso disposizione_;
    std::array<QLabel*, 4> righe_{};
    std::array<QPushButton*, 4> bottoni_{};
    QLabel* icona_ = nullptr;
    QCheckBox* casella_ = nullptr;
};

// Shows the form modally over `owner` and returns the answer code.
int MostraAvviso(QWidget* owner, int modo, const QString& titolo, const RigheAvviso& righe);

} // namespace numelio
