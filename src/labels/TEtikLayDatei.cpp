/*
 * Converts a label layout to and from versioned JSON text, and reads and writes that text as a
 * file. Writing builds the object tree straight from the layout, its details and its fields.
 * Reading works top-down through Objekt, which refuses unknown keys and checks each value's kind
 * and range. The first problem throws a user error through Ablehnen, so no partial layout is ever
 * returned. Embedded pictures travel as Base64; while reading they are decoded and test-read by
 * BildLesen, which printing also uses.
 */
#include "TEtikLayDatei.h"

#include "TPcxDecoder.h"
#include "host/Exception.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cmath>

namespace TEtikLayDatei {
namespace {
// The fixed value of the "Format" key; Lese refuses any file whose value differs.
const QString CFormat = QStringLiteral("Etikettenlayout");

// Every refusal while reading ends here. The reason follows a common prefix and ": ", which the
// layout manager strips again by splitting at the first ": ".
[[noreturn]] void Ablehnen(const QString& grund) {
    throw Exception::BenutzerFehler(QStringLiteral("Die Layoutdatei ist ungültig: %1").arg(grund));
}

// Reads one JSON object with a fixed set of keys: every key must be known,
// and the ones asked for must be there.
class Objekt {
public:
    // The constructor already fails on a non-object or on any key outside erlaubt, so a misspelt
    // key is refused rather than ignored. Unknown keys are cut to 40 characters in the message. wo
    // names the place in every message, e.g. "Detail 2, Feld 5".
    Objekt(const QJsonValue& v, const QString& wo, const QStringList& erlaubt) : FWo(wo) {
        if (!v.isObject()) Ablehnen(QStringLiteral("%1 ist kein Objekt.").arg(wo));
        FObj = v.toObject();
        for (auto it = FObj.begin(); it != FObj.end(); ++it)
            if (!erlaubt.contains(it.key())) Ablehnen(QStringLiteral("%1 enthält den unbekannten Eintrag „%2“.").arg(wo, it.key().left(40)));
    }
    // A missing key throws. Every typed getter goes through here, so no key has a default.
    QJsonValue Wert(const QString& k) const {
        if (!FObj.contains(k)) Ablehnen(QStringLiteral("%1: „%2“ fehlt.").arg(FWo, k));
        return FObj.value(k);
    }
    // A non-number yields NaN, and NaN != floor(NaN) is true, so text, bool and null fail the same
    // test as fractions. For the range 0..3, the number 3 passes, while 2.5 and the text "3" do
    // not.
    int Zahl(const QString& k, int min, int max) const {
        const QJsonValue v = Wert(k);
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || d != std::floor(d) || d < min || d > max)
            Ablehnen(QStringLiteral("%1: „%2“ muss eine ganze Zahl von %3 bis %4 sein.").arg(FWo, k).arg(min).arg(max));
        return int(d);
    }
    // Accepts 0 to CMaxMM inclusive; the negated test also refuses NaN. The value is rounded to
    // hundredths: 12.3456 gives 1234.56, rounded to 1235, so 12.35.
    double MM(const QString& k) const {
        const QJsonValue v = Wert(k);
        const double d = v.toDouble(-1);
        if (!v.isDouble() || !(d >= 0 && d <= TEtikLay::CMaxMM))
            Ablehnen(QStringLiteral("%1: „%2“ muss ein Maß von 0 bis 9999 mm sein.").arg(FWo, k));
        return std::round(d * 100) / 100;
    }
    bool Schalter(const QString& k) const {
        const QJsonValue v = Wert(k);
        if (!v.isBool()) Ablehnen(QStringLiteral("%1: „%2“ muss true oder false sein.").arg(FWo, k));
        return v.toBool();
    }
    // The length is counted in QString units (UTF-16), not in bytes.
    QString Text(const QString& k, int max) const {
        const QJsonValue v = Wert(k);
        if (!v.isString()) Ablehnen(QStringLiteral("%1: „%2“ muss ein Text sein.").arg(FWo, k));
        const QString t = v.toString();
        if (t.size() > max) Ablehnen(QStringLiteral("%1: „%2“ ist länger als %3 Zeichen.").arg(FWo, k).arg(max));
        return t;
    }
    // Only the number of entries is checked here; each entry is checked by its own Objekt.
    QJsonArray Liste(const QString& k, int max) const {
        const QJsonValue v = Wert(k);
        if (!v.isArray()) Ablehnen(QStringLiteral("%1: „%2“ muss eine Liste sein.").arg(FWo, k));
        if (v.toArray().size() > max) Ablehnen(QStringLiteral("%1: „%2“ hat mehr als %3 Einträge.").arg(FWo, k).arg(max));
        return v.toArray();
    }

private:
    QJsonObject FObj;
    QString FWo;
};

// The same eight identifiers as the printing code's table, so any kind accepted here can be looked
// up when drawing.
const QStringList CBarcodes = {QStringLiteral("EAN13"), QStringLiteral("EAN8"), QStringLiteral("CODE128"),
                               QStringLiteral("I25"),   QStringLiteral("CODE39"), QStringLiteral("UPCA"),
                               QStringLiteral("QR"),    QStringLiteral("DATAMATRIX")};

// Keys are read one after another, each checked before the next, so the message names the first
// bad key.
TRPTFieldCollectionItem LeseFeld(const QJsonValue& v, const QString& wo) {
    const Objekt o(v, wo,
                   {"Name", "Typ", "Hinweis", "Links", "Oben", "Breite", "Hoehe", "Winkel", "Schrift", "Horizontal",
                    "Vertikal", "Text", "Datei", "Beispiel", "Barcode", "Bild"});
    TRPTFieldCollectionItem f;
    f.Name = o.Text("Name", TEtikLay::CNameLaenge);
    // A name made only of blanks is refused as well as an empty one.
    if (f.Name.trimmed().isEmpty()) Ablehnen(QStringLiteral("%1 hat keinen Namen.").arg(wo));
    // The type must lie between rftText and rftRahmen in the enum.
    f.FieldType = o.Zahl("Typ", rftText, rftRahmen);
    f.Hint = o.Text("Hinweis", CMaxText);
    f.Left = o.MM("Links");
    f.Top = o.MM("Oben");
    f.Width = o.MM("Breite");
    f.Height = o.MM("Hoehe");
    f.Orientation = o.Zahl("Winkel", 0, 3);
    // The range check lets 2 through, so it is refused separately.
    if (f.Orientation == 2) Ablehnen(QStringLiteral("%1: Winkel 2 gibt es nicht (0, 1 oder 3).").arg(wo));
    const Objekt s(o.Wert("Schrift"), wo + QStringLiteral(", Schrift"),
                   {"Name", "Groesse", "Fett", "Kursiv", "Unterstrichen", "Farbe"});
    f.Font.Name = s.Text("Name", 64);
    f.Font.Size = s.Zahl("Groesse", 1, 400);
    f.Font.Bold = s.Schalter("Fett");
    f.Font.Italic = s.Schalter("Kursiv");
    f.Font.Underline = s.Schalter("Unterstrichen");
    // A 24-bit RGB value; the writer masks the colour the same way.
    f.Font.Color = quint32(s.Zahl("Farbe", 0, 0xFFFFFF));
    f.Alignment = o.Zahl("Horizontal", 0, 2);
    f.Layout = o.Zahl("Vertikal", 0, 2);
    f.Caption = o.Text("Text", TEtikLay::CCaptionLaenge);
    f.FileName = o.Text("Datei", CMaxText);
    f.Example = o.Text("Beispiel", CMaxText);
    f.Barcode = o.Text("Barcode", 20);
    // The ternary picks the test: a barcode field must name a known kind, and every other type
    // must leave Barcode empty.
    if (f.FieldType == rftBarcode ? !CBarcodes.contains(f.Barcode) : !f.Barcode.isEmpty())
        Ablehnen(QStringLiteral("%1: die Barcodeart „%2“ gibt es nicht.").arg(wo, f.Barcode));
    // The limit is the Base64 length of the largest picture: 4194304 / 3 = 1398101, × 4 = 5592404,
    // plus 4 for the last padded group = 5592408 characters.
    const QString bild = o.Text("Bild", int(CMaxBildGroesse / 3 * 4 + 4));
    if (!bild.isEmpty()) {
        if (f.FieldType != rftBild) Ablehnen(QStringLiteral("%1 ist kein Bildfeld und enthält ein Bild.").arg(wo));
        // Aborting on decoding errors makes stray characters fail instead of being skipped; the
        // result converts to false when decoding failed.
        const auto dekodiert = QByteArray::fromBase64Encoding(bild.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!dekodiert || dekodiert.decoded.isEmpty())
            Ablehnen(QStringLiteral("%1: das Bild ist nicht richtig kodiert.").arg(wo));
        QString grund;
        // The picture is decoded now, so a file with a broken picture is refused as a whole.
        if (BildLesen(dekodiert.decoded, &grund).isNull()) Ablehnen(QStringLiteral("%1: %2").arg(wo, grund));
        f.Bild = dekodiert.decoded;
    }
    return f;
}

// Writes exactly the keys LeseFeld accepts. The font size is rounded to a whole number and the
// colour masked to 24 bits to suit the reader's integer checks.
QJsonObject SchreibeFeld(const TRPTFieldCollectionItem& f) {
    return {{"Name", f.Name},
            {"Typ", f.FieldType},
            {"Hinweis", f.Hint},
            {"Links", f.Left},
            {"Oben", f.Top},
            {"Breite", f.Width},
            {"Hoehe", f.Height},
            {"Winkel", f.Orientation},
            {"Schrift",
             QJsonObject{{"Name", f.Font.Name},
                         {"Groesse", qRound(f.Font.Size)},
                         {"Fett", f.Font.Bold},
                         {"Kursiv", f.Font.Italic},
                         {"Unterstrichen", f.Font.Underline},
                         {"Farbe", int(f.Font.Color & 0xFFFFFF)}}},
            {"Horizontal", f.Alignment},
            {"Vertikal", f.Layout},
            {"Text", f.Caption},
            {"Datei", f.FileName},
            {"Beispiel", f.Example},
            {"Barcode", f.Barcode},
            {"Bild", QString::fromLatin1(f.Bild.toBase64())}};
}
}  // namespace

