/*
 * Provides the TCP card-terminal connection and two replaceable hooks. Neu builds the installed
 * factory's component, or the TCP one when none is installed. GetLocalIP asks an installed source
 * or else scans the network interfaces. The TCP component needs Einrichten before Verbinden:
 * Einrichten parses and stores address, port and time-out, Verbinden opens the socket, and Trennen
 * closes it.
 */
#include "TQLNZVT.h"

#include "Exception.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QNetworkInterface>
#include <QTcpSocket>

namespace {
// The TCP connection of the terminal. The address is read as decimal parts:
// "010" is ten, not an octal number as a socket library would read it.
class TQLNZVT_Tcp : public TQLNZVT {
public:
    bool BibliothekFehlt() const override { return false; }

    void Einrichten(const TQLNZVT_Einstellung& e) override {
        if (e.SeriellerPort >= 0)
            throw Exception(QStringLiteral("Ein Kartenterminal an der seriellen Schnittstelle wird nicht unterstützt."));
        const QStringList teile = e.Adresse.split(u':');
        const QStringList ip = teile.value(0).split(u'.');
        bool ok = teile.size() == 2 && ip.size() == 4;
        quint32 adresse = 0;
        // ok accumulates, so one bad part fails the whole address even though the loop still runs
        // to the end.
        for (const QString& t : ip) {
            bool zahl = false;
            const int v = t.toInt(&zahl, 10);
            ok = ok && zahl && v >= 0 && v <= 255;
            adresse = (adresse << 8) | quint32(v & 0xff);
        }
        bool portOk = false;
        const int port = teile.value(1).toInt(&portOk, 10);
        if (!ok || !portOk || port < 1 || port > 65535)
            throw Exception(QStringLiteral("Die Adresse des Kartenterminals „%1“ ist ungültig.").arg(e.Adresse));
        FAdresse = QHostAddress(adresse);
        FPort = quint16(port);
        // Seconds become milliseconds with at least one second: 15 gives 15000, while 0 or -5 give
        // 1000.
        FTimeoutMs = qMax(1, e.VerbindungsTimeout) * 1000;
        FEingerichtet = true;
    }

    bool Verbinden() override {
        if (!FEingerichtet) throw Exception(QStringLiteral("Das Kartenterminal ist nicht eingerichtet."));
        // Drops any previous connection or attempt so that connectToHost starts from the
        // unconnected state.
        FSocket.abort();
        FSocket.setProxy(QNetworkProxy::NoProxy);  // the terminal stands in the till's own network
        FSocket.connectToHost(FAdresse, FPort);
        if (FSocket.waitForConnected(FTimeoutMs)) return true;
        // A timed-out attempt is aborted, so Verbunden reports false afterwards.
        FSocket.abort();
        return false;
    }

    bool Verbunden() const override { return FSocket.state() == QAbstractSocket::ConnectedState; }

    bool Trennen() override {
        if (!Verbunden()) return false;
        FSocket.disconnectFromHost();
        // disconnectFromHost can close at once when nothing is pending. Otherwise the code waits
        // up to the connection time-out and aborts when that passes.
        if (FSocket.state() == QAbstractSocket::UnconnectedState) return true;
        const bool ok = FSocket.waitForDisconnected(FTimeoutMs);
        if (!ok) FSocket.abort();
        return ok;
    }

private:
    QTcpSocket FSocket;
    QHostAddress FAdresse;
    quint16 FPort = 0;
    int FTimeoutMs = 15000;
    bool FEingerichtet = false;
};

std::function<std::unique_ptr<TQLNZVT>()>& Fabrik() {
    static std::function<std::unique_ptr<TQLNZVT>()> f;
    return f;
}
std::function<QString()>& LocalIPQuelle() {
    static std::function<QString()> f;
    return f;
}
}  // namespace

std::unique_ptr<TQLNZVT> TQLNZVT::Neu() {
    if (Fabrik()) return Fabrik()();
    return std::make_unique<TQLNZVT_Tcp>();
}

QString TQLNZVT::GetLocalIP() {
    if (LocalIPQuelle()) return LocalIPQuelle()();
    // Interfaces and their addresses are taken in the order Qt lists them; the first IPv4 address
    // of an interface that is up and not loopback wins.
    for (const QNetworkInterface& n : QNetworkInterface::allInterfaces()) {
        const auto f = n.flags();
        if (!(f & QNetworkInterface::IsUp) || (f & QNetworkInterface::IsLoopBack)) continue;
        for (const QNetworkAddressEntry& e : n.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol) return e.ip().toString();
    }
    return {};
}

void TQLNZVT::InstallFabrik(std::function<std::unique_ptr<TQLNZVT>()> fabrik) { Fabrik() = std::move(fabrik); }
void TQLNZVT::InstallLocalIP(std::function<QString()> quelle) { LocalIPQuelle() = std::move(quelle); }
