#include "archive/ui/Scaricatore.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace numelio {

namespace {

// The reply keeps no more than this much unread: the body comes in as it is read.
constexpr qint64 BufferRisposta = 256 * 1024;

int Porta(const QUrl& u) {
    return u.port(u.scheme() == "https" ? 443 : 80);
}

// The same host and port; from http to https on the same host is the one change allowed.
bool StessoServer(const QUrl& da, const QUrl& verso) {
    if (verso.scheme() != "http" && verso.scheme() != "https") return false;
    if (verso.host().compare(da.host(), Qt::CaseInsensitive) != 0) return false;
    if (verso.scheme() == da.scheme()) return Porta(verso) == Porta(da);
    return da.scheme() == "http" && Porta(verso) == 443;
}

} // namespace

Scaricatore::Scaricatore(QObject* parent) : QObject(parent) {
    limiteTempo_.setSingleShot(true);
    connect(&limiteTempo_, &QTimer::timeout, this, [this] {
        Interrompi(EsitoDownload::Scaduto, QStringLiteral("Tempo scaduto"));
    });
}

Scaricatore::~Scaricatore() {
    if (risposta_) {
        risposta_->disconnect(this);
        risposta_->abort();
    }
}

void Scaricatore::Scarica(const QString& indirizzo, int tentativi) {
    if (InCorso()) Annulla();
    indirizzo_ = QUrl(indirizzo);
    tentativiRimasti_ = std::max(1, tentativi);
    interrotto_ = false;
    if (!indirizzo_.isValid() || (indirizzo_.scheme() != "http" && indirizzo_.scheme() != "https")) {
        // Told from the event loop, as every other outcome.
        avvioInCoda_ = true;
        QTimer::singleShot(0, this, [this] {
            if (!avvioInCoda_) return;
            avvioInCoda_ = false;
            emit Concluso({EsitoDownload::Fallito, {}, -1, QStringLiteral("Indirizzo non valido")});
        });
        return;
    }
    limiteTempo_.start(attesaMs_);
    Tentativo();
}

void Scaricatore::Tentativo() {
    corpo_.clear();
    QNetworkRequest richiesta(indirizzo_);
    richiesta.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                           QNetworkRequest::AlwaysNetwork);
    richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                           QNetworkRequest::UserVerifiedRedirectPolicy);
    richiesta.setMaximumRedirectsAllowed(5);
    QNetworkReply* r = rete_.get(richiesta);
    risposta_ = r;
    r->setReadBufferSize(BufferRisposta);
    connect(r, &QNetworkReply::metaDataChanged, this, [this, r] {
        const QVariant lunghezza = r->header(QNetworkRequest::ContentLengthHeader);
        if (lunghezza.isValid() && lunghezza.toLongLong() > limite_)
            Interrompi(EsitoDownload::TroppoGrande, QStringLiteral("Il file supera %1 MB")
                                                       .arg(limite_ / (1024 * 1024)));
    });
    connect(r, &QNetworkReply::redirected, this, [this, r](const QUrl& verso) {
        if (StessoServer(indirizzo_, indirizzo_.resolved(verso)))
            emit r->redirectAllowed();
        else
            Interrompi(EsitoDownload::AltroServer,
                       QStringLiteral("Il server rimanda a un altro indirizzo: %1")
                           .arg(indirizzo_.resolved(verso).host()));
    });
    connect(r, &QNetworkReply::readyRead, this, &Scaricatore::Leggi);
    connect(r, &QNetworkReply::finished, this, &Scaricatore::Fine);
}

void Scaricatore::Leggi() {
    if (!risposta_ || interrotto_) return;
    // One byte beyond the limit is enough to know the body is too large.
    const qint64 spazio = limite_ + 1 - corpo_.size();
    corpo_ += risposta_->read(spazio);
    if (corpo_.size() > limite_)
        Interrompi(EsitoDownload::TroppoGrande,
                   QStringLiteral("Il file supera %1 MB").arg(limite_ / (1024 * 1024)));
}

void Scaricatore::Interrompi(EsitoDownload esito, const QString& testo) {
    if (!InCorso() || interrotto_) return;
    if (avvioInCoda_) {
        avvioInCoda_ = false;
        emit Concluso({esito, {}, 0, testo});
        return;
    }
    interrotto_ = true;
    interruzione_ = {esito, {}, 0, testo};
    // abort() finishes the reply, and Fine() reports the interruption.
    if (risposta_) risposta_->abort();
}

void Scaricatore::Fine() {
    if (!risposta_) return;
    if (interrotto_) {
        Termina(interruzione_);
        return;
    }
    Leggi();
    if (interrotto_) return; // too large: reported through the abort
    const int stato = risposta_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    RisultatoDownload r;
    if (risposta_->error() != QNetworkReply::NoError) {
        r.errore = stato != 0 ? stato : static_cast<int>(risposta_->error());
        r.testoErrore = risposta_->errorString();
    } else if (stato < 200 || stato > 299) {
        r.errore = stato;
        r.testoErrore = QStringLiteral("HTTP %1").arg(stato);
    } else {
        Termina({EsitoDownload::Riuscito, corpo_, 0, {}});
        return;
    }
    if (--tentativiRimasti_ > 0) {
        risposta_->disconnect(this);
        risposta_->deleteLater();
        risposta_ = nullptr;
        Tentativo();
        return;
    }
    Termina(r);
}

void Scaricatore::Termina(RisultatoDownload r) {
    limiteTempo_.stop();
    if (risposta_) {
        risposta_->disconnect(this);
        risposta_->deleteLater();
        risposta_ = nullptr;
    }
    interrotto_ = false;
    corpo_.clear();
    emit Concluso(r);
}

void Scaricatore::Annulla() {
    Interrompi(EsitoDownload::Annullato, QStringLiteral("Annullato"));
}

} // namespace numelio
