/*
 * Turns one column's TVRSpaltenEditor into a check of typed text. The constructor copies the
 * settings into a TXKFeld, which TXKEingabeRegel uses for text and decimal checks and the grid's
 * line editors use as their character rules. Wert checks for empty input first and then converts
 * by kind, returning German error texts. Text goes the other way and gives the text a cell shows
 * or puts into an editor.
 */
#include "TVRZellRegel.h"

#include "TXKEingabeRegel.h"

#include <QLocale>
#include <cmath>

TVRZellRegel::TVRZellRegel(const TVRSpaltenEditor& editor, const QString& caption) : FEditor(editor) {
    FFeld.Caption = caption;
    FFeld.MaxLaenge = editor.MaxLaenge;
    FFeld.Erlaubt = editor.Erlaubt;
    FFeld.CharCase = editor.Grossbuchstaben ? TEditCharCase::ecUpperCase : TEditCharCase::ecNormal;
    // Only the two number kinds set an Art on the field; every other kind keeps the field's
    // default.
    if (editor.Art == TVRZellArt::Ganzzahl) {
        FFeld.Art = TXKFeldArt::Integer;
    } else if (editor.Art == TVRZellArt::Dezimal) {
        FFeld.Art = TXKFeldArt::Float;
        FFeld.Nachkomma = editor.Nachkommastellen;
    }
}

bool TVRZellRegel::Editierbar() const {
    // Anzeige and Haken columns take no typed text; the grid toggles Haken cells itself.
    return FEditor.Art != TVRZellArt::Anzeige && FEditor.Art != TVRZellArt::Haken;
}

namespace {
// Gives German format with fixed decimals: 2.5 with 2 decimals becomes "2,50".
QString Zahl(double v, int nachkomma) { return QLocale(QLocale::German).toString(v, 'f', nachkomma); }
}  // namespace

QVariant TVRZellRegel::Wert(const QString& text, QString& fehler) const {
    fehler.clear();
    const QString& cap = FFeld.Caption;
    // Text columns keep leading and trailing blanks; every other kind is trimmed.
    const QString t = FEditor.Art == TVRZellArt::Text ? text : text.trimmed();
    // Blanks alone count as empty, even in a text column.
    if (t.trimmed().isEmpty()) {
        if (FEditor.Pflicht) {
            fehler = QStringLiteral("Bitte geben Sie „%1“ ein.").arg(cap);
            return {};
        }
        // An empty number becomes an invalid QVariant; any other empty value becomes an empty but
        // valid QString.
        if (FEditor.Art == TVRZellArt::Ganzzahl || FEditor.Art == TVRZellArt::Dezimal) return QVariant();
        return QString();
    }
    // Bounds apply as soon as either limit is non-zero, for example 0 to 10.
    const bool grenzen = FEditor.Minimum != 0 || FEditor.Maximum != 0;
    switch (FEditor.Art) {
        case TVRZellArt::Anzeige:
        case TVRZellArt::Haken:
            fehler = QStringLiteral("„%1“ kann hier nicht eingegeben werden.").arg(cap);
            return {};
        case TVRZellArt::Text: {
            fehler = TXKEingabeRegel(FFeld).Pruefe(t, true);
            if (!fehler.isEmpty()) return {};
            return TXKEingabeRegel(FFeld).UpperCase() ? t.toUpper() : t;
        }
        case TVRZellArt::Ganzzahl: {
            bool ok = false;
            const qlonglong v = t.toLongLong(&ok);
            // The text is parsed as 64-bit first, so a value past the int range, such as
            // "3000000000", is reported as not a whole number.
            if (!ok || v < INT_MIN || v > INT_MAX) {
                fehler = QStringLiteral("„%1“ muss eine ganze Zahl sein.").arg(cap);
                return {};
            }
            // With bounds 1 to 10, "11" is refused with a message that names 1 and 10.
            if (grenzen && (v < FEditor.Minimum || v > FEditor.Maximum)) {
                fehler = QStringLiteral("„%1“ muss zwischen %2 und %3 liegen.")
                             .arg(cap)
                             .arg(qlonglong(FEditor.Minimum))
                             .arg(qlonglong(FEditor.Maximum));
                return {};
            }
            return int(v);
        }
        case TVRZellArt::Dezimal: {
            fehler = TXKEingabeRegel(FFeld).Pruefe(t, true);
            if (!fehler.isEmpty()) return {};
            // Comma or point separate the decimals, as the character rules admit.
            QString n = t;
            // "1,5" becomes "1.5" and parses as 1.5.
            n.replace(QLatin1Char(','), QLatin1Char('.'));
            bool ok = false;
            const double v = n.toDouble(&ok);
            // A result that is infinite or not a number is refused as well.
            if (!ok || !std::isfinite(v)) {
                fehler = QStringLiteral("„%1“ muss eine Zahl sein.").arg(cap);
                return {};
            }
            if (grenzen && (v < FEditor.Minimum || v > FEditor.Maximum)) {
                // The bounds are shown with the column's decimals: 0 and 100 with 2 decimals
                // appear as "0,00" and "100,00".
                fehler = QStringLiteral("„%1“ muss zwischen %2 und %3 liegen.")
                             .arg(cap, Zahl(FEditor.Minimum, FEditor.Nachkommastellen),
                                  Zahl(FEditor.Maximum, FEditor.Nachkommastellen));
                return {};
            }
            return v;
        }
        case TVRZellArt::Auswahl:
        case TVRZellArt::AutoComplete: {
            // The match ignores case but returns the spelling from the list, so "kiste" gives
            // "Kiste" when "Kiste" is listed.
            for (const QString& w : FEditor.Werte)
                if (w.compare(t, Qt::CaseInsensitive) == 0) return w;  // the listed spelling
            // A free AutoComplete column keeps the typed text unchanged when it is not in the
            // list.
            if (FEditor.Art == TVRZellArt::AutoComplete && !FEditor.NurAusListe) return t;
            fehler = QStringLiteral("„%1“ ist für „%2“ nicht vorgesehen. Bitte wählen Sie einen Eintrag der Liste.")
                         .arg(t, cap);
            return {};
        }
    }
    return {};
}

QString TVRZellRegel::Text(const QVariant& wert) const {
    // An invalid or null value shows as an empty text.
    if (!wert.isValid() || wert.isNull()) return {};
    // Decimal columns get fixed decimals with a comma; every other value uses toString, so an int
    // 5 shows as "5".
    if (FEditor.Art == TVRZellArt::Dezimal) return Zahl(wert.toDouble(), FEditor.Nachkommastellen);
    return wert.toString();
}
