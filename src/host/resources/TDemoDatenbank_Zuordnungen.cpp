// Demo data of the business areas (areas, organisational units, customers,
// products, projects and a few assignments) and of the customer display (two
// generated pictures and a sequence of both shown by the tills of Karlsruhe).

#include "TDemoDatenbank.h"
#include "common/QLNDatum.h"
#include "host/TIntPair2String.h"
#include "host/TSimpleMask.h"
#include "host/records/Tgbzfile.h"
#include "host/records/Tgpfile.h"
#include "host/records/Tmandfile.h"
#include "host/records/Tmedifile.h"
#include "host/records/Torgefile.h"
#include "host/records/Tprodfile.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace TDemoDatenbank {
namespace {
QString U(const char* s) { return QString::fromUtf8(s); }

// Scans every client record and keeps the GepId of the one numbered nr. With several matches the
// last one read wins; with none the default TIntPair is returned.
TIntPair MandantId(int nr) {
    Tmandfile mand;
    mand.Open(254, -1);
    mand.ClearBuffer();
    TIntPair id;
    for (bool ok = mand.Get_first(); ok; ok = mand.Get_next())
        if (mand.Mandant.GetWert() == nr) id = mand.GepId.GetWert();
    mand.Close();
    return id;
}

// A picture of the display's slide show: a coloured area with a caption.
QByteArray Plakat(const QColor& farbe, const QString& text) {
    // Draws a 640×360 picture in one colour with the caption centred in bold white 54-pixel type.
    QImage bild(640, 360, QImage::Format_RGB32);
    bild.fill(farbe);
    {
        QPainter p(&bild);
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setPixelSize(54);
        f.setBold(true);
        p.setFont(f);
        p.drawText(bild.rect(), Qt::AlignCenter, text);
    }
    // Encodes the picture as PNG into memory; the bytes become the content of a medium record.
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    bild.save(&b, "PNG");
    return png;
}
}  // namespace

