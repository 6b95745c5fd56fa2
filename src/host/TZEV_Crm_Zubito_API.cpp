/*
 * Builds the service object through a factory that can be swapped, and performs a blocking
 * sign-on. InitializeApi first clears the error and the token and checks the token address. It
 * then posts the credentials through a local network manager and waits in a nested event loop.
 * Finally it turns timeout, HTTP status and the JSON body into either a token or a German Fehler
 * text.
 */
#include "TZEV_Crm_Zubito_API.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {
// A function-local static, so the factory exists on first use whatever the order of static
// initialisation; an empty std::function means no factory is installed.
TZEV_Crm_Zubito_API::Fabrik& InstallierteFabrik() {
    static TZEV_Crm_Zubito_API::Fabrik f;
    return f;
}
}  // namespace

std::unique_ptr<TZEV_Crm_Zubito_API> TZEV_Crm_Zubito_API::Erzeuge() {
    if (InstallierteFabrik()) return InstallierteFabrik()();
    return std::make_unique<TZEV_Crm_Zubito_API>();
}

void TZEV_Crm_Zubito_API::InstallFabrik(Fabrik fabrik) { InstallierteFabrik() = std::move(fabrik); }

QString TZEV_Crm_Zubito_API::Adresse(const QString& url, const QString& pfad) {
    QString u = url.trimmed();
    QString p = pfad.trimmed();
    if (p.isEmpty()) return u;
    while (u.endsWith(QLatin1Char('/'))) u.chop(1);
    while (p.startsWith(QLatin1Char('/'))) p.remove(0, 1);
    return u + QLatin1Char('/') + p;
}

bool TZEV_Crm_Zubito_API::InitializeApi(const TZEV_Crm_Zubito_BaseDataApi& daten) {
    FFehler.clear();
    FToken.clear();
    // The address is checked before any request (StrictMode parsing, a host, http or https only);
    // on failure nothing is sent.
    const QUrl url(Adresse(daten.UrlAuth, daten.PathAuthToken), QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (schema != QLatin1String("http") && schema != QLatin1String("https"))) {
        FFehler = QStringLiteral("Die Adresse „%1“ ist keine gültige http- oder https-Adresse.").arg(url.toString());
        return false;
    }
    QNetworkAccessManager netz;
    QNetworkRequest anfrage(url);
    anfrage.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    anfrage.setRawHeader("Clubmate", daten.ClubmateHeader.toUtf8());
    anfrage.setTransferTimeout(TimeoutMs);
    // Redirects are followed except those to a less safe scheme, such as https to http.
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    const QByteArray koerper =
        QJsonDocument(QJsonObject{{QStringLiteral("username"), daten.Benutzername},
                                  {QStringLiteral("password"), daten.Passwort}})
            .toJson(QJsonDocument::Compact);
    QNetworkReply* antwort = netz.post(anfrage, koerper);
    QEventLoop schleife;
    // Connected before the isFinished check, so a reply that finishes in between still ends the
    // loop; the nested loop keeps handling other events while it waits.
    QObject::connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    if (!antwort->isFinished()) schleife.exec();
    // Owns the reply from here on, so it is deleted on every return path below.
    const std::unique_ptr<QNetworkReply> halter(antwort);
    const int status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Timeout and cancellation are reported apart from other failures, in seconds: 15000 ms shows
    // as 15.
    if (antwort->error() == QNetworkReply::OperationCanceledError || antwort->error() == QNetworkReply::TimeoutError) {
        FFehler = QStringLiteral("Der Webservice hat nicht innerhalb von %1 Sekunden geantwortet.").arg(TimeoutMs / 1000.0);
        return false;
    }
    if (status < 200 || status > 299) {
        // Status 0 means no HTTP answer arrived, so the network error text is given instead.
        FFehler = status > 0 ? QStringLiteral("Der Webservice hat die Anmeldung mit dem Status %1 abgelehnt.").arg(status)
                             : QStringLiteral("Keine Verbindung zum Webservice: %1").arg(antwort->errorString());
        return false;
    }
    // The answer of a sign-on is small; a larger one is not a token.
    const QByteArray inhalt = antwort->read(1 << 20);
    const QJsonObject o = QJsonDocument::fromJson(inhalt).object();
    // The first non-empty value of the three keys wins; in a connection test the token is found
    // but not kept.
    for (const char* key : {"token", "access_token", "accessToken"}) {
        const QString t = o.value(QLatin1String(key)).toString();
        if (!t.isEmpty()) {
            if (!daten.NurVerbindungstest) FToken = t;
            return true;
        }
    }
    FFehler = QStringLiteral("Die Antwort des Webservices enthält kein Anmelde-Token.");
    return false;
}
