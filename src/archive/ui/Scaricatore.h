#pragma once
// One download from the update server, run on the window thread's event loop without blocking
// it: a GET of a whole address whose body is read as it comes, tried twice before its failure
// counts. It is bounded three ways, since the server is outside input: the body may not pass
// LimiteCorpo (a real update file is far below 1 MB), a redirect is followed only to the same
// host and port (or from http to https there), and the whole download, both tries, has one time limit, which a server sending a byte
// a second cannot stretch. Annulla() stops it at once. An answer whose HTTP status is not a
// success (an error page) is a failure like no answer at all.
//
// Concluso is emitted exactly once per Scarica(), never from inside Scarica() itself.

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>


namespace numelio {

inline constexpr qint64 LimiteCorpo = 16 * 1024 * 1024;

enum class EsitoDownload { Riuscito, Fallito, TroppoGrande, AltroServer, Scaduto, Annullato };

struct RisultatoDownload {
    EsitoDownload esito = EsitoDownload::Fallito;
    QByteArray corpo;
    int errore = 0; // the HTTP status, or the network error's number
    QString testoErrore;
    bool riuscito() const { return esito == EsitoDownload::Riuscito; }
};

class Scaricatore : public QObject {
    Q_OBJECT
public:
    explicit Scaricatore(QObject* parent = nullptr);
    ~Scaricatore() override;

    void Scarica(const QString& indirizzo, int tentativi = 2);
    void Annulla();
    bool InCorso() const { return risposta_ != nullptr || avvioInCoda_; }

    // The time limit of the whole download, both tries (60 s by default), and the body limit.
    void ImpostaAttesa(int ms) { attesaMs_ = ms; }
    void ImpostaLimite(qint64 byte) { limite_ = byte; }

signals:
    void Concluso(const numelio::RisultatoDownload& risultato);

private:
    void Tentativo();
    void Leggi();
    void Fine();
    void Termina(RisultatoDownload r);
    void Interrompi(EsitoDownload esito, const QString& testo);

    QNetworkAccessManager rete_;
    QPointer<QNetworkReply> risposta_;
    QTimer limiteTempo_;
    QUrl indirizzo_;
    QByteArray corpo_;
    int tentativiRimasti_ = 0;
    int attesaMs_ = 60000;
    qint64 limite_ = LimiteCorpo;
    bool avvioInCoda_ = false;
    bool interrotto_ = false;
    RisultatoDownload interruzione_;
};

} // namespace numelio
