/*
 * Simulates a signing device whose entire state lives in the Geraet group of an INI file. Lies
 * reads that state at the start of every call, and Schreibe saves it after each change. The only
 * state kept in memory is the expiry date and signature count that Antwort copies out. Activation
 * stores the PINs and a salted SHA-256 hash of the PUK. Connect checks the PINs and UnblockPINs
 * checks the PUK hash before they write. Every public entry returns 2 when the device is not
 * plugged in.
 */
#include "TTSE_SimGeraet.h"

#include "host/HostPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>
#include <QSettings>

TTSE_SimGeraet::TTSE_SimGeraet(QString datei) : FDatei(std::move(datei)) {
    // An empty path falls back to tse-simulation.ini in the host data directory.
    if (FDatei.isEmpty()) FDatei = QDir(HostPaths::DataDir()).filePath(QStringLiteral("tse-simulation.ini"));
}

// The id is zero-padded to at least three digits. For example, 7 gives "KASSE-007" and 1234 gives
// "KASSE-1234".
QString TTSE_SimGeraet::KassenIdVon(int rid) { return QStringLiteral("KASSE-%1").arg(rid, 3, 10, QLatin1Char('0')); }

QByteArray TTSE_SimGeraet::Hash(const QByteArray& salz, int puk) {
    // Hashes the salt bytes followed by the PUK's decimal digits and returns the result as hex.
    // For example, salt "ab" with PUK 123456 hashes "ab123456".
    return QCryptographicHash::hash(QByteArray(salz + QByteArray::number(puk)), QCryptographicHash::Sha256).toHex();
}

TTSE_SimGeraet::Stand TTSE_SimGeraet::Lies() const {
    QSettings ini(FDatei, QSettings::IniFormat);
    Stand s;
    if (!ini.contains(QStringLiteral("Geraet/Seriennummer"))) {
        // A new device straight from the box.
        s.Seriennummer = QStringLiteral("SIM%1").arg(QRandomGenerator::global()->bounded(100000000), 8, 10, QLatin1Char('0'));
        s.GueltigBis = QDate::currentDate().addYears(5);
        s.Signaturen = 20000000;
        // Saved at once, so the next Lies finds the same serial number instead of creating a new
        // device.
        Schreibe(s);
        return s;
    }
    ini.beginGroup(QStringLiteral("Geraet"));
    // A missing key gets a default: state 3, plugged in, till closed.
    s.Zustand = ini.value(QStringLiteral("Zustand"), 3).toInt();
    s.Eingesteckt = ini.value(QStringLiteral("Eingesteckt"), true).toBool();
    s.KasseOffen = ini.value(QStringLiteral("KasseOffen"), false).toBool();
    s.Seriennummer = ini.value(QStringLiteral("Seriennummer")).toString();
    s.KassenId = ini.value(QStringLiteral("KassenId")).toString();
    s.AdminPin = ini.value(QStringLiteral("AdminPin")).toInt();
    s.TimeAdminPin = ini.value(QStringLiteral("TimeAdminPin")).toInt();
    s.PukSalz = ini.value(QStringLiteral("PukSalz")).toByteArray();
    s.PukHash = ini.value(QStringLiteral("PukHash")).toByteArray();
    // The date is stored as ISO text. Text that does not parse gives an invalid date, and Antwort
    // then applies no expiry limit.
    s.GueltigBis = QDate::fromString(ini.value(QStringLiteral("GueltigBis")).toString(), Qt::ISODate);
    s.Signaturen = ini.value(QStringLiteral("Signaturen")).toLongLong();
    return s;
}

