/*
 * Keeps the designer's field list, label size, settings and selection, and sends every edit
 * through a QUndoStack. Each editing method copies the fields, fits the changed field with
 * Einpassen or Korrigiert, and hands the copy to Schritt, which pushes a TEtikDesignerSchritt.
 * Pushing runs redo, which applies the after-list through Uebernimm. Uebernimm emits
 * FelderGeaendert when the count changes, otherwise FeldGeaendert for each differing field, and
 * then always re-announces the selection. Setze replaces everything and drops the undo history.
 * Pixel conversions use FPpi and the zoom.
 */
#include "TEtikDesignerModell.h"

#include "TEtikLayDatei.h"
#include "host/Exception.h"

#include <QFile>
#include <QFileInfo>
#include <QUndoCommand>
#include <cmath>

// One designer step: the fields before and after. Fields are small and their
// pictures shared, so whole lists keep undo simple and exact.
class TEtikDesignerSchritt : public QUndoCommand {
public:
    // The before-list and before-selection are read from the model here, so the command must be
    // built while the model still holds the old state; Schritt passes the new list separately for
    // that reason.
    TEtikDesignerSchritt(TEtikDesignerModell& m, const QString& text, TRPTFieldCollection neu, int auswahl, int merkeId)
        : QUndoCommand(text), FModell(m), FVorher(m.FFelder), FNachher(std::move(neu)), FAuswahlVorher(m.FAuswahl),
          FAuswahlNachher(auswahl), FId(merkeId) {}
    // QUndoStack::push calls redo at once, so pushing the command is what applies the step.
    void redo() override { FModell.Uebernimm(FNachher, FAuswahlNachher); }
    void undo() override { FModell.Uebernimm(FVorher, FAuswahlVorher); }
    // Qt only tries to merge consecutive commands with the same id other than -1; Schritt defaults
    // merkeId to -1, so only Schiebe's steps with CSchiebenId can merge.
    int id() const override { return FId; }
    // arrow-key steps of one field become one undo step
    bool mergeWith(const QUndoCommand* other) override {
        const auto* o = static_cast<const TEtikDesignerSchritt*>(other);
        // Merges only when the later step selects the same field and keeps the field count. The
        // merged step keeps this step's before-list, so one undo reverses a whole run of arrow
        // presses, e.g. three Right presses on field 2 undo together.
        if (o->FAuswahlNachher != FAuswahlNachher || o->FVorher.size() != FNachher.size()) return false;
        FNachher = o->FNachher;
        return true;
    }

private:
    TEtikDesignerModell& FModell;
    TRPTFieldCollection FVorher, FNachher;
    int FAuswahlVorher, FAuswahlNachher;
    int FId;
};

namespace {
constexpr int CSchiebenId = 1;
}

TEtikDesignerModell::TEtikDesignerModell(QObject* parent) : QObject(parent) {}

void TEtikDesignerModell::Setze(const TRPTFieldCollection& felder, QSizeF flaecheMM) {
    // Clearing first keeps old steps from restoring the fields of another detail into this one.
    FUndo.clear();
    FFelder = felder;
    FFlaeche = flaecheMM;
    FAuswahl = FFelder.isEmpty() ? -1 : 0;
    Q_EMIT FlaecheGeaendert();
    Q_EMIT FelderGeaendert();
    Q_EMIT AuswahlGeaendert(FAuswahl);
}

int TEtikDesignerModell::Index(const QString& name) const {
    for (int i = 0; i < FFelder.size(); ++i)
        if (FFelder[i].Name == name) return i;
    return -1;
}

QString TEtikDesignerModell::EinstellungenFehler(const Einstellungen& e) {
    if (e.Zoom < 1 || e.Zoom > 4) return QStringLiteral("Der Zoom muss zwischen 100 % und 400 % liegen.");
    // Written as a negated range test so that a NaN grid size is refused as well.
    if (!(e.GitterMM >= CMinGitter && e.GitterMM <= CMaxGitter))
        return QStringLiteral("Die Gittergröße muss zwischen 1,00 und 99,00 mm liegen.");
    return {};
}

void TEtikDesignerModell::SetzeEinstellungen(const Einstellungen& e) {
    const QString fehler = EinstellungenFehler(e);
    if (!fehler.isEmpty()) throw Exception::BenutzerFehler(fehler);
    // Equal settings emit nothing, so the scene and view are not redrawn or rescaled needlessly.
    if (e == FEinst) return;
    FEinst = e;
    Q_EMIT FlaecheGeaendert();
}

