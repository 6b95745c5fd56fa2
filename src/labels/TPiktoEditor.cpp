/*
 * Holds which pictogram is open and carries out the changes to it, working on the pictograms that
 * TPiktoConfigMani keeps in memory and storing them through it. Geometry is kept in hundredths of
 * a millimetre; ZuPixel and ZuMM convert to and from screen pixels for a given zoom and dots per
 * inch, and Begrenzt keeps components on the surface of CFlaecheBreite by CFlaecheHoehe. New
 * components get a running KompName per type from FLfndNr_4_FeldTyp, which Nummeriere rebuilds
 * when a pictogram is opened or saved. Messages and questions go to the user through TQLNInfo
 * under the PIKTCONF category.
 */
#include "TPiktoEditor.h"

#include "host/Exception.h"
#include "host/TAppExec.h"
#include "host/TQLNInfo.h"
#include "host/records/Tpiktfile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace {
const QString CKategorie = QStringLiteral("PIKTCONF");
constexpr double CMMJeZoll = 25.4;

// Any type other than text or position is named as a picture.
QString Praefix(quint8 typ) {
    switch (typ) {
    case kompText: return QStringLiteral("Text_");
    case kompPosition: return QStringLiteral("Position_");
    default: return QStringLiteral("Bild_");
    }
}
}  // namespace

// Both managers are held by reference; in TPiktoConfigFrm they are members declared before
// FEditor, so they exist when it is built.
TPiktoEditor::TPiktoEditor(TPiktoConfigMani& pikto, TBePoMani& bepo) : FPikto(pikto), FBePo(bepo) {}

void TPiktoEditor::Meldung(int nummer) { TQLNInfo::ShowMeldung(mkHinweis, {}, CKategorie, nummer); }

// Looked up by FCurrPiktoID on each call rather than kept as a pointer.
TZEV_Piktogramm* TPiktoEditor::Piktogramm() { return FPikto.GetCurrPiktogramm(FCurrPiktoID); }

TZEV_PIKT_Komponente* TPiktoEditor::Komponente(const TIntTrio& id) {
    // With no open pictogram the manager is not asked and null is returned.
    return Piktogramm() ? FPikto.GetCurrKomp(id) : nullptr;
}

void TPiktoEditor::Oeffne(const TIntPair& id, const QString& beschreibungImEditor) {
    // Switching away from an open pictogram that still exists stores it first, with the
    // description from the window.
    if (!FCurrPiktoID.IsNull() && id != FCurrPiktoID && FPikto.GetPiktoDa(FCurrPiktoID)) {
        SetzeBeschreibung(beschreibungImEditor);
        FPikto.SavePiktogramm(FCurrPiktoID);
        FPikto.RefreshPiktogramme();
    }
    // choosing a row without a pictogram (the new row) leaves the open one open
    if (!FPikto.GetPiktoDa(id)) return;
    FCurrPiktoID = id;
    // Opening renumbers the component names from 1 per type.
    Nummeriere();
}

TIntPair TPiktoEditor::Neu() {
    const TIntPair id = FPikto.GetNextPiktoID();
    FPikto.InitPiktogramm(id);
    FCurrPiktoID = id;
    // Counters reset so the first component of each type is numbered 1.
    FLfndNr_4_FeldTyp.clear();
    Piktogramm()->Name = CNeuName;
    return id;
}

bool TPiktoEditor::Loesche(const TIntPair& id) {
    // Anything but "Yes" to question 1007 cancels.
    if (TQLNInfo::ShowMeldung(mkJaNein, {}, CKategorie, 1007) != mrJa) return false;
    if (!FPikto.DeletePiktogramm(id)) {
        Meldung(1008);
        return false;
    }
    // the other pictograms keep their unsaved changes; only what is stored is read again
    FPikto.RefreshPiktogramme();
    // After a delete no pictogram is open.
    FCurrPiktoID = {};
    return true;
}

bool TPiktoEditor::Speichern(const QString& beschreibung) {
    if (!FPikto.GetPiktoDa(FCurrPiktoID)) return false;
    SetzeBeschreibung(beschreibung);
    FPikto.SavePiktogramm(FCurrPiktoID);
    FPikto.RefreshPiktogramme();
    // Names are renumbered after saving: once Text_1 has been removed, the remaining Text_2
    // becomes Text_1.
    Nummeriere();
    Meldung(1004);
    return true;
}

void TPiktoEditor::SetzeName(const QString& name) {
    if (TZEV_Piktogramm* p = Piktogramm()) p->Name = name.trimmed().toUpper();
}

void TPiktoEditor::SetzeBeschreibung(const QString& text) {
    if (TZEV_Piktogramm* p = Piktogramm()) p->Beschreibung = text;
}