// The checks run in order of cost: byte size, PCX signature, detected format, size from the
// header, and only then the actual decoding.
QImage BildLesen(const QByteArray& daten, QString* fehler) {
    auto nein = [&](const QString& t) {
        if (fehler) *fehler = t;
        return QImage();
    };
    if (daten.size() > CMaxBildGroesse) return nein(QStringLiteral("Das Bild ist größer als 4 MB."));
    // PCX goes to its own decoder, which sets the reason itself.
    if (TPcxDecoder::IstPcx(daten)) return TPcxDecoder::Lese(daten, fehler);
    QBuffer puffer;
    puffer.setData(daten);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer);
    // format() is detected from the content, so a PNG is read as PNG whatever its name; any other
    // detected format is refused.
    const QByteArray format = leser.format();
    if (format != "jpeg" && format != "bmp" && format != "png")
        return nein(QStringLiteral("Das Bild ist weder JPEG, BMP, PNG noch PCX."));
    const QSize s = leser.size();
    // The dimensions come from the header, so an oversized picture is refused before its pixels
    // are allocated. The product is formed in 64 bits so that width times height cannot overflow.
    if (!s.isValid() || s.width() > TPcxDecoder::CMaxKante || s.height() > TPcxDecoder::CMaxKante ||
        qint64(s.width()) * s.height() > TPcxDecoder::CMaxPixel)
        return nein(QStringLiteral("Das Bild hat eine unzulässige Größe."));
    // The allocation limit is given in megabytes and guards the decoded image a second time.
    leser.setAllocationLimit(128);
    QImage bild = leser.read();
    if (bild.isNull()) return nein(QStringLiteral("Das Bild lässt sich nicht lesen."));
    return bild;
}

