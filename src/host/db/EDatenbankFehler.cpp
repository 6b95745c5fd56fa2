/*
 * Builds the German sentence shown to the user for a classified database failure, builds the
 * technical text for the log, and constructs EDatenbankFehler from both. Satz chooses one sentence
 * per TDBFehlerArt and fills in the table, the key columns, the database name or the database's
 * own rule text wherever TDBFehler carries them. The helpers in the anonymous namespace each
 * return either a fragment with its leading space or an empty string, so each sentence reads
 * correctly either way. Only Sonstig, and any kind without a case, falls back to the raw server
 * message.
 */
#include "EDatenbankFehler.h"

namespace {
// The raw text, followed by the statement in brackets when one is known, for example "… [SQL:
// INSERT …]".
QString TechnischerText(const TDBFehler& f) {
    QString t = f.Roh;
    if (!f.Sql.isEmpty()) t += QStringLiteral(" [SQL: %1]").arg(f.Sql);
    return t;
}

// "in der Tabelle mw" or nothing, when the server did not name the table.
QString InTabelle(const TDBFehler& f) {
    // With Tabelle "mw", "Die Änderung%1" becomes "Die Änderung der Tabelle mw"; when the table is
    // empty, the sentence stays "Die Änderung".
    return f.Tabelle.isEmpty() ? QString() : QStringLiteral(" der Tabelle %1").arg(f.Tabelle);
}

// Either " (name)" appended directly after "Datenbank", or nothing.
QString Datenbank(const TDBFehler& f) {
    return f.Datenbank.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(f.Datenbank);
}

// Trims the text and adds a full stop unless it already ends in '.', '!' or '?'; for example " Zu
// alt " becomes "Zu alt.". A blank text stays empty.
QString MitPunkt(QString text) {
    text = text.trimmed();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')) && !text.endsWith(QLatin1Char('!')) &&
        !text.endsWith(QLatin1Char('?')))
        text += QLatin1Char('.');
    return text;
}
}  // namespace

QString EDatenbankFehler::Satz(const TDBFehler& f) {
    // The columns [land, kurzbez] give "land, kurzbez"; an empty list gives an empty text, and the
    // sentences below test for that.
    const QString spalten = f.Spalten.join(QStringLiteral(", "));
    switch (f.Art) {
        case TDBFehlerArt::Doppelt:
            if (f.Tabelle.isEmpty()) return QStringLiteral("Einen Datensatz mit diesem Schlüssel gibt es bereits.");
            if (spalten.isEmpty())
                return QStringLiteral("In der Tabelle %1 gibt es bereits einen Datensatz mit diesem Schlüssel.")
                    .arg(f.Tabelle);
            return QStringLiteral("In der Tabelle %1 gibt es bereits einen Datensatz mit diesem Schlüssel (%2).")
                .arg(f.Tabelle, spalten);
        case TDBFehlerArt::Verweis:
            return QStringLiteral("Die Änderung%1 ist nicht möglich: sie verweist auf einen Datensatz, den es nicht "
                                  "gibt, oder ein anderer Datensatz verweist noch auf diesen.")
                .arg(InTabelle(f));
        case TDBFehlerArt::Pflichtwert:
            if (spalten.isEmpty()) return QStringLiteral("Für die Änderung%1 fehlt ein Pflichtwert.").arg(InTabelle(f));
            return QStringLiteral("Für die Änderung%1 fehlt der Wert des Feldes %2.").arg(InTabelle(f), spalten);
        case TDBFehlerArt::Regel:
            // Text that the database itself supplied takes precedence over the generic rule
            // sentence.
            if (!f.Text.isEmpty()) return QStringLiteral("Die Datenbank hat die Änderung abgelehnt: %1").arg(MitPunkt(f.Text));
            return QStringLiteral("Die Änderung%1 verletzt eine Regel der Datenbank.").arg(InTabelle(f));
        case TDBFehlerArt::Gesperrt:
            return QStringLiteral("Die Datenbank ist gerade gesperrt, weil ein anderer Arbeitsplatz darin schreibt. "
                                  "Bitte versuchen Sie es in einigen Sekunden erneut.");
        case TDBFehlerArt::Konflikt:
            return QStringLiteral("Ein anderer Arbeitsplatz hat gleichzeitig dieselben Daten bearbeitet. Bitte "
                                  "versuchen Sie es erneut.");
        case TDBFehlerArt::Beschaedigt:
            return QStringLiteral("Die Datenbank%1 ist beschädigt. Bitte wenden Sie sich an den Systembetreuer; er "
                                  "kann sie aus einer Datensicherung wiederherstellen.")
                .arg(Datenbank(f));
        case TDBFehlerArt::KeineDatenbank:
            return QStringLiteral("Die Datei%1 ist keine Datenbank dieses Programms, oder sie ist beschädigt. Bitte "
                                  "prüfen Sie die Einstellung der Datenbank oder wenden Sie sich an den "
                                  "Systembetreuer.")
                .arg(f.Datenbank.isEmpty() ? QString() : QLatin1Char(' ') + f.Datenbank);
        case TDBFehlerArt::Schreibgeschuetzt:
            return QStringLiteral("Die Datenbank%1 ist schreibgeschützt: sie kann angesehen, aber nicht geändert "
                                  "werden.")
                .arg(Datenbank(f));
        case TDBFehlerArt::Voll:
            return QStringLiteral("Der Datenbank%1 fehlt Platz auf dem Datenträger oder Speicher.")
                .arg(Datenbank(f));
        case TDBFehlerArt::Zugriff:
            return QStringLiteral("Auf die Datenbank%1 kann nicht zugegriffen werden: die Datei kann nicht gelesen "
                                  "oder geschrieben werden, oder die Zugriffsrechte fehlen.")
                .arg(Datenbank(f));
        case TDBFehlerArt::Verbindung:
            return QStringLiteral("Die Verbindung zum Datenbankserver ist abgebrochen%1. Die laufende Buchung ist "
                                  "nicht gespeichert.")
                .arg(Datenbank(f));
        case TDBFehlerArt::Berechtigung:
            return QStringLiteral("Der Datenbankbenutzer hat keine Berechtigung für die Änderung%1.").arg(InTabelle(f));
        case TDBFehlerArt::Einstellung:
            return QStringLiteral("Die Einstellung der Datenbank%1 ist nicht verwendbar.").arg(Datenbank(f));
        case TDBFehlerArt::Wert:
            // With table mw and column kurz, the sentence reads "… des Feldes der Datenbank der
            // Tabelle mw (kurz)."
            return QStringLiteral("Ein Wert passt nicht in das Feld der Datenbank%1%2.")
                .arg(InTabelle(f), spalten.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(spalten));
        case TDBFehlerArt::Sonstig:
            break;
    }
    return QStringLiteral("Datenbankfehler: %1").arg(f.Roh);
}

// The third Exception argument is whether the kind is anything other than Sonstig.
EDatenbankFehler::EDatenbankFehler(const TDBFehler& f)
    : Exception(Satz(f), TechnischerText(f), f.Art != TDBFehlerArt::Sonstig), FArt(f.Art) {}

EDatenbankFehler::EDatenbankFehler(TDBFehlerArt art, QString satz, QString technisch)
    : Exception(std::move(satz), std::move(technisch), art != TDBFehlerArt::Sonstig), FArt(art) {}
