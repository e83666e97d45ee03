#pragma once
// One download from the update server: a GET of a whole address whose body comes back as bytes,
// with a time-out, tried twice before its failure counts. An answer whose HTTP status is not a
// success (an error page) is a failure like no answer at all. The window's events go on being
// delivered while it waits.

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QString>

namespace numelio {

struct RisultatoDownload {
    bool riuscito = false;
    QByteArray corpo;
    int errore = 0; // the HTTP status, or the network error's number
    QString testoErrore;
};

class Scaricatore {
public:
    explicit Scaricatore(int attesaMs = 60000) : attesaMs_(attesaMs) {}
    RisultatoDownload Scarica(const QString& indirizzo, int tentativi = 2);
    void ImpostaAttesa(int ms) { attesaMs_ = ms; }

private:
    RisultatoDownload UnaVolta(const QString& indirizzo);
    QNetworkAccessManager rete_;
    int attesaMs_;
};

} // namespace numelio
