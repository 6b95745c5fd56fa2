/*
 * Converts IPv4 addresses between four integer parts and two text forms (zero-padded masked text
 * and plain dotted text), and stores the card terminal settings as named values. WerteSchreiben
 * writes each field under its own key. WerteLesen reads the keys back into a fresh TZEV_ZVT_Config
 * and assigns it to Config only at the end, so a read that throws leaves the previous settings in
 * place. Addresses are stored through Text(): an undefined address is stored as an empty string,
 * and an empty string is read back as undefined rather than as an error.
 */
#include "TZEV_ACfg_Verk_ZVT_Config.h"

#include "host/Exception.h"

// ---- address ----------------------------------------------------------------

bool TZEV_IPAdresse::Definiert() const {
    // The -1 that marks an unreadable part is also outside 0 to 255, so any such part makes the
    // whole address undefined.
    for (int t : Teile)
        if (t < 0 || t > 255) return false;
    return true;
}

QString TZEV_IPAdresse::MaskenText() const {
    if (!Definiert()) return {};
    return QString::asprintf("%.3d.%.3d.%.3d.%.3d", Teile[0], Teile[1], Teile[2], Teile[3]);
}

QString TZEV_IPAdresse::Text() const {
    if (!Definiert()) return {};
    return QStringLiteral("%1.%2.%3.%4").arg(Teile[0]).arg(Teile[1]).arg(Teile[2]).arg(Teile[3]);
}

namespace {
// A part of digits (at most three, blanks around ignored); -1 when unreadable.
int Teil(const QString& text) {
    const QString t = text.trimmed();
    // More than three characters after trimming is rejected, so a part read here is at most 999;
    // callers cap it at 255.
    if (t.isEmpty() || t.size() > 3) return -1;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return -1;
    // The text is only digits and at most three of them, so toInt cannot fail here; leading zeros
    // are accepted, e.g. "007" gives 7.
    return t.toInt();
}
}  // namespace

TZEV_IPAdresse TZEV_IPAdresse::AusMaskenText(const QString& text) {
    TZEV_IPAdresse ip;
    for (int i = 0; i < 4; ++i) {
        ip.Teile[size_t(i)] = Teil(text.mid(i * 4, 3));
        if (ip.Teile[size_t(i)] > 255) ip.Teile[size_t(i)] = -1;
    }
    // What stands between the parts must be the separators.
    for (int i = 1; i < 4; ++i)
        if (text.size() > i * 4 - 1 && text.at(i * 4 - 1) != u'.') ip.Teile.fill(-1);
    // Only blanks may follow position 15. A separator position past the end of a short text is not
    // checked; the part behind it already read as -1.
    if (text.size() > 15 && !text.mid(15).trimmed().isEmpty()) ip.Teile.fill(-1);
    return ip;
}

TZEV_IPAdresse TZEV_IPAdresse::AusText(const QString& text) {
    TZEV_IPAdresse ip;
    const QStringList teile = text.trimmed().split(u'.');
    // Splitting on dots must give exactly four pieces: "10.0.0" and "10.0.0.5.1" return the
    // default, undefined address.
    if (teile.size() != 4) return ip;
    for (int i = 0; i < 4; ++i) {
        const int t = Teil(teile[i]);
        ip.Teile[size_t(i)] = t > 255 ? -1 : t;
    }
    // If one part failed, all four are reset, so a partly read address never keeps its valid
    // parts.
    if (!ip.Definiert()) ip.Teile.fill(-1);
    return ip;
}

// ---- object -------------------------------------------------------------------

QString TZEV_ACfg_Verk_ZVT_Config::WertText() const {
    QString t = Config.IP.Definiert() ? QStringLiteral("%1:%2").arg(Config.IP.Text()).arg(Config.Port)
                                      : QStringLiteral("keine Adresse");
    if (Config.KasseDruckt) t += QStringLiteral(", Belege auf dem Bondrucker (%1 Zeichen)").arg(Config.DruckBreite);
    if (Config.IPSchutz) t += QStringLiteral(", nur von ") + Config.SchutzIP.Text();
    return t;
}

namespace {
// The password never reaches the change history.
[[maybe_unused]] const bool CPasswortGeheim = (TZEV_ACfgWerte::Geheim(QStringLiteral("Passwort")), true);
}  // namespace

void TZEV_ACfg_Verk_ZVT_Config::WerteSchreiben(TZEV_ACfgWerte& w) const {
    w.SetString(QStringLiteral("IP"), Config.IP.Text());
    w.SetInt(QStringLiteral("Port"), Config.Port);
    w.SetInt(QStringLiteral("Passwort"), Config.Passwort);
    w.SetBool(QStringLiteral("KasseDruckt"), Config.KasseDruckt);
    w.SetInt(QStringLiteral("DruckBreite"), Config.DruckBreite);
    w.SetBool(QStringLiteral("LastschriftRueckseite"), Config.LastschriftRueckseite);
    w.SetBool(QStringLiteral("IPSchutz"), Config.IPSchutz);
    w.SetString(QStringLiteral("SchutzIP"), Config.SchutzIP.Text());
}

namespace {
TZEV_IPAdresse LeseIP(const TZEV_ACfgWerte& w, const QString& key, const TZEV_IPAdresse& vorgabe) {
    // A missing key keeps the given default. An empty text means undefined, which is not an error.
    // Any other text must parse, or an Exception naming the stored text is thrown.
    if (!w.Hat(key)) return vorgabe;
    const QString text = w.GetString(key);
    if (text.isEmpty()) return {};
    const TZEV_IPAdresse ip = TZEV_IPAdresse::AusText(text);
    if (!ip.Definiert()) throw Exception(QStringLiteral("Die gespeicherte IP-Adresse „%1“ ist ungültig.").arg(text));
    return ip;
}
}  // namespace

void TZEV_ACfg_Verk_ZVT_Config::WerteLesen(const TZEV_ACfgWerte& w, int) {
    // Starting from a default struct makes every missing key fall back to the struct's default,
    // not to the value the object held before.
    TZEV_ZVT_Config c;
    c.IP = LeseIP(w, QStringLiteral("IP"), c.IP);
    // GetInt is given the bounds 0 to 65535, which matches the range of a TCP port.
    c.Port = quint32(w.GetInt(QStringLiteral("Port"), c.Port, 0, 65535));
    c.Passwort = qint32(w.GetInt(QStringLiteral("Passwort"), c.Passwort, 0, 999999));
    c.KasseDruckt = w.GetBool(QStringLiteral("KasseDruckt"), c.KasseDruckt);
    // A width the frame does not offer is kept; the frame shows its first entry for it.
    c.DruckBreite = qint16(w.GetInt(QStringLiteral("DruckBreite"), c.DruckBreite, 0, 32767));
    c.LastschriftRueckseite = w.GetBool(QStringLiteral("LastschriftRueckseite"), c.LastschriftRueckseite);
    c.IPSchutz = w.GetBool(QStringLiteral("IPSchutz"), c.IPSchutz);
    c.SchutzIP = LeseIP(w, QStringLiteral("SchutzIP"), c.SchutzIP);
    // Config is replaced only here, after every read has succeeded, so an Exception from LeseIP
    // leaves the old Config unchanged.
    Config = c;
}