QSize TEtikDesignerModell::FlaechePixel() const {
    return {TEtikLay::MM_2_Pixel(FFlaeche.width(), FPpi, FEinst.Zoom),
            TEtikLay::MM_2_Pixel(FFlaeche.height(), FPpi, FEinst.Zoom)};
}

QRect TEtikDesignerModell::FeldPixel(int i) const {
    const TRPTFieldCollectionItem& f = FFelder.at(i);
    return {TEtikLay::MM_2_Pixel(f.Left, FPpi, FEinst.Zoom), TEtikLay::MM_2_Pixel(f.Top, FPpi, FEinst.Zoom),
            TEtikLay::MM_2_Pixel(f.Width, FPpi, FEinst.Zoom), TEtikLay::MM_2_Pixel(f.Height, FPpi, FEinst.Zoom)};
}

double TEtikDesignerModell::PixelZuMM(int pixel) const {
    // Converts the magnitude and restores the sign afterwards; e.g. -3 px becomes minus the
    // millimetres of 3 px.
    const double mm = TEtikLay::Pixel_2_MM(std::abs(pixel), FPpi, FEinst.Zoom);
    return pixel < 0 ? -mm : mm;
}

void TEtikDesignerModell::Waehle(int i) {
    // Any index outside the list counts as no selection.
    if (i < -1 || i >= FFelder.size()) i = -1;
    if (i == FAuswahl) return;
    FAuswahl = i;
    Q_EMIT AuswahlGeaendert(i);
}

QString TEtikDesignerModell::NeuerName(const TRPTFieldCollectionItem& vorlage) const {
    // Example: with fields "Preis1" and "Preis3" of the template's type and template name "Preis",
    // hoechste ends at 3 and the name becomes "Preis4".
    int hoechste = 0;
    for (const TRPTFieldCollectionItem& f : FFelder) {
        if (f.FieldType != vorlage.FieldType || !f.Name.startsWith(vorlage.Name, Qt::CaseInsensitive)) continue;
        bool ok = false;
        // A field named exactly like the template has an empty suffix; toInt fails on it, so it
        // adds no number.
        const int n = f.Name.mid(vorlage.Name.size()).toInt(&ok);
        if (ok) hoechste = std::max(hoechste, n);
    }
    // a field of another type may carry the same name: the name must stay unique
    QString name;
    // If "Preis4" is already taken by a field of another type (compared ignoring case), the loop
    // tries "Preis5", and so on.
    do {
        name = vorlage.Name + QString::number(++hoechste);
    } while ([&] {
        for (const TRPTFieldCollectionItem& f : FFelder)
            if (f.Name.compare(name, Qt::CaseInsensitive) == 0) return true;
        return false;
    }());
    return name;
}

double TEtikDesignerModell::Raster(double mm) const {
    // Snap off or a non-positive grid leaves the value as it is; otherwise it rounds to the
    // nearest grid multiple, e.g. on a 5 mm grid 7.4 becomes 5 and 7.6 becomes 10.
    if (!FEinst.Fangen || FEinst.GitterMM <= 0) return mm;
    return std::round(mm / FEinst.GitterMM) * FEinst.GitterMM;
}

QRectF TEtikDesignerModell::Einpassen(const QRectF& mm, bool groesseGeaendert) const {
    const double bw = FFlaeche.width(), bh = FFlaeche.height();
    double w = std::max(CMinFeld, mm.width()), h = std::max(CMinFeld, mm.height());
    double l = mm.left(), t = mm.top();
    if (groesseGeaendert) {
        // the right and bottom edges snap; the corner stays where it is
        if (FEinst.Fangen) w = std::max(CMinFeld, Raster(l + w) - l), h = std::max(CMinFeld, Raster(t + h) - t);
        // The size is capped to the room right of and below the corner, but never below CMinFeld,
        // even on a label smaller than that.
        w = std::min(w, std::max(CMinFeld, bw - std::max(0.0, l)));
        h = std::min(h, std::max(CMinFeld, bh - std::max(0.0, t)));
    } else {
        l = Raster(l), t = Raster(t);
    }
    // The upper bound is applied first and the max last, so a field wider than the label ends up
    // at 0.
    l = std::max(0.0, std::min(l, bw - w));
    t = std::max(0.0, std::min(t, bh - h));
    return {l, t, w, h};
}