// Order matters because later records refer to earlier ids. The organisational units come first,
// then the customers. Next comes a unit owned by a customer, then the products, then the
// assignments naming all of these, and last the media with the till configuration.
void FuelleZuordnungenUndMedien() {
    const TIntPair mandant = MandantId(1);
    Torgefile orge;
    orge.OpenNew(-1);
    // Writes a unit with id {1, lfd} and returns that id, so later records can point at it;
    // bereich marks it as a business area.
    const auto org = [&](int lfd, const TIntPair& besitzer, const char* name, bool bereich) {
        orge.ClearBuffer();
        orge.OrgeId.SetWert({1, lfd});
        orge.Besitzer.SetWert(besitzer);
        orge.Name.SetWert(U(name));
        orge.Geschaeftsbereich.SetWert(bereich);
        orge.Write(wrdonInsert);
        return TIntPair{1, lfd};
    };
    // Only the id of Einzelhandel is kept among the areas, because every assignment below is filed
    // under it.
    const TIntPair einzelhandel = org(1, mandant, "Einzelhandel", true);
    org(2, mandant, "Großkunden", true);
    org(3, mandant, "Online-Shop", true);
    const TIntPair werkstatt = org(4, mandant, "Schuhwerkstatt", false);

    Tgpfile gp;
    gp.OpenNew(-1);
    const char* kunden[] = {"Sportverein Durlach e.V.", "Hotel Schwarzwaldblick", "Tanzschule Weber", "Ellen Maurer"};
    QList<TIntPair> kundenIds;
    // Customers get ids {1, 50001} to {1, 50004} and numbers 20001 to 20004 by position. Only the
    // second, the hotel, is placed outside Karlsruhe.
    for (int i = 0; i < int(std::size(kunden)); ++i) {
        gp.ClearBuffer();
        gp.GepId.SetWert({1, 50001 + i});
        gp.Art.SetWert(Tgpfile::CArtKunde);
        gp.Nummer.SetWert(20001 + i);
        gp.Name.SetWert(U(kunden[i]));
        gp.Ort.SetWert(i == 1 ? QStringLiteral("Baiersbronn") : QStringLiteral("Karlsruhe"));
        gp.Mandant.SetWert(mandant);
        gp.Aktiv.SetWert(true);
        gp.Write(wrdonInsert);
        kundenIds << TIntPair{1, 50001 + i};
    }
    // Unit 5 is owned by the hotel customer rather than the client, and the second assignment
    // links it.
    const TIntPair hotelEinkauf = org(5, kundenIds[1], "Einkauf Hotelbedarf", false);

    Tprodfile prod;
    prod.OpenNew(-1);
    const struct {
        const char* Art;
        const char* Kurz;
        const char* Name;
    } produkte[] = {{"P", "PFLEGE", "Schuhpflege-Abo"}, {"P", "MASS", "Maßanfertigung"},
                    {"J", "UMBAU24", "Umbau Filiale Karlsruhe"}, {"J", "TRACHT", "Trachtenkollektion Herbst"}};
    for (int i = 0; i < int(std::size(produkte)); ++i) {
        prod.ClearBuffer();
        // Product ids run {1, 1, 0} to {1, 4, 0} in table order; the assignments below refer to
        // the first and third of them.
        prod.ProdId.SetWert({1, 1 + i, 0});
        prod.Art.SetWert(U(produkte[i].Art));
        prod.Mandant.SetWert(mandant);
        prod.Kurzname.SetWert(U(produkte[i].Kurz));
        prod.Name.SetWert(U(produkte[i].Name));
        prod.Write(wrdonInsert);
    }

    Tgbzfile gbz;
    gbz.OpenNew(-1);
    // All assignments start on a fixed day rather than today, so the demo looks the same whenever
    // it is built.
    const TDateTime ab = QLNDatum::AusDatum(QDate(2026, 1, 1));
    int lfd = 0;
    // Numbers the assignments {1, 1}, {1, 2}, … in call order. Every one is filed under the client
    // and the Einzelhandel area.
    const auto zuordnen = [&](int typ, const TIntTrio& einheit, const TIntPair& verknuepft) {
        gbz.ClearBuffer();
        gbz.ZuordId.SetWert({1, ++lfd});
        gbz.Typ.SetWert(typ);
        gbz.Mandant.SetWert(mandant);
        gbz.Bereich.SetWert(einzelhandel);
        gbz.Einheit.SetWert(einheit);
        gbz.Verknuepft.SetWert(verknuepft);
        gbz.AbDatum.SetWert(ab);
        gbz.Write(wrdonInsert);
    };
    // Type 1 rows name the first two customers, the hotel together with its purchasing unit. Types
    // 3 and 4 name the first and third product ids, and type 5 names the workshop unit with the
    // client as its link.
    zuordnen(1, {kundenIds[0].A, kundenIds[0].B, 0}, {});
    zuordnen(1, {kundenIds[1].A, kundenIds[1].B, 0}, hotelEinkauf);
    zuordnen(3, {1, 1, 0}, {});
    zuordnen(4, {1, 3, 0}, {});
    zuordnen(5, {werkstatt.A, werkstatt.B, 0}, mandant);

    Tmedifile medi;
    medi.OpenNew(-1);
    // Each medium is dated alter before this fixed moment: 2, 1 and 0. The summer picture is
    // therefore the oldest and the sequence the newest.
    const TDateTime jetzt = QLNDatum::AusDatum(QDate(2026, 3, 2)) + 0.4;
    const auto medium = [&](int nr, int typ, const QString& name, const QByteArray& inhalt, double alter) {
        medi.ClearBuffer();
        medi.MedId.SetWert({1, nr});
        medi.Typ.SetWert(typ);
        medi.Name.SetWert(name);
        medi.Datum.SetWert(jetzt - alter);
        medi.Inhalt.SetWert(inhalt);
        medi.Write(wrdonInsert);
        return TIntPair{1, nr};
    };
    const TIntPair sommer = medium(1, 2, QStringLiteral("sommerschlussverkauf.png"),
                                   Plakat(QColor(0xd3, 0x5b, 0x2c), U("Sommerschlussverkauf")), 2);
    const TIntPair sneaker = medium(2, 2, QStringLiteral("neue-sneaker.png"),
                                    Plakat(QColor(0x1f, 0x5f, 0x8b), U("Neue Sneaker eingetroffen")), 1);
    // Medium 3 has type 1 and no content of its own. Its elements are the rows written to
    // Tmedafile below.
    const TIntPair abfolge = medium(3, 1, QStringLiteral("Sommer Karlsruhe"), {}, 0);
    Tmedafile meda;
    meda.OpenNew(-1);
    int pos = 0;
    // Positions 1 and 2 follow list order: the summer picture is shown for 20 and the sneaker
    // picture for 15.
    for (const auto& [element, dauer] : {std::pair{sommer, 20}, {sneaker, 15}}) {
        meda.ClearBuffer();
        meda.MedId.SetWert(abfolge);
        meda.Pos.SetWert(++pos);
        meda.Element.SetWert(element);
        meda.Dauer.SetWert(dauer);
        meda.Write(wrdonInsert);
    }
    // The tills of Karlsruhe show the sequence 30 seconds after a sale.
    TSimpleMask maske(QStringLiteral("KASSECFG"), QStringLiteral("KDISPLAY"));
    // Tills 11 and 12 each get the same four values under their own local key. The commands are
    // only collected here and are run once after the loop.
    for (const int rnr : {11, 12}) {
        maske.SetLocalKey(QString::number(rnr));
        maske.AddLocalWriteCommand(QStringLiteral("MEDDELAY"), QStringLiteral("30"));
        // The sequence id is stored as text, converted by TIntPair2String.
        maske.AddLocalWriteCommand(QStringLiteral("MEDIENID"), TIntPair2String(abfolge));
        maske.AddLocalWriteCommand(QStringLiteral("LOGOKEN1"), QStringLiteral("BONDRUCK"));
        maske.AddLocalWriteCommand(QStringLiteral("LOGOKEN2"), QStringLiteral("BONKOPF"));
    }
    maske.ExecuteCommands();
}
}  // namespace TDemoDatenbank
