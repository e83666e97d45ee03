#pragma once
// The program's own help window: the help pages of the program's folder (help/) in a text
// browser, opened at the topic of the window that asked (its anchor in the page), with back,
// forward and index. One window serves the whole program; a window that asks while a modal
// window is open gets it above that one, so that it can be read and scrolled.

#include <QString>
#include <QWidget>

class QTextBrowser;
class QPushButton;

namespace numelio {

class CartellaProgramma;

class FinestraAiuto : public QWidget {
    Q_OBJECT
public:
    explicit FinestraAiuto(const QString& file, QWidget* parent = nullptr);

    // Shows the page at the topic (the top of the page for an unknown or empty one).
    void MostraArgomento(const QString& argomento);
    QTextBrowser* Testo() const { return testo_; }
    QString Argomento() const { return argomento_; }

    // The program's help window, made on first use.
    static FinestraAiuto* Apri(const QString& file, const QString& argomento);
    static FinestraAiuto* Aperta();

private:
    QString file_;
    QString argomento_;
    QTextBrowser* testo_;
    QPushButton* indietro_;
    QPushButton* avanti_;
};

} // namespace numelio
