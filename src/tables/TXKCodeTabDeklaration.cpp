/*
 * Builds the column declarations that code tables are made of, and looks up the ids a table
 * serves. Each factory starts from a name, a caption and a field kind. The chained setters then
 * change that one column in place and return it, so a declaration reads as a single expression.
 * Von finds an id among a member's declared kinds, and TypVon and CaptionVon read their texts from
 * it.
 */
#include "TXKCodeTabDeklaration.h"

namespace {
// Only the editor field's name, caption and kind are set here; every other member keeps its
// default from the struct, such as no range (Max INT_MAX) and no lock.
TXKSpalte Neu(const QString& name, const QString& caption, TXKFeldArt art) {
    TXKSpalte s;
    s.Feld.Name = name;
    s.Feld.Caption = caption;
    s.Feld.Art = art;
    return s;
}
}  // namespace

TXKSpalte TXKSpalte::Text(const QString& name, const QString& caption, int minLaenge, int maxLaenge,
                          const QString& erlaubt) {
    TXKSpalte s = Neu(name, caption, TXKFeldArt::String);
    s.Feld.MinLaenge = minLaenge;
    s.Feld.MaxLaenge = maxLaenge;
    s.Feld.Erlaubt = erlaubt;
    return s;
}

TXKSpalte TXKSpalte::Zahl(const QString& name, const QString& caption) {
    return Neu(name, caption, TXKFeldArt::Integer);
}

TXKSpalte TXKSpalte::JaNein(const QString& name, const QString& caption) {
    return Neu(name, caption, TXKFeldArt::Boolean);
}

// The stored codes are one character long (length 1 to 1). The default and the lock are shown
// words, not stored codes. A new line therefore starts as "ja", and a line showing "nein" is
// locked. For DIKZ this stores "A" and "F".
TXKSpalte TXKSpalte::Aenderbar(const QString& ja, const QString& nein, const QString& sperrText) {
    return Text(QStringLiteral("AENDKZ"), QStringLiteral("änderbar"), 1, 1)
        .Codes({ja, nein}, {QStringLiteral("ja"), QStringLiteral("nein")})
        .Vorgabe(QStringLiteral("ja"))
        .Sperrt(QStringLiteral("nein"), sperrText);
}

// Both ends are included: Zahlen(1, 3) gives "1", "2", "3", and von greater than bis gives an
// empty list.
QStringList TXKSpalte::Zahlen(int von, int bis) {
    QStringList l;
    for (int i = von; i <= bis; ++i) l << QString::number(i);
    return l;
}

TXKSpalte& TXKSpalte::Gross() {
    Feld.CharCase = TEditCharCase::ecUpperCase;
    return *this;
}

TXKSpalte& TXKSpalte::Verborgen() {
    Feld.Visible = false;
    return *this;
}

// A key column is always trimmed too, so a key typed with spaces is written and compared without
// them.
TXKSpalte& TXKSpalte::Schluessel() {
    Feld.Schluessel = true;
    Trimmen = true;
    return *this;
}

TXKSpalte& TXKSpalte::Fest() {
    IstFest = true;
    return *this;
}

TXKSpalte& TXKSpalte::Getrimmt() {
    Trimmen = true;
    return *this;
}

TXKSpalte& TXKSpalte::Werte(const QStringList& angezeigt) {
    Feld.Wertevorrat = true;
    Angezeigt = angezeigt;
    return *this;
}

// The stored codes are given in the same order as the shown words, as Aenderbar pairs its ja with
// "ja". Werte then switches on the value list.
TXKSpalte& TXKSpalte::Codes(const QStringList& gespeichert, const QStringList& angezeigt) {
    Gespeichert = gespeichert;
    return Werte(angezeigt);
}

TXKSpalte& TXKSpalte::Vorgabe(const QString& wert) {
    VorgabeWert = wert;
    return *this;
}

TXKSpalte& TXKSpalte::Pflicht(const QString& text) {
    PflichtText = text;
    return *this;
}

TXKSpalte& TXKSpalte::Bereich(int min, int max, const QString& text) {
    Min = min;
    Max = max;
    BereichText = text;
    return *this;
}

TXKSpalte& TXKSpalte::Sperrt(const QString& wert, const QString& text) {
    SperrWert = wert;
    SperrText = text;
    return *this;
}

TXKSpalte& TXKSpalte::Datenfeld(const QString& name) {
    FDatenfeld = name;
    return *this;
}

TXKSpalte& TXKSpalte::Beschriftung(const QString& text) {
    FormCaption = text;
    return *this;
}

// The first kind whose Id equals id, ignoring case, wins. The pointer points into arten, so it is
// only valid while that list lives unchanged. An id not found gives null.
const TXKTabArt* TXKTabArt::Von(const QList<TXKTabArt>& arten, const QString& id) {
    for (const TXKTabArt& a : arten)
        if (id.compare(QLatin1String(a.Id), Qt::CaseInsensitive) == 0) return &a;
    return nullptr;
}

// Typ is read as Latin-1 and Caption as UTF-8, so captions may hold umlauts.
QString TXKTabArt::TypVon(const QList<TXKTabArt>& arten, const QString& id) {
    const TXKTabArt* a = Von(arten, id);
    return a ? QString::fromLatin1(a->Typ) : QString();
}

QString TXKTabArt::CaptionVon(const QList<TXKTabArt>& arten, const QString& id) {
    const TXKTabArt* a = Von(arten, id);
    return a ? QString::fromUtf8(a->Caption) : QString();
}
