/*
 * Edits the value scales of the cloud gift card, stored as records of the general file. The GTIN,
 * the two flags, the three values and the currency of a scale live in the record's 30-character
 * format text. FillFields unpacks that text into the grid columns, PruefeWerte checks a line, and
 * FuelleWerte packs the line back through TVERAGutscheinWerte. These columns have no record field
 * of their own, so they are overwritten after the base class fills the line.
 */
#include "TXKVERAGutsConfigurator.h"

#include "host/Exception.h"
#include "host/TQLNProgramm.h"
#include "host/TestEAN.h"
#include "host/records/Twhfile.h"
#include "registry/Triveltaclass.h"

namespace {
constexpr int CFormatLaenge = 30;
constexpr int CHoechsterWert = 9999;

QString Vierstellig(int wert) {
    // Example: 25 becomes "0025", while -1 or 10000 throws because four digits cannot hold them.
    if (wert < 0 || wert > CHoechsterWert)
        throw Exception(QStringLiteral("Der Gutscheinwert %1 passt nicht in das Format der Gift-Card.").arg(wert));
    return QStringLiteral("%1").arg(wert, 4, 10, QLatin1Char('0'));
}
// A value of the line: empty counts as 0.
QString ZeileVonWert(int wert) { return wert == 0 ? QString() : QString::number(wert); }
}  // namespace

QString TVERAGutscheinWerte::Packe() const {
    const QString gtin = Gtin.trimmed();
    const QString waehrung = Waehrung.trimmed();
    // Example: GTIN "123", not flexible, issued at tills, value 25 and currency "EUR" give "123"
    // padded to 13 characters, then "NJ", "0025", "0000", "0000" and "EUR", 30 characters in all.
    if (gtin.size() > 13 || waehrung.size() > 3)
        throw Exception(QStringLiteral("GTIN oder Währung passen nicht in das Format der Gift-Card."));
    QString f = gtin.leftJustified(13, QLatin1Char(' '));
    f += Flexibel ? QLatin1Char('J') : QLatin1Char('N');
    f += KassenAusgabe ? QLatin1Char('J') : QLatin1Char('N');
    f += Vierstellig(Wert) + Vierstellig(MinWert) + Vierstellig(MaxWert);
    f += waehrung.leftJustified(3, QLatin1Char(' '));
    return f;
}

TVERAGutscheinWerte TVERAGutscheinWerte::Entpacke(const QString& format) {
    // Padding to 30 first makes every slice exist, so a short or empty text unpacks to empty
    // texts, false flags and zeros.
    const QString f = format.leftJustified(CFormatLaenge, QLatin1Char(' '));
    TVERAGutscheinWerte w;
    w.Gtin = f.mid(0, 13).trimmed();
    w.Flexibel = f.mid(13, 1) == QLatin1String("J");
    w.KassenAusgabe = f.mid(14, 1) == QLatin1String("J");
    // A slice that is not a number, such as blanks, reads as 0.
    w.Wert = f.mid(15, 4).trimmed().toInt();
    w.MinWert = f.mid(19, 4).trimmed().toInt();
    w.MaxWert = f.mid(23, 4).trimmed().toInt();
    w.Waehrung = f.mid(27, 3).trimmed();
    return w;
}

// The scale's values have no record field of their own: FillFields and
// FuelleWerte pack them into the format text.
TXKVERAGutsConfigurator::TXKVERAGutsConfigurator()
    : TXKGmerConfigurator(
          KlassenName,
          {.Kurz = "VERAGuts",
           .Caption = "VERA-Gift-Card",
           .LabelBreite = 150,
           .Spalten = Kopf(true) << TXKSpalte::Text("BEZEICHNUNG", "Bezeichnung", 3, 40)
                                        .Pflicht("Bitte geben Sie eine Bezeichnung ein.")
                                 << TXKSpalte::Text("GTIN", "GTIN", 13, 13, "0123456789")
                                 << TXKSpalte::JaNein("FLEXGS", "flexibler Ausgabewert").Vorgabe("N")
                                 << TXKSpalte::JaNein("KASAUSG", "Ausgabe an Kassen").Vorgabe("J")
                                 << TXKSpalte::Zahl("WERT", "Gutscheinwert")
                                 << TXKSpalte::Zahl("MINWERT", "Min.wert (flex. GS)")
                                 << TXKSpalte::Zahl("MAXWERT", "Max.wert (flex. GS)")
                                 << TXKSpalte::Text("WAEHRUNG", "Währung", 1, 3).Gross(),
           .Typ = "R"}) {}

bool TXKVERAGutsConfigurator::WaehrungVorhanden(const QString& waehrung) {
    // An empty currency is refused without opening the currency file.
    if (waehrung.isEmpty()) return false;
    Twhfile wh;
    wh.OpenNew(-1);
    wh.ClearBuffer();
    wh.SetIndex(wh.IndexPrimaer);
    // The currency counts as present when Twhfile has a record with this short designation.
    wh.KurzBez.SetKeyWert(waehrung);
    const bool vorhanden = wh.Get_eq();
    wh.Close();
    return vorhanden;
}