bool TPiktoEditor::DarfSchliessen() {
    // Only when the manager reports changes does question 1000 decide.
    if (!FPikto.PruefePiktogrammeAufAenderungen()) return true;
    return TQLNInfo::ShowMeldung(mkJaNein, {}, CKategorie, 1000) == mrJa;
}

void TPiktoEditor::Nummeriere() {
    // Renames in list order: text, picture, text become Text_1, Bild_1, Text_2.
    FLfndNr_4_FeldTyp.clear();
    if (TZEV_Piktogramm* p = Piktogramm())
        for (TZEV_PIKT_Komponente& k : p->Komponenten) k.KompName = NaechsterName(k.KompType);
}

QString TPiktoEditor::NaechsterName(quint8 typ) {
    // Continues the per-type counter: after Text_1 and Text_2 the next text is Text_3.
    const int n = FLfndNr_4_FeldTyp.value(typ, 0) + 1;
    FLfndNr_4_FeldTyp[typ] = n;
    return Praefix(typ) + QString::number(n);
}

bool TPiktoEditor::TextHinzufuegen(const QString& text) {
    TZEV_Piktogramm* p = Piktogramm();
    if (!p) return false;
    // Text of only spaces is refused with message 1006.
    if (text.trimmed().isEmpty()) {
        Meldung(1006);
        return false;
    }
    TZEV_PIKT_Komponente k;
    k.KompType = kompText;
    k.Name = text.left(CMaxText);
    k.KompName = NaechsterName(kompText);
    k.ID = FPikto.GetNextKompID();
    k.Width = CTextBreite;
    k.Height = CTextHoehe;
    p->Komponenten << k;
    return true;
}

int TPiktoEditor::PositionenHinzufuegen(const QList<TZEV_WV_Element>& positionen) {
    TZEV_Piktogramm* p = Piktogramm();
    if (!p) return 0;
    int neu = 0;
    for (const TZEV_WV_Element& e : positionen) {
        // a position is drawn once per pictogram; a second choice is passed over silently
        const bool da = std::any_of(p->Komponenten.begin(), p->Komponenten.end(),
                                    [&](const TZEV_PIKT_Komponente& k) { return k.ID == e.Id; });
        // A position with an empty id is passed over too.
        if (da || e.Id.IsEmpty()) continue;
        TZEV_PIKT_Komponente k;
        k.KompType = kompPosition;
        // A position keeps the processing position's own id, which is what the duplicate check
        // compares.
        k.ID = e.Id;
        k.Name = e.Name;
        k.Kuerzel = e.Kurzbezeichnung;
        k.KompName = NaechsterName(kompPosition);
        k.Width = CPosBreite;
        k.Height = CPosHoehe;
        p->Komponenten << k;
        ++neu;
    }
    // Returns how many positions were added; 0 when none were or no pictogram is open.
    return neu;
}

QByteArray TPiktoEditor::LesePng(const QString& datei, QString* fehler) {
    // Every refusal returns empty bytes and sets the reason when one is asked for.
    auto nein = [&](const QString& t) {
        if (fehler) *fehler = t;
        return QByteArray();
    };
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return nein(QStringLiteral("Die Datei lässt sich nicht lesen."));
    // the size is known before reading, so a huge file is never loaded
    if (f.size() > CMaxBildBytes) return nein(QStringLiteral("Das Bild ist größer als 4 MB."));
    const QByteArray daten = f.readAll();
    QBuffer puffer;
    puffer.setData(daten);
    puffer.open(QIODevice::ReadOnly);
    // The reader works on the bytes already read, so the file is read only once.
    QImageReader leser(&puffer, "png");
    // The format is judged by the content, not by the file name.
    if (leser.format() != "png" || !leser.canRead()) return nein(QStringLiteral("Die Datei ist kein PNG-Bild."));
    // Width and height come from the header before decoding, so an oversized picture is refused
    // without being decoded.
    const QSize s = leser.size();
    if (!s.isValid() || s.width() > CMaxBildPixelKante || s.height() > CMaxBildPixelKante)
        return nein(QStringLiteral("Das Bild hat eine unzulässige Größe."));
    // Qt counts this limit in megabytes; a decode needing more fails.
    leser.setAllocationLimit(128);
    if (leser.read().isNull()) return nein(QStringLiteral("Das Bild lässt sich nicht lesen."));
    // The file's bytes are returned unchanged, not re-encoded.
    return daten;
}

