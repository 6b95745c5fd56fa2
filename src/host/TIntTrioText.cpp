/*
 * Converts three-part ids to and from their 17-digit text form, and draws new ids from a posting's
 * protocol id.
 */
#include "TIntTrioText.h"

#include "Exception.h"
#include "QLNBuchung.h"
#include "TQLNProgramm.h"

namespace TIntTrioText {
QString AlsText(const TIntTrio& t) {
    if (t.IsEmpty()) return {};
    if (t.A < 0 || t.A > 99999 || t.B < 0 || t.B > 999 || t.C < 0 || t.C > 999999999)
        throw Exception(QStringLiteral("Die Kennung %1/%2/%3 passt nicht in die Textform.").arg(t.A).arg(t.B).arg(t.C));
    return QStringLiteral("%1%2%3").arg(t.A, 5, 10, QLatin1Char('0')).arg(t.B, 3, 10, QLatin1Char('0')).arg(t.C, 9, 10, QLatin1Char('0'));
}

bool AusText(const QString& text, TIntTrio& t) {
    if (text.size() != CLaenge) return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    // Digits 1–5, 6–8 and 9–17 become A, B and C; the digit check above keeps toInt from failing.
    t = {text.left(5).toInt(), text.mid(5, 3).toInt(), text.mid(8).toInt()};
    return true;
}

TIntTrio AusBuchung(QLNBuchung& b) {
    const qint64 id = b.ProtokollId();
    // Splits the protocol id at 10^9. For example, id 1234567890123 gives 1234 and 567890123, and
    // AlsText then throws because 1234 exceeds three digits.
    const TIntTrio t{TQLNProgramm::GetRId(), qint32(id / 1000000000), qint32(id % 1000000000)};
    AlsText(t);  // refuses what the text form cannot hold
    return t;
}
}  // namespace TIntTrioText