// Details and fields are written in list order, so a round trip keeps their order; the indented
// output stays readable.
QByteArray Schreibe(const TEtikLayout& lay) {
    QJsonArray details;
    for (const TLayDetail& d : lay.Details) {
        QJsonArray felder;
        for (const TRPTFieldCollectionItem& f : d.Felder) felder << SchreibeFeld(f);
        details << QJsonObject{{"Nummer", d.Nummer}, {"Name", d.Name}, {"Felder", felder}};
    }
    const QJsonObject l{{"Nummer", lay.Nummer},         {"Name", lay.Name},          {"Papiertyp", lay.Papiertyp},
                        {"Breite", lay.Breite},         {"Hoehe", lay.Hoehe},        {"Anzahl", lay.EtikAnz},
                        {"LueckeHorz", lay.GapHorz},    {"Querformat", lay.Querformat},
                        {"Geschuetzt", lay.Geschuetzt}, {"Passwort", lay.PasswortHash}, {"Details", details}};
    return QJsonDocument(QJsonObject{{"Format", CFormat}, {"Version", CVersion}, {"Layout", l}})
        .toJson(QJsonDocument::Indented);
}

// The size is checked before parsing. After that come the header, the layout's own keys, and then
// each detail with its fields, in that order.
TEtikLayout Lese(const QByteArray& text) {
    if (text.size() > CMaxDateiGroesse) Ablehnen(QStringLiteral("sie ist größer als 32 MB."));
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &pe);
    if (pe.error != QJsonParseError::NoError)
        Ablehnen(QStringLiteral("sie ist kein gültiges JSON (Stelle %1: %2).").arg(pe.offset).arg(pe.errorString()));
    const Objekt kopf(doc.object(), QStringLiteral("Die Datei"), {"Format", "Version", "Layout"});
    // Format is read as text of at most 40 characters and must equal CFormat exactly.
    if (!doc.isObject() || kopf.Text("Format", 40) != CFormat) Ablehnen(QStringLiteral("sie ist kein Etikettenlayout."));
    const QJsonValue version = kopf.Wert("Version");
    // Only the exact version passes. A version that is not a number shows as "?" in the message.
    if (!version.isDouble() || version.toDouble() != CVersion)
        Ablehnen(QStringLiteral("die Version %1 wird nicht unterstützt (nur %2).")
                     .arg(version.isDouble() ? QString::number(version.toDouble()) : QStringLiteral("?"))
                     .arg(CVersion));
    const Objekt o(kopf.Wert("Layout"), QStringLiteral("Das Layout"),
                   {"Nummer", "Name", "Papiertyp", "Breite", "Hoehe", "Anzahl", "LueckeHorz", "Querformat", "Geschuetzt",
                    "Passwort", "Details"});
    TEtikLayout lay;
    lay.Nummer = o.Zahl("Nummer", 1, 999);
    lay.Name = o.Text("Name", TEtikLay::CNameLaenge);
    // The paper type must be an index into the paper table, 0 to CAnzPapiertypen − 1.
    lay.Papiertyp = o.Zahl("Papiertyp", 0, TEtikLay::CAnzPapiertypen - 1);
    lay.Breite = o.MM("Breite");
    lay.Hoehe = o.MM("Hoehe");
    lay.EtikAnz = o.Zahl("Anzahl", 1, 9);
    lay.GapHorz = o.MM("LueckeHorz");
    lay.Querformat = o.Schalter("Querformat");
    lay.Geschuetzt = o.Schalter("Geschuetzt");
    lay.PasswortHash = o.Text("Passwort", 200);
    // At most CMaxDetails entries; an empty list is allowed.
    const QJsonArray details = o.Liste("Details", CMaxDetails);
    for (qsizetype i = 0; i < details.size(); ++i) {
        const QString wo = QStringLiteral("Detail %1").arg(i + 1);
        const Objekt d(details[i], wo, {"Nummer", "Name", "Felder"});
        TLayDetail det;
        det.Nummer = d.Zahl("Nummer", 1, 999);
        det.Name = d.Text("Name", TEtikLay::CNameLaenge);
        // The lookup runs before det is appended, so it finds only an earlier detail with the same
        // number.
        if (lay.Detail(det.Nummer)) Ablehnen(QStringLiteral("die Detailnummer %1 kommt mehrfach vor.").arg(det.Nummer));
        const QJsonArray felder = d.Liste("Felder", CMaxFelder);
        for (qsizetype k = 0; k < felder.size(); ++k) {
            TRPTFieldCollectionItem f = LeseFeld(felder[k], QStringLiteral("%1, Feld %2").arg(wo).arg(k + 1));
            // Field names are unique within a detail regardless of case: "Preis" and "PREIS"
            // clash, but the same name may appear in another detail.
            for (const TRPTFieldCollectionItem& g : det.Felder)
                if (g.Name.compare(f.Name, Qt::CaseInsensitive) == 0)
                    Ablehnen(QStringLiteral("%1: der Feldname „%2“ kommt mehrfach vor.").arg(wo, f.Name));
            det.Felder << f;
        }
        lay.Details << det;
    }
    return lay;
}