bool TPiktoEditor::BildHinzufuegen(const QString& datei) {
    TZEV_Piktogramm* p = Piktogramm();
    if (!p) return false;
    const QFileInfo info(datei);
    if (!info.isFile()) {
        Meldung(1001);
        return false;
    }
    // The directory is remembered even when the file is then refused, so the next dialog opens
    // there.
    FLastPicDic = info.absolutePath();
    if (QLatin1Char('.') + info.suffix() != CPngEndung) {
        Meldung(1002);
        return false;
    }
    QString fehler;
    const QByteArray daten = LesePng(datei, &fehler);
    if (daten.isEmpty()) {
        // the named file is no picture we can draw: refused like any other non-PNG file
        TQLNInfo::ShowMeldung(mkHinweis, {}, CKategorie, 1002);
        return false;
    }
    TZEV_PIKT_Komponente k;
    k.KompType = kompBild;
    k.Name = info.completeBaseName().left(Tpikkfile::CNameLaenge);
    k.KompName = NaechsterName(kompBild);
    k.ID = FPikto.GetNextKompID();
    k.FileName = info.absoluteFilePath();
    k.Bild = daten;
    // A new picture starts as a square of CBildKante.
    k.Width = CBildKante;
    k.Height = CBildKante;
    p->Komponenten << k;
    return true;
}

QString TPiktoEditor::BildOrdner() const {
    if (!FLastPicDic.isEmpty()) return FLastPicDic;
    // the host's picture directory (number 28), named in the program ini
    const QString ordner = GetDirWwsByName(QStringLiteral("BILDER"));
    // Falls back to the home directory when the host names no directory.
    return ordner.isEmpty() ? QDir::homePath() : ordner;
}

// Example: side 10000, size 3000, wanted 8000 gives min(8000, 7000) = 7000; a negative value or a
// size larger than the side gives 0.
qint32 TPiktoEditor::Begrenzt(qint32 wert, qint32 groesse, qint32 kante) {
    return std::max(0, std::min(wert, kante - groesse));
}

void TPiktoEditor::Verschiebe(const TIntTrio& id, QPoint linksObenMM) {
    TZEV_Piktogramm* p = Piktogramm();
    TZEV_PIKT_Komponente* k = Komponente(id);
    if (!p || !k) return;
    // Old values kept so the followers move by the distance actually moved after clamping.
    const int altLinks = k->Left, altOben = k->Top;
    k->Left = Begrenzt(linksObenMM.x(), k->Width, CFlaecheBreite);
    k->Top = Begrenzt(linksObenMM.y(), k->Height, CFlaecheHoehe);
    const int dx = k->Left - altLinks, dy = k->Top - altOben;
    // only the components coupled to this one follow, so A→B→A or a chain never runs on
    for (TZEV_PIKT_Komponente& c : p->Komponenten) {
        if (c.ID == id || c.Kopplung != id) continue;
        // A follower moves by the same distance and is clamped on its own, so it may stop at an
        // edge while the other moves on.
        c.Left = Begrenzt(c.Left + dx, c.Width, CFlaecheBreite);
        c.Top = Begrenzt(c.Top + dy, c.Height, CFlaecheHoehe);
    }
}

void TPiktoEditor::VerschiebeAufPixel(const TIntTrio& id, QPoint pixel, double zoom, double ppi) {
    TZEV_PIKT_Komponente* k = Komponente(id);
    if (!k) return;
    // a position the drag did not change is not converted again
    const QRect jetzt = Gezeichnet(*k, zoom, ppi);
    // Example at 96 dpi and 100%: Left 1234 draws at 47 px, and ZuMM(47) gives 1244, so a purely
    // vertical drag would shift Left by 0.1 mm without this check.
    const int x = pixel.x() == jetzt.left() ? k->Left : ZuMM(pixel.x(), zoom, ppi);
    const int y = pixel.y() == jetzt.top() ? k->Top : ZuMM(pixel.y(), zoom, ppi);
    Verschiebe(id, {x, y});
}

double TPiktoEditor::Eingabe(const TIntTrio& id, TFeld feld, double mm) {
    TZEV_PIKT_Komponente* k = Komponente(id);
    if (!k) return 0;
    // Example: 12.34 mm gives 1234; negative input gives 0.
    const int wert = std::max(0, int(std::lround(mm * 100)));
    switch (feld) {
    case TFeld::Links: k->Left = Begrenzt(wert, k->Width, CFlaecheBreite); return k->Left / 100.0;
    case TFeld::Oben: k->Top = Begrenzt(wert, k->Height, CFlaecheHoehe); return k->Top / 100.0;
    // Width and height are limited by Left and Top, so the right and bottom edges stay on the
    // surface.
    case TFeld::Breite: k->Width = Begrenzt(wert, k->Left, CFlaecheBreite); return k->Width / 100.0;
    case TFeld::Hoehe: k->Height = Begrenzt(wert, k->Top, CFlaecheHoehe); return k->Height / 100.0;
    }
    return 0;
}