void TXKVERAGutsConfigurator::FillFields(QStringList& line) {
    // The base class fills the line first. The slots named by the enum are then replaced with the
    // unpacked values, so the enum order must match the column order.
    TXKGmerConfigurator::FillFields(line);
    const TVERAGutscheinWerte w = TVERAGutscheinWerte::Entpacke(FFile->Format.GetWert());
    line[FFieldIndGtin] = w.Gtin;
    line[FFieldIndFlexGS] = BoolToJN(w.Flexibel);
    line[FFieldIndKasAusg] = BoolToJN(w.KassenAusgabe);
    // A value of 0 shows as an empty cell, and WerteVonZeile reads an empty cell back as 0.
    line[FFieldIndWert] = ZeileVonWert(w.Wert);
    line[FFieldIndMinWert] = ZeileVonWert(w.MinWert);
    line[FFieldIndMaxWert] = ZeileVonWert(w.MaxWert);
    line[FFieldIndWaehrung] = w.Waehrung;
}

void TXKVERAGutsConfigurator::FillNewLine(QStringList& line) {
    TXKGmerConfigurator::FillNewLine(line);
    // New scales start with the program's currency.
    line[FFieldIndWaehrung] = TQLNProgramm::GetWaehrung();
}

TVERAGutscheinWerte TXKVERAGutsConfigurator::WerteVonZeile(const QStringList& line) const {
    TVERAGutscheinWerte w;
    w.Gtin = line.value(FFieldIndGtin).trimmed();
    w.Flexibel = JNToBool(line.value(FFieldIndFlexGS));
    w.KassenAusgabe = JNToBool(line.value(FFieldIndKasAusg));
    // AlsZahl with fallback 0 turns empty cells into 0, mirroring ZeileVonWert.
    w.Wert = AlsZahl(line.value(FFieldIndWert), 0);
    w.MinWert = AlsZahl(line.value(FFieldIndMinWert), 0);
    w.MaxWert = AlsZahl(line.value(FFieldIndMaxWert), 0);
    w.Waehrung = line.value(FFieldIndWaehrung).trimmed();
    return w;
}

QString TXKVERAGutsConfigurator::PruefeWerte(const QString&, const QStringList&, const QStringList& neu) {
    const TVERAGutscheinWerte w = WerteVonZeile(neu);
    // Returns an empty text when the line is valid, otherwise the message of the first failing
    // check. The GTIN, its validity through TestEAN and the currency are checked first.
    if (w.Gtin.isEmpty()) return QStringLiteral("Bitte geben Sie eine GTIN (EAN) ein.");
    if (!TestEAN(w.Gtin)) return QStringLiteral("Die eingegebene GTIN (EAN) ist ungültig.");
    if (!WaehrungVorhanden(w.Waehrung)) return QStringLiteral("Bitte geben Sie eine gültige Währung ein!");
    // a negative value is out of range as well
    const auto imBereich = [](int v) { return v >= 1 && v <= CHoechsterWert; };
    // A flexible scale uses only minimum and maximum; for example, minimum 10 with maximum 5 is
    // refused. A fixed scale uses only the value and leaves minimum and maximum empty.
    if (w.Flexibel) {
        if (w.Wert != 0) return QStringLiteral("Bei GS mit flexiblem Wert bitte nur den min.- und den max.-Wert füllen!");
        if (!imBereich(w.MinWert)) return QStringLiteral("Der minmale Wert muss größer 0 und kleiner 9999 sein!");
        if (!imBereich(w.MaxWert)) return QStringLiteral("Der maxmale Wert muss größer 0 und kleiner 9999 sein!");
        if (w.MaxWert < w.MinWert) return QStringLiteral("Der maximale Betrag muss größer sein als der minmale!");
    } else {
        if (!imBereich(w.Wert)) return QStringLiteral("Der Gutscheinwert muss größer 0 und kleiner 9999 sein!");
        if (w.MinWert != 0 || w.MaxWert != 0)
            return QStringLiteral("Bei einen GS mit festen Betrag müssen die min-/max.-Werte leer bleiben!");
    }
    // Lines that pass these checks hold values from 0 to 9999 only, which the four-digit slots of
    // Packe accept.
    return {};
}

void TXKVERAGutsConfigurator::FuelleWerte(const QStringList& neu, bool) {
    // neuerSatz is not used, so inserts and updates pack the same way. An Exception from Packe for
    // values that do not fit passes to the caller.
    FFile->Format.SetWert(WerteVonZeile(neu).Packe());
}

void InitUnit_XKVERAGuts() {
    static int zaehler = 0;
    // The static counter lets only the first call register the configurator.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKVERAGutsConfigurator>(), QStringLiteral("VERAGUTS"), QStringLiteral("VERA-Gift-Card"),
                           QStringLiteral("Legen Sie hier die Wertstaffeln für Ihre VERA-Gift-Card fest. Diese "
                                          "Gutscheine werden auf einem Cloud-Server verwaltet und können unmittelbar "
                                          "nach deren Ausgabe auf allen anderen Kassen eingelöst werden. Zu jedem "
                                          "Gutschein ist eine GTIN (EAN) anzugeben. Diese ist beim "
                                          "Gutscheindienstleister zu erfragen."),
                           QStringLiteral("Gutschein, VERA, Online, Internet, GTIN, EAN"));
}
