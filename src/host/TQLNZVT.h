#pragma once
// The host's card-terminal component: a connection to a payment terminal
// over TCP (or a serial port, which this build does not drive). Set it up,
// connect, and close; the till's payment flow runs on an open connection.
//
// TQLNZVT::Neu() gives the installed component (production: the TCP one);
// TQLNZVT::GetLocalIP() the computer's own IPv4 address. Tests install
// doubles for both.

#include <QString>
#include <functional>
#include <memory>

struct TQLNZVT_Einstellung {
    int SeriellerPort = -1;  // -1: connect over TCP
    QString Adresse;         // "192.168.001.020:20007"
    QString Passwort;        // six digits
    int AktionsTimeout = 120;      // seconds for one terminal action
    int VerbindungsTimeout = 15;   // seconds to open the connection
    bool KasseDruckt = false;
    int DruckBreite = 80;
};

class TQLNZVT {
public:
    virtual ~TQLNZVT() = default;
    // The component's library is not installed: nothing can be connected.
    virtual bool BibliothekFehlt() const = 0;
    // Throws Exception for an address that cannot be read or a serial port (not supported).
    virtual void Einrichten(const TQLNZVT_Einstellung& einstellung) = 0;
    // False when the terminal cannot be reached within the connection time-out.
    virtual bool Verbinden() = 0;
    virtual bool Verbunden() const = 0;
    // False when the connection does not close cleanly.
    virtual bool Trennen() = 0;

    static std::unique_ptr<TQLNZVT> Neu();
    // The first IPv4 address of an interface that is up and not the loopback; empty when none.
    static QString GetLocalIP();

    // Seams; an empty function restores the standard.
    static void InstallFabrik(std::function<std::unique_ptr<TQLNZVT>()> fabrik);
    static void InstallLocalIP(std::function<QString()> quelle);
};
