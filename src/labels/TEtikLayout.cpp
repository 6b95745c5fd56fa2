/*
 * Holds the paper-type table and the geometry built on it: label size, sheet size and label
 * positions in mm, the designer's mm/pixel conversion, the clamping of fields onto the label, and
 * a new layout's default details and field templates. The functions work from a TEtikLayout and
 * the paper entry its Papiertyp selects through Papier, which throws for an unknown type.
 */
#include "TEtikLayout.h"

#include "host/Exception.h"

#include <cmath>

// Returns the first detail with that number or nullptr; the pointer points into Details, so it
// holds only while that list is unchanged.
const TLayDetail* TEtikLayout::Detail(int nummer) const {
    for (const TLayDetail& d : Details)
        if (d.Nummer == nummer) return &d;
    return nullptr;
}

namespace TEtikLay {
namespace {
// Sheet types: fixed label sizes on A4 with their margins and spacing.
const TEtikPapier CPapiere[CAnzPapiertypen] = {
    {QStringLiteral("Endlos-Etiketten"), true, false, true, true},
    {QStringLiteral("A4 Standard Schuh"), false, false, false, true, 3, 8, 70, 36, 0, 4.5, 0, 0},
    {QStringLiteral("A4 Standard Sport"), false, false, false, true, 2, 6, 105, 48, 0, 4.5, 0, 0},
    {QStringLiteral("A4 Anzahl: 6x13"), false, false, false, false, 6, 13, 33, 21, 6, 12, 0, 0.5},
    {QStringLiteral("A4 Anzahl: 3x7"), false, false, false, false, 3, 7, 70, 41, 0, 5, 0, 0.5},
    {QStringLiteral("A4 Hochfmt. 1 Reihe"), true, true, false, false},
    {QStringLiteral("A4 Anzahl: 4x9"), false, false, false, false, 4, 9, 48, 30, 9, 13, 0, 0},
};
}  // namespace

bool PapierGueltig(int papiertyp) { return papiertyp >= 0 && papiertyp < CAnzPapiertypen; }

const TEtikPapier& Papier(int papiertyp) {
    if (!PapierGueltig(papiertyp)) throw Exception(QStringLiteral("Den Papiertyp %1 gibt es nicht.").arg(papiertyp));
    return CPapiere[papiertyp];
}

QStringList PapierTexte() {
    QStringList l;
    for (const TEtikPapier& p : CPapiere) l << p.Text;
    return l;
}

// Three digits at least: 7 gives "007", 1234 stays "1234".
QString NummerText(int nummer) { return QStringLiteral("%1").arg(nummer, 3, 10, QLatin1Char('0')); }

// Rounds before zooming, so 10 mm at 96 ppi is 37.8 → 38 px, and 76 px at zoom 2; back, 76 px
// gives 10.054 mm, not exactly 10.
int MM_2_Pixel(double mm, double ppi, int zoom) { return int(std::lround(mm / 25.4 * ppi)) * zoom; }

double Pixel_2_MM(int pixel, double ppi, int zoom) {
    // A zero or negative ppi or zoom gives 0 instead of a division by zero.
    if (pixel == 0 || ppi <= 0 || zoom <= 0) return 0;
    return 25.4 * pixel / ppi / zoom;
}

// E.g. start 40, length 20 on 50 mm: the start moves to 30; a field longer than the label starts
// at 0.
double KorrigiereStart(double start, double laenge, double flaeche) {
    return start + laenge > flaeche ? std::max(0.0, flaeche - laenge) : start;
}

// E.g. start 40, length 20 on 50 mm: the length shrinks to 10; a start past the edge gives 0.
double KorrigiereLaenge(double start, double laenge, double flaeche) {
    return start + laenge > flaeche ? std::max(0.0, flaeche - start) : laenge;
}

QSizeF EtikettGroesse(const TEtikLayout& lay) {
    const TEtikPapier& p = Papier(lay.Papiertyp);
    if (p.Spalten > 0) return {p.Breite, p.Hoehe};
    return {lay.Breite, lay.Hoehe};
}

QSizeF BlattGroesse(const TEtikLayout& lay) {
    const TEtikPapier& p = Papier(lay.Papiertyp);
    if (p.Spalten > 0 || lay.Papiertyp == elpA4Hoch1Reihe) return CA4;
    // continuous paper: one row of labels is one page; landscape turns it
    const int n = std::max(1, lay.EtikAnz);
    const QSizeF s(n * lay.Breite + (n - 1) * lay.GapHorz, lay.Hoehe);
    return lay.Querformat ? s.transposed() : s;
}

QList<QRectF> EtikettPositionen(const TEtikLayout& lay) {
    const TEtikPapier& p = Papier(lay.Papiertyp);
    QList<QRectF> l;
    if (p.Spalten > 0) {
        for (int z = 0; z < p.Zeilen; ++z)
            for (int s = 0; s < p.Spalten; ++s)
                l << QRectF(p.RandLinks + s * (p.Breite + p.AbstandX), p.RandOben + z * (p.Hoehe + p.AbstandY), p.Breite,
                            p.Hoehe);
        return l;
    }
    const int n = std::max(1, lay.EtikAnz);
    // Without a positive size the row loop below would never advance, so an empty list is returned
    // instead.
    if (lay.Breite <= 0 || lay.Hoehe <= 0) return l;
    if (lay.Papiertyp == elpA4Hoch1Reihe) {
        // rows of n labels from the top of the sheet as far as they fit
        for (double y = 0; y + lay.Hoehe <= CA4.height() + 1e-9; y += lay.Hoehe)
            for (int s = 0; s < n; ++s) {
                const double x = s * (lay.Breite + lay.GapHorz);
                // Labels past the sheet's width are dropped: width 50, gap 5 and four per row give
                // x = 0, 55, 110, so three fit.
                if (x + lay.Breite > CA4.width() + 1e-9) break;
                l << QRectF(x, y, lay.Breite, lay.Hoehe);
            }
        return l;
    }
    for (int s = 0; s < n; ++s) l << QRectF(s * (lay.Breite + lay.GapHorz), 0, lay.Breite, lay.Hoehe);
    return l;
}

namespace {
TRPTFieldCollectionItem Vorlage(const QString& name, int typ, const QString& hint, const QString& beispiel,
                                double w, double h, const QString& barcode = {}) {
    TRPTFieldCollectionItem f;
    f.Name = name;
    f.FieldType = typ;
    f.Hint = hint;
    f.Example = beispiel;
    // Only text and frame fields show their example as caption; data, barcode and picture fields
    // leave it empty.
    f.Caption = typ == rftText || typ == rftRahmen ? beispiel : QString();
    f.Width = w;
    f.Height = h;
    f.Barcode = barcode;
    return f;
}
}  // namespace

QList<TLayTemplate> StandardTemplates(const TEtikLayout& lay) {
    QList<TLayTemplate> l;
    for (const TLayDetail& d : lay.Details) {
        TLayTemplate t;
        t.DetailNummer = d.Nummer;
        t.Felder = {
            Vorlage(QStringLiteral("Text"), rftText, QStringLiteral("Fester Text"), QStringLiteral("Text"), 20, 5),
            Vorlage(QStringLiteral("Preis"), rftDaten, QStringLiteral("Verkaufspreis"), QStringLiteral("49,95"), 20, 6),
            Vorlage(QStringLiteral("ArtNr"), rftDaten, QStringLiteral("Artikelnummer"), QStringLiteral("100234"), 20, 4),
            Vorlage(QStringLiteral("Bezeichnung"), rftDaten, QStringLiteral("Artikelbezeichnung"),
                    QStringLiteral("Sneaker Leder"), 30, 4),
            Vorlage(QStringLiteral("Groesse"), rftDaten, QStringLiteral("Größe"), QStringLiteral("42"), 10, 5),
            Vorlage(QStringLiteral("Farbe"), rftDaten, QStringLiteral("Farbe"), QStringLiteral("Schwarz"), 20, 4),
            Vorlage(QStringLiteral("EAN"), rftBarcode, QStringLiteral("EAN-13 des Artikels"),
                    QStringLiteral("4006381333931"), 30, 12, QStringLiteral("EAN13")),
            Vorlage(QStringLiteral("Code"), rftBarcode, QStringLiteral("Code 128 der Artikelnummer"),
                    QStringLiteral("100234-42"), 30, 10, QStringLiteral("CODE128")),
            Vorlage(QStringLiteral("Bild"), rftBild, QStringLiteral("Bild oder Logo"), {}, 15, 10),
            Vorlage(QStringLiteral("Rahmen"), rftRahmen, QStringLiteral("Umrandeter Bereich"), QStringLiteral("Aktion"), 25,
                    8),
        };
        l << t;
    }
    return l;
}

TLayDetailCollection StandardDetails(int papiertyp) {
    TLayDetailCollection l{{1, QStringLiteral("Etikett"), {}}};
    // Papier throws for an unknown type; in the table only the first three types support the
    // additional label.
    if (Papier(papiertyp).SupportsZusatz) l << TLayDetail{2, QStringLiteral("ZUSATZ"), {}};
    return l;
}
}  // namespace TEtikLay