QRectF TEtikDesignerModell::Korrigiert(const QRectF& mm, bool laengeEditiert) const {
    using namespace TEtikLay;
    const double l = std::max(0.0, mm.left()), t = std::max(0.0, mm.top());
    const double w = std::max(0.0, mm.width()), h = std::max(0.0, mm.height());
    // Negative values are first raised to 0; then the TEtikLay helpers fit either the length or
    // the start against the label size.
    if (laengeEditiert)
        return {l, t, KorrigiereLaenge(l, w, FFlaeche.width()), KorrigiereLaenge(t, h, FFlaeche.height())};
    return {KorrigiereStart(l, w, FFlaeche.width()), KorrigiereStart(t, h, FFlaeche.height()), w, h};
}

TRPTFieldCollection TEtikDesignerModell::Eingepasst() const {
    TRPTFieldCollection l = FFelder;
    const double bw = FFlaeche.width(), bh = FFlaeche.height();
    for (TRPTFieldCollectionItem& f : l) {
        // only a field that lies off the label is touched: the others stay exactly as they are
        if (f.Left >= 0 && f.Top >= 0 && f.Left + f.Width <= bw && f.Top + f.Height <= bh) continue;
        // The size is shrunk to the label first, so the clamp bounds below satisfy lo <= hi; the
        // std::max guards that as well.
        f.Width = std::min(f.Width, bw), f.Height = std::min(f.Height, bh);
        f.Left = std::clamp(f.Left, 0.0, std::max(0.0, bw - f.Width));
        f.Top = std::clamp(f.Top, 0.0, std::max(0.0, bh - f.Height));
    }
    return l;
}

void TEtikDesignerModell::Uebernimm(const TRPTFieldCollection& felder, int auswahl) {
    // A changed count means indices may have shifted, so the whole scene is told to rebuild
    // instead of single fields.
    const bool struktur = felder.size() != FFelder.size();
    // std::exchange keeps the previous list so each field can be compared with its new value.
    const TRPTFieldCollection alt = std::exchange(FFelder, felder);
    if (struktur) {
        Q_EMIT FelderGeaendert();
    } else {
        for (int i = 0; i < FFelder.size(); ++i)
            if (!(alt[i] == FFelder[i])) Q_EMIT FeldGeaendert(i);
    }
    // -2 matches no field and is not -1, so Waehle always emits, even when the selection index is
    // unchanged.
    FAuswahl = -2;  // so that the selection is told also when it stays
    Waehle(auswahl);
}

void TEtikDesignerModell::Schritt(const QString& text, const TRPTFieldCollection& neu, int auswahl, int merkeId) {
    // An unchanged list and selection push nothing, so a click without a move leaves no empty undo
    // entry.
    if (neu == FFelder && auswahl == FAuswahl) return;  // no step that changes nothing
    FUndo.push(new TEtikDesignerSchritt(*this, text, neu, auswahl, merkeId));
}

int TEtikDesignerModell::Platziere(const TRPTFieldCollectionItem& vorlage, QPointF linksObenMM) {
    TRPTFieldCollectionItem f = vorlage;
    f.Name = NeuerName(vorlage);
    // the template's size as it is (no snapping), only as large as the label
    f.Width = std::min(std::max(CMinFeld, f.Width), std::max(CMinFeld, FFlaeche.width()));
    f.Height = std::min(std::max(CMinFeld, f.Height), std::max(CMinFeld, FFlaeche.height()));
    const QRectF r = Einpassen(QRectF(linksObenMM, QSizeF(f.Width, f.Height)));
    f.Left = r.left(), f.Top = r.top(), f.Width = r.width(), f.Height = r.height();
    TRPTFieldCollection neu = FFelder;
    neu << f;
    Schritt(QStringLiteral("Feld %1 anlegen").arg(f.Name), neu, int(neu.size()) - 1);
    // Schritt always pushes here because the list has grown, so the returned index is the new
    // field's.
    return int(neu.size()) - 1;
}

void TEtikDesignerModell::Loesche(int i) {
    if (i < 0 || i >= FFelder.size()) return;
    TRPTFieldCollection neu = FFelder;
    const QString name = neu.takeAt(i).Name;
    // After deleting, the selection moves to the first remaining field, or to -1 when none is
    // left.
    Schritt(QStringLiteral("Feld %1 löschen").arg(name), neu, neu.isEmpty() ? -1 : 0);
}