void TTSE_SimGeraet::Schreibe(const Stand& s) const {
    QDir().mkpath(QFileInfo(FDatei).absolutePath());
    QSettings ini(FDatei, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Geraet"));
    ini.setValue(QStringLiteral("Zustand"), s.Zustand);
    ini.setValue(QStringLiteral("Eingesteckt"), s.Eingesteckt);
    ini.setValue(QStringLiteral("KasseOffen"), s.KasseOffen);
    ini.setValue(QStringLiteral("Seriennummer"), s.Seriennummer);
    ini.setValue(QStringLiteral("KassenId"), s.KassenId);
    ini.setValue(QStringLiteral("AdminPin"), s.AdminPin);
    ini.setValue(QStringLiteral("TimeAdminPin"), s.TimeAdminPin);
    ini.setValue(QStringLiteral("PukSalz"), s.PukSalz);
    ini.setValue(QStringLiteral("PukHash"), s.PukHash);
    ini.setValue(QStringLiteral("GueltigBis"), s.GueltigBis.toString(Qt::ISODate));
    ini.setValue(QStringLiteral("Signaturen"), s.Signaturen);
}

int TTSE_SimGeraet::Antwort(const Stand& s) {
    FGueltigBis = s.GueltigBis;
    FSignaturen = s.Signaturen;
    // Every state other than 6 is returned unchanged.
    if (s.Zustand != 6) return s.Zustand;
    // With 60 days left, state 6 becomes 7. With 200 days left and 999 signatures it is also 7.
    // With 200 days left and 5000 signatures it stays 6.
    const bool knapp = (s.GueltigBis.isValid() && QDate::currentDate().daysTo(s.GueltigBis) < 90) || s.Signaturen < 1000;
    return knapp ? 7 : 6;
}

bool TTSE_SimGeraet::KasseOffen() { return Lies().KasseOffen; }

int TTSE_SimGeraet::TSE_Aktiv_Daten(TTSE_KassenDaten& daten) {
    const Stand s = Lies();
    if (!s.Eingesteckt) return 2;
    daten.Seriennummer = s.Seriennummer;
    // The till id and the PINs are handed out only in state 6. The serial number is handed out in
    // every state.
    if (s.Zustand == 6) {
        daten.KassenId = s.KassenId;
        daten.AdminPin = s.AdminPin;
        daten.TimeAdminPin = s.TimeAdminPin;
    }
    return Antwort(s);
}

int TTSE_SimGeraet::TSE_Inaktiv_Daten(QString& seriennummer) {
    const Stand s = Lies();
    if (!s.Eingesteckt) return 2;
    seriennummer = s.Seriennummer;
    return Antwort(s);
}

int TTSE_SimGeraet::TSE_Aktivieren(int adminPin, int timeAdminPin, int puk, int rid, TTSE_KassenDaten& daten) {
    Stand s = Lies();
    if (!s.Eingesteckt) return 2;
    if (s.Zustand != 3) return 4;  // only a new device is activated
    s.AdminPin = adminPin;
    s.TimeAdminPin = timeAdminPin;
    // A fresh random salt, as hex text, on each activation, so the same PUK gives a different hash
    // after every activation.
    s.PukSalz = QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    s.PukHash = Hash(s.PukSalz, puk);
    return Verbinde(s, rid, daten);
}

int TTSE_SimGeraet::Verbinde(Stand& s, int rid, TTSE_KassenDaten& daten) {
    s.KassenId = KassenIdVon(rid);
    // Connecting sets state 6 and binds the device to this computer's till id, replacing any
    // earlier one.
    s.Zustand = 6;
    Schreibe(s);
    daten.KassenId = s.KassenId;
    daten.Seriennummer = s.Seriennummer;
    return Antwort(s);
}

int TTSE_SimGeraet::TSE_Connect(int adminPin, int timeAdminPin, int rid, TTSE_KassenDaten& daten) {
    Stand s = Lies();
    if (!s.Eingesteckt) return 2;
    // A device still in state 3 answers 10 to both connect and unblock; it must be activated
    // first.
    if (s.Zustand == 3) return 10;
    if (s.AdminPin != adminPin || s.TimeAdminPin != timeAdminPin) return 8;
    return Verbinde(s, rid, daten);
}

int TTSE_SimGeraet::TSE_UnblockPINs(int puk, int adminPin, int timeAdminPin) {
    Stand s = Lies();
    if (!s.Eingesteckt) return 2;
    if (s.Zustand == 3) return 10;
    // A PUK whose hash does not match returns 9 and changes nothing.
    if (Hash(s.PukSalz, puk) != s.PukHash) return 9;
    s.AdminPin = adminPin;
    s.TimeAdminPin = timeAdminPin;
    Schreibe(s);
    return Antwort(s);
}
