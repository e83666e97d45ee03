#pragma once
// "Seleziona pagine da stampare:": which recorded pages of an EasyPrint document go to the
// printer, as a range or as pages picked from a list. "CONFERMA" prints the choice as one job
// and the window stays open for another; "CHIUDI" (or Esc) closes it.

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace numelio {

class EasyPrint;

class F_SelPagine : public QDialog {
    Q_OBJECT
public:
    explicit F_SelPagine(QWidget* parent = nullptr);

    void Init(EasyPrint& cEasy, int32_t nOffX, int32_t nOffY);
    void VisualizzaFrameSelez();
    void LoadLstPagine();
    void StampaRange();
    void StampaConNumeri();
    bool VerificaCoerenza();
    void Conferma();

    QRadioButton* Option1(int i) const { return option1_[i]; }
    QLineEdit* Text1(int i) const { return text1_[i]; }
    QListWidget* List1() const { return list1_; }
    QLabel* LabNumSel() const { return labNumSel_; }
    QComboBox* Combo1() const { return combo1_; }
    QPushButton* Command1(int i) const { return command1_[i]; }
    QGroupBox* Frame2(int i) const { return frame2_[i]; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    EasyPrint* motore_ = nullptr;
    int32_t offX_ = 0, offY_ = 0;
    bool occupato_ = false;
    QComboBox* combo1_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_[2]{};
    QRadioButton* option1_[2]{};
    QLineEdit* text1_[2]{};
    QListWidget* list1_ = nullptr;
    QLabel* labNumSel_ = nullptr;
    QPushButton* command1_[2]{};
};

} // namespace numelio
