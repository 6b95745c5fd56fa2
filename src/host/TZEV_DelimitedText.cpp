#include "TZEV_DelimitedText.h"

namespace {
bool IstLeer(QChar c) { return c.unicode() <= u' '; }
}  // namespace

QStringList TZEV_DelimitedText::Teile(const QString& text, QChar trenner, bool* offen) {
    QStringList out;
    if (offen) *offen = false;
    const qsizetype n = text.size();
    qsizetype i = 0;
    const auto ueberspringe = [&] {
        while (i < n && IstLeer(text[i])) ++i;
    };
    ueberspringe();
    while (i < n) {
        QString teil;
        if (text[i] == u'"') {
            bool geschlossen = false;
            for (++i; i < n && !geschlossen; ++i) {
                if (text[i] != u'"') {
                    teil += text[i];
                } else if (i + 1 < n && text[i + 1] == u'"') {
                    teil += u'"';
                    ++i;
                } else {
                    geschlossen = true;
                }
            }
            if (!geschlossen && offen) *offen = true;
        }
        // Unquoted characters up to the next separator or blank (also right after a closing quote).
        while (i < n && !IstLeer(text[i]) && text[i] != trenner) teil += text[i++];
        out << teil;
        ueberspringe();
        if (i < n && text[i] == trenner) {
            ++i;
            ueberspringe();
            if (i == n) out << QString();
        }
    }
    return out;
}

QString TZEV_DelimitedText::Text(const QStringList& teile, QChar trenner) {
    if (teile.size() == 1 && teile.first().isEmpty()) return QStringLiteral("\"\"");
    QStringList out;
    for (const QString& t : teile) {
        bool quoten = false;
        for (QChar c : t) quoten = quoten || c.unicode() <= 32 || c == u'"' || c == trenner;
        if (!quoten) {
            out << t;
            continue;
        }
        QString q = t;
        q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        out << u'"' + q + u'"';
    }
    return out.join(trenner);
}
