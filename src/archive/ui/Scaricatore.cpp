#include "archive/ui/Scaricatore.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace numelio {

RisultatoDownload Scaricatore::Scarica(const QString& indirizzo, int tentativi) {
    RisultatoDownload r;
    for (int i = 0; i < tentativi; ++i) {
        r = UnaVolta(indirizzo);
        if (r.riuscito) break;
    }
    return r;
}

RisultatoDownload Scaricatore::UnaVolta(const QString& indirizzo) {
    RisultatoDownload r;
    const QUrl url(indirizzo);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) {
        r.errore = -1;
        r.testoErrore = QStringLiteral("Indirizzo non valido");
        return r;
    }
    QNetworkRequest richiesta(url);
    richiesta.setTransferTimeout(attesaMs_);
    richiesta.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                           QNetworkRequest::AlwaysNetwork);
    QNetworkReply* risposta = rete_.get(richiesta);
    QEventLoop attesa;
    QObject::connect(risposta, &QNetworkReply::finished, &attesa, &QEventLoop::quit);
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, risposta, &QNetworkReply::abort);
    limite.start(attesaMs_ + 1000);
    if (!risposta->isFinished()) attesa.exec();
    const int stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (risposta->error() != QNetworkReply::NoError) {
        r.errore = stato != 0 ? stato : static_cast<int>(risposta->error());
        r.testoErrore = risposta->errorString();
    } else if (stato < 200 || stato > 299) {
        r.errore = stato;
        r.testoErrore = QStringLiteral("HTTP %1").arg(stato);
    } else {
        r.riuscito = true;
        r.corpo = risposta->readAll();
    }
    risposta->deleteLater();
    return r;
}

} // namespace numelio