void TEtikDesignerModell::Verschiebe(int i, QPointF linksObenMM) {
    if (i < 0 || i >= FFelder.size()) return;
    TRPTFieldCollection neu = FFelder;
    TRPTFieldCollectionItem& f = neu[i];
    const QRectF r = Einpassen(QRectF(linksObenMM, QSizeF(f.Width, f.Height)));
    f.Left = r.left(), f.Top = r.top();
    Schritt(QStringLiteral("Feld %1 verschieben").arg(f.Name), neu, i);
}

void TEtikDesignerModell::VerschiebePixel(int i, QPoint delta) {
    if (i < 0 || i >= FFelder.size()) return;
    const TRPTFieldCollectionItem& f = FFelder[i];
    // The pixel delta becomes millimetres added to the stored corner; Verschiebe then snaps and
    // clamps.
    Verschiebe(i, {f.Left + PixelZuMM(delta.x()), f.Top + PixelZuMM(delta.y())});
}

void TEtikDesignerModell::Schiebe(int i, int dx, int dy) {
    if (i < 0 || i >= FFelder.size()) return;
    TRPTFieldCollection neu = FFelder;
    TRPTFieldCollectionItem& f = neu[i];
    // Example: snap on with a 5 mm grid and dx = -1 moves left by 5 mm before Einpassen snaps and
    // clamps.
    const double schritt = FEinst.Fangen ? FEinst.GitterMM : 0.5;
    const QRectF r = Einpassen(QRectF(f.Left + dx * schritt, f.Top + dy * schritt, f.Width, f.Height));
    f.Left = r.left(), f.Top = r.top();
    Schritt(QStringLiteral("Feld %1 verschieben").arg(f.Name), neu, i, CSchiebenId);
}

void TEtikDesignerModell::Groesse(int i, QSizeF mm) {
    if (i < 0 || i >= FFelder.size()) return;
    TRPTFieldCollection neu = FFelder;
    TRPTFieldCollectionItem& f = neu[i];
    // Passing true keeps the corner and snaps or caps only the size.
    const QRectF r = Einpassen(QRectF(QPointF(f.Left, f.Top), mm), true);
    f.Left = r.left(), f.Top = r.top(), f.Width = r.width(), f.Height = r.height();
    Schritt(QStringLiteral("Größe von %1 ändern").arg(f.Name), neu, i);
}

void TEtikDesignerModell::Aendere(int i, const TRPTFieldCollectionItem& neuFeld, const QString& text) {
    if (i < 0 || i >= FFelder.size()) return;
    TRPTFieldCollection neu = FFelder;
    TRPTFieldCollectionItem f = neuFeld;
    // The stored name always wins, so an edit can never rename a field.
    f.Name = FFelder[i].Name;  // names are given when placing
    // Only "Width" or "Height" lets the length give way; any other property text, including "Left"
    // and "Top", makes the start give way.
    const bool laenge = text == QLatin1String("Width") || text == QLatin1String("Height");
    const QRectF r = Korrigiert(f.RechteckMM(), laenge);
    f.Left = r.left(), f.Top = r.top(), f.Width = r.width(), f.Height = r.height();
    f.Caption.truncate(TEtikLay::CCaptionLaenge);
    neu[i] = f;
    Schritt(QStringLiteral("%1 von %2 ändern").arg(text, f.Name), neu, i);
}

void TEtikDesignerModell::BildLaden(TRPTFieldCollectionItem& f, const QString& datei) {
    QFile d(datei);
    if (!d.open(QIODevice::ReadOnly))
        throw Exception::BenutzerFehler(QStringLiteral("Die Bilddatei „%1“ kann nicht gelesen werden.").arg(datei));
    // the size is checked before reading, so a huge file is never loaded
    if (d.size() > TEtikLayDatei::CMaxBildGroesse)
        throw Exception::BenutzerFehler(QStringLiteral("Die Bilddatei „%1“ ist größer als %2 MB.")
                                            .arg(datei)
                                            .arg(TEtikLayDatei::CMaxBildGroesse / (1024 * 1024)));
    const QByteArray daten = d.readAll();
    QString fehler;
    // The field is written only after every check has passed, so a refused file leaves it as it
    // was.
    if (TEtikLayDatei::BildLesen(daten, &fehler).isNull())
        throw Exception::BenutzerFehler(QStringLiteral("„%1“ ist kein lesbares Bild: %2").arg(QFileInfo(datei).fileName(), fehler));
    f.FileName = datei;
    f.Bild = daten;
}
