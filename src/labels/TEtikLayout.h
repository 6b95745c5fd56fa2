#pragma once
// A label layout as the manager holds it and the file carries it: the header,
// the details with their fields, and the sheet geometry of the paper types.
// Plain values only (no widgets), so that reader, writer, renderer and the
// designer all work on the same model.

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// The kinds of label fields.
enum TRPTFieldType : int {
    rftText = 1,      // fixed text: Caption
    rftDaten = 2,     // article data, shown with its Example
    rftBarcode = 3,   // barcode of the data; Barcode names the symbology, Example the sample data
    rftBild = 4,      // picture: FileName, the picture itself embedded
    rftRahmen = 5,    // framed area with a caption
};

struct TRPTFont {
    QString Name = QStringLiteral("Arial");
    double Size = 10;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    quint32 Color = 0;  // 0xRRGGBB
    bool operator==(const TRPTFont&) const = default;
};

struct TRPTFieldCollectionItem {
    QString Name;
    int FieldType = rftText;
    QString Hint;
    double Top = 0, Left = 0, Height = 5, Width = 20;  // mm, never negative
    int Orientation = 0;  // 0 = 0°, 1 = 90°, 3 = 270°
    TRPTFont Font;
    int Alignment = 0;  // 0 left, 1 right, 2 centred
    int Layout = 0;     // vertical: 0 top, 1 centred, 2 bottom
    QString Caption;    // at most 40 characters
    QString FileName;
    QString Example;
    QString Barcode;      // symbology of a barcode field (see TEtikBarcode)
    QByteArray Bild;      // the picture's file content as read (JPEG, BMP, PNG or PCX)
    bool operator==(const TRPTFieldCollectionItem&) const = default;

    QRectF RechteckMM() const { return {Left, Top, Width, Height}; }
};
using TRPTFieldCollection = QList<TRPTFieldCollectionItem>;

struct TLayDetail {
    int Nummer = 0;
    QString Name;  // "ZUSATZ" marks the additional-label detail
    TRPTFieldCollection Felder;
    bool operator==(const TLayDetail&) const = default;
};
using TLayDetailCollection = QList<TLayDetail>;

// Field templates of one detail, offered when placing a new field.
struct TLayTemplate {
    int DetailNummer = 0;
    TRPTFieldCollection Felder;
};

enum TORBA_EtikLayPapierTyp : int {
    elpEndlos = 0,
    elpA4Schuh = 1,
    elpA4Sport = 2,
    elpA4_6x13 = 3,
    elpA4_3x7 = 4,
    elpA4Hoch1Reihe = 5,
    elpA4_4x9 = 6,
};

struct TEtikLayout {
    int Nummer = 0;
    QString Name;  // at most 40 characters
    int Papiertyp = elpEndlos;
    double Breite = 50, Hoehe = 30;  // mm
    int EtikAnz = 1;                 // labels per row, 1 to 9
    double GapHorz = 0;              // mm
    bool Querformat = false;
    bool Geschuetzt = false;
    QString PasswortHash;  // of a protected layout ("sha256:salt:hash"); empty: none set
    TLayDetailCollection Details;
    bool operator==(const TEtikLayout&) const = default;

    const TLayDetail* Detail(int nummer) const;
};

// Sheet geometry of a paper type: the fixed label size and arrangement of the
// A4 types, and the editable parts of the others.
struct TEtikPapier {
    QString Text;
    bool GroesseEditierbar = false;  // width, height, number of labels
    bool GapEditierbar = false;
    bool OrientierungEditierbar = false;
    bool SupportsZusatz = false;
    // fixed A4 geometry (mm); 0 columns: taken from the layout
    int Spalten = 0, Zeilen = 0;
    double Breite = 0, Hoehe = 0, RandLinks = 0, RandOben = 0, AbstandX = 0, AbstandY = 0;
};

namespace TEtikLay {
constexpr int CAnzPapiertypen = 7;
constexpr int CNameLaenge = 40;
constexpr int CCaptionLaenge = 40;
constexpr double CMaxMM = 9999.0;
constexpr QSizeF CA4{210.0, 297.0};

const TEtikPapier& Papier(int papiertyp);  // throws Exception for an unknown type
QStringList PapierTexte();
bool PapierGueltig(int papiertyp);

// "007" for 7: the key of a layout in lists, LoadLayout and LayoutLoeschen.
QString NummerText(int nummer);

// Designer surface: pixels = round(mm / 25.4 × ppi) × zoom, and back.
int MM_2_Pixel(double mm, double ppi, int zoom);
double Pixel_2_MM(int pixel, double ppi, int zoom);
// Keeps a field on the label: when start + laenge passes the label's edge, the
// start (or, when the length was edited, the length) gives way, never below 0.
double KorrigiereStart(double start, double laenge, double flaeche);
double KorrigiereLaenge(double start, double laenge, double flaeche);

// The label size as it stands on the sheet: a fixed paper type gives its own.
QSizeF EtikettGroesse(const TEtikLayout& lay);
// Where each label of one sheet sits (mm from the sheet's top left), and the
// sheet size: A4 for the sheet types, one row of labels for continuous paper.
QSizeF BlattGroesse(const TEtikLayout& lay);
QList<QRectF> EtikettPositionen(const TEtikLayout& lay);

// The field templates the manager offers per detail.
QList<TLayTemplate> StandardTemplates(const TEtikLayout& lay);
// A new layout's details: the label itself and, where the paper supports it,
// the additional label.
TLayDetailCollection StandardDetails(int papiertyp);
}  // namespace TEtikLay
