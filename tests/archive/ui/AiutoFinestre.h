#pragma once
// For the window tests of the draw archive: the shipped master copies, and a picture of a window
// saved to the folder named by NUMELIO_SCREENSHOTS when it is set.

#include <QTest>
#include <QWidget>
#include <string>

#include "../AiutoArchivio.h"

namespace numelio::test {

inline void Foto(QWidget& w, const char* nome) {
    const QByteArray cartella = qgetenv("NUMELIO_SCREENSHOTS");
    w.show();
    QTest::qWait(50);
    if (!cartella.isEmpty()) w.grab().save(QString::fromUtf8(cartella) + "/" + nome + ".png");
}

inline std::string Spedito(const char* nome) {
    return LeggiFile(std::string(NUMELIO_SOURCE_DIR) + "/data/archivii/" + nome);
}

} // namespace numelio::test
