#pragma once
// Helpers of the window tests: a picture of a window for the screenshots (into the folder
// named by NUMELIO_SCREENSHOTS, when set) and a step run on the modal window that the next
// call opens.

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace numelio::test {

inline void Fotografa(QWidget* w, const char* nome) {
    const QByteArray cartella = qgetenv("NUMELIO_SCREENSHOTS");
    if (cartella.isEmpty()) return;
    w->grab().save(QString::fromUtf8(cartella) + "/" + nome + ".png");
}

inline void SulModale(std::function<void(QWidget*)> passo) {
    QTimer::singleShot(0, [passo] {
        QWidget* w = QApplication::activeModalWidget();
        QVERIFY(w);
        passo(w);
    });
}

} // namespace numelio::test
