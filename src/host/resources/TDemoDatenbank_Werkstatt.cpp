// Demo installation: processing positions for the finishing of team-sport
// wear, service articles that bill it and their prices for flocking and
// embroidery.

#include "TDemoDatenbank.h"

#include "host/managers/TBePoMani.h"
#include "host/managers/TPiktoConfigMani.h"
#include "host/managers/TZEV_ArtikelDienst.h"
#include "host/records/TAAFile.h"
#include "host/records/Tbepofile.h"
#include "host/records/Tmmfile.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace TDemoDatenbank {
namespace {
QString U(const char* s) { return QString::fromUtf8(s); }

TIntTrio Verfahren(const QString& bezeichnung) {
    Tbavffile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexBezeichnung);
    f.Bezeichnung.SetKeyWert(bezeichnung);
    const TIntTrio id = f.Get_eq() ? f.VerfahrenId.GetWert() : TIntTrio{};
    f.Close();
    return id;
}

// A shirt from the front and from the back as the pictogram's picture, drawn here so the demo
// needs no file.
QByteArray TrikotBild() {
    QImage bild(480, 240, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 4));
    p.setBrush(QColor(225, 235, 250));
    for (const auto& [versatz, ausschnitt] : {std::pair{0.0, 35.0}, std::pair{240.0, 26.0}}) {
        const QPointF umriss[] = {{80, 20},  {100, ausschnitt}, {140, ausschnitt}, {160, 20}, {225, 60}, {200, 100},
                                  {175, 85}, {175, 225},        {65, 225},         {65, 85},  {40, 100}, {15, 60}};
        QPolygonF form(QList<QPointF>(std::begin(umriss), std::end(umriss)));
        p.drawPolygon(form.translated(versatz, 0));
    }
    p.end();
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return daten;
}

void Piktogramm(const QList<TZEV_WV_Element>& positionen) {
    auto position = [&](const QString& kurz) {
        for (const TZEV_WV_Element& e : positionen)
            if (e.Kurzbezeichnung == kurz) return e;
        return TZEV_WV_Element{};
    };
    TPiktoConfigMani mani;
    const TIntPair id = mani.GetNextPiktoID();
    mani.InitPiktogramm(id);
    TZEV_Piktogramm* p = mani.GetCurrPiktogramm(id);
    p->Name = QStringLiteral("TRIKOT");
    p->Beschreibung = U("Trikot vorne und hinten: Brust links, Rücken oben");
    TZEV_PIKT_Komponente bild;
    bild.ID = mani.GetNextKompID();
    bild.KompType = kompBild;
    bild.Name = QStringLiteral("trikot");
    bild.Bild = TrikotBild();
    bild.Left = 500, bild.Top = 300, bild.Width = 12000, bild.Height = 6000;
    p->Komponenten << bild;
    const TZEV_WV_Element brust = position(QStringLiteral("BRL")), ruecken = position(QStringLiteral("RUO"));
    for (const auto& [e, links, oben] : {std::tuple{brust, 3900, 2300}, std::tuple{ruecken, 8840, 1500}}) {
        TZEV_PIKT_Komponente k;
        k.ID = e.Id;
        k.KompType = kompPosition;
        k.Name = e.Name;
        k.Kuerzel = e.Kurzbezeichnung;
        k.Left = links, k.Top = oben, k.Width = 1323, k.Height = 661;
        p->Komponenten << k;
    }
    TZEV_PIKT_Komponente text;
    text.ID = mani.GetNextKompID();
    text.KompType = kompText;
    text.Name = QStringLiteral("Spielername");
    text.Left = 7750, text.Top = 2400, text.Width = 3500, text.Height = 661;
    text.Kopplung = ruecken.Id;  // the name follows the back position
    p->Komponenten << text;
    mani.SavePiktogramm(id);
}
}  // namespace

void FuelleWerkstatt() {
    TBePoMani mani;
    for (const auto& [name, kurz] : {std::pair{"Brust links", "BRL"}, std::pair{"Brust rechts", "BRR"},
                                     std::pair{"Rücken oben", "RUO"}, std::pair{"Rücken Mitte", "RUM"},
                                     std::pair{"Ärmel links", "AEL"}, std::pair{"Hosenbein rechts", "HBR"}}) {
        TZEV_WV_Element e{U(name), U(kurz), {}};
        mani.Speichern(e);
    }
    Piktogramm(mani.GetPositionen());
    // service articles that the workshop bills its steps with
    const struct {
        const char* ArtNr;
        const char* Bezeichnung;
        double Flock;
        double Stick;
    } artikel[] = {{"900101", "Rückennummer", 4.50, 0},       {"900102", "Spielername", 6.00, 0},
                   {"900103", "Vereinswappen", 8.90, 12.50}, {"900104", "Sponsorlogo", 7.50, 14.00},
                   {"900105", "Initialen", 0, 5.50}};
    TAAFile aa;
    aa.Open(254, -1);
    Tbavafile bava;
    bava.Open(254, -1);
    const TIntTrio flock = Verfahren(QStringLiteral("Beflockung"));
    const TIntTrio stick = Verfahren(QStringLiteral("Stickerei"));
    int lfnrFlock = 0, lfnrStick = 0;
    for (const auto& a : artikel) {
        const TIntTrio id{1, QString::fromLatin1(a.ArtNr).toInt(), 0};
        aa.ClearBuffer();
        aa.ArtNr.SetWert(U(a.ArtNr));
        aa.Bezeichnung.SetWert(U(a.Bezeichnung));
        aa.MwSt.SetWert(QStringLiteral("VOLL"));
        aa.Gg.SetWert(QStringLiteral("EHG"));
        aa.VkPreis.SetWert(qMax(a.Flock, a.Stick));  // the price without a method; the method's price counts
        aa.EkPreis.SetWert(1.0);
        aa.ArtNrFormat.SetWert(QStringLiteral("STANDARD"));
        aa.ProduktId.SetWert(id);
        aa.Pruefschaerfe.SetWert(TZEV_ArtikelDienst::CPruefschaerfeDienstleistung);
        aa.Write(wrdonInsert);
        for (const auto& [verfahren, preis, lfnr] :
             {std::tuple{flock, a.Flock, &lfnrFlock}, std::tuple{stick, a.Stick, &lfnrStick}}) {
            if (preis <= 0 || verfahren.IsEmpty()) continue;
            bava.ClearBuffer();
            bava.Verfahren.SetWert(verfahren);
            bava.Lfnr.SetWert(++*lfnr);
            bava.Artikel.SetWert(id);
            bava.IstVK.SetWert(preis);
            bava.Write(wrdonInsert);
        }
    }
    bava.Close();
    aa.Close();
}
}  // namespace TDemoDatenbank