// Only the last suffix counts, compared case-insensitively: "a.LAY" stays as it is, and "a.txt"
// becomes "a.txt.lay".
QString MitEndung(const QString& datei) {
    return QFileInfo(datei).suffix().compare(QStringLiteral("lay"), Qt::CaseInsensitive) == 0 ? datei
                                                                                                : datei + QStringLiteral(".lay");
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves an existing file unchanged. A failure in open, write or commit gives the same error with
// the system's reason.
void SchreibeDatei(const QString& datei, const TEtikLayout& lay) {
    QSaveFile f(MitEndung(datei));
    if (!f.open(QIODevice::WriteOnly) || f.write(Schreibe(lay)) < 0 || !f.commit())
        throw Exception::BenutzerFehler(
            QStringLiteral("Die Layoutdatei „%1“ konnte nicht geschrieben werden.").arg(MitEndung(datei)), f.errorString());
}

TEtikLayout LeseDatei(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception::BenutzerFehler(QStringLiteral("Die Layoutdatei „%1“ lässt sich nicht öffnen.").arg(datei),
                                        f.errorString());
    // The size is checked before reading. Reading at most one byte over the limit lets Lese catch
    // a file that grew in the meantime.
    if (f.size() > CMaxDateiGroesse) Ablehnen(QStringLiteral("sie ist größer als 32 MB."));
    return Lese(f.read(CMaxDateiGroesse + 1));
}
}  // namespace TEtikLayDatei