void TPiktoEditor::Koppeln(const TIntTrio& id, const TIntTrio& ziel) {
    TZEV_PIKT_Komponente* k = Komponente(id);
    if (!k) return;
    // An empty target clears the coupling; the component itself or one outside the open pictogram
    // throws a user error.
    if (!ziel.IsEmpty() && (ziel == id || !Komponente(ziel)))
        throw Exception::BenutzerFehler(QStringLiteral("Eine Komponente kann nur an eine andere Komponente dieses Piktogramms gekoppelt werden."));
    k->Kopplung = ziel;
}

QList<std::pair<QString, TIntTrio>> TPiktoEditor::KoppelZiele(const TIntTrio& id) {
    QList<std::pair<QString, TIntTrio>> l;
    if (TZEV_Piktogramm* p = Piktogramm())
        for (const TZEV_PIKT_Komponente& k : p->Komponenten)
            if (k.ID != id) l << std::pair{k.Name, k.ID};
    // Stable, locale-aware sort by name, so equal names keep their order in the pictogram.
    std::stable_sort(l.begin(), l.end(), [](const auto& a, const auto& b) { return a.first.localeAwareCompare(b.first) < 0; });
    return l;
}

bool TPiktoEditor::Ausrichten(const TIntTrio* auswahl, const QList<TIntTrio>& markiert, TAusrichtung art) {
    const TZEV_PIKT_Komponente* a = auswahl ? Komponente(*auswahl) : nullptr;
    // Without a current component message 1003 is shown and nothing changes.
    if (!a) {
        Meldung(1003);
        return false;
    }
    // Copied so every marked component gets the same original numbers, even when the current one
    // is itself marked and gets clamped.
    const TZEV_PIKT_Komponente vorbild = *a;
    for (const TIntTrio& id : markiert) {
        TZEV_PIKT_Komponente* k = Komponente(id);
        // Ids not in the open pictogram are skipped.
        if (!k) continue;
        switch (art) {
        case TAusrichtung::Vertikal: k->Left = Begrenzt(vorbild.Left, k->Width, CFlaecheBreite); break;
        case TAusrichtung::Horizontal: k->Top = Begrenzt(vorbild.Top, k->Height, CFlaecheHoehe); break;
        case TAusrichtung::Groesse:
            k->Width = Begrenzt(vorbild.Width, k->Left, CFlaecheBreite);
            k->Height = Begrenzt(vorbild.Height, k->Top, CFlaecheHoehe);
            break;
        }
    }
    return true;
}

bool TPiktoEditor::EntferneMarkierte(const QList<TIntTrio>& markiert) {
    TZEV_Piktogramm* p = Piktogramm();
    // An empty mark list is answered with message 1005 before any open pictogram is checked.
    if (markiert.isEmpty()) {
        Meldung(1005);
        return false;
    }
    if (!p) return false;
    bool weg = false;
    for (const TIntTrio& id : markiert) {
        // Only the first component with each id is removed.
        const auto it = std::find_if(p->Komponenten.begin(), p->Komponenten.end(),
                                     [&](const TZEV_PIKT_Komponente& k) { return k.ID == id; });
        if (it == p->Komponenten.end()) continue;
        p->Komponenten.erase(it);
        weg = true;
    }
    // a coupling to a removed component would point nowhere
    if (weg)
        for (TZEV_PIKT_Komponente& k : p->Komponenten)
            if (!k.Kopplung.IsEmpty() && !Komponente(k.Kopplung)) k.Kopplung = {};
    // True when at least one component was removed.
    return weg;
}

int TPiktoEditor::ZuPixel(int mm100, double zoom, double ppi) {
    // Example: 2540 hundredths (25.4 mm) at 96 dpi and 150% gives 144 px.
    return int(std::lround(mm100 / 100.0 / CMMJeZoll * ppi * zoom));
}

int TPiktoEditor::ZuMM(int pixel, double zoom, double ppi) {
    // The inverse of ZuPixel: 96 px at 96 dpi and 100% gives 2540.
    return int(std::lround(pixel / (ppi * zoom) * CMMJeZoll * 100.0));
}

double TPiktoEditor::Zoom(const QString& text) {
    if (text == QLatin1String("125%")) return 1.25;
    if (text == QLatin1String("150%")) return 1.5;
    if (text == QLatin1String("200%")) return 2;
    // Any other text, "100%" included, gives 1.
    return 1;
}

QRect TPiktoEditor::Gezeichnet(const TZEV_PIKT_Komponente& k, double zoom, double ppi) {
    // A size of zero or less is drawn with CLeerKante so the item keeps an area that can be seen
    // and dragged.
    const int b = k.Width > 0 ? k.Width : CLeerKante, h = k.Height > 0 ? k.Height : CLeerKante;
    return {ZuPixel(k.Left, zoom, ppi), ZuPixel(k.Top, zoom, ppi), ZuPixel(b, zoom, ppi), ZuPixel(h, zoom, ppi)};
}
