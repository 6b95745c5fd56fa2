/*
 * Shows a logo image inside a framed widget and loads and saves it as PNG in a Tlogofile record
 * found by four key values. A context menu imports a picture from a file, chosen either by a
 * replaceable chooser function or by a file dialog. Dekodiere checks the data before and after
 * decoding against byte, allocation and pixel limits. FBild holds the current image, and
 * FGeaendert is set by an import and cleared by Clear and SaveTologofile.
 */
#include "Tlogoanzeige.h"

#include "host/Exception.h"
#include "host/TQLNInfo.h"
#include "host/records/Tlogofile.h"

#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QMenu>

namespace {
// One chooser shared by every instance. While it is empty, the standard open dialog is used.
Tlogoanzeige::Dateiwahl& InstallierteDateiwahl() {
    static Tlogoanzeige::Dateiwahl w;
    return w;
}

// Opens the file, sets all four key parts and looks the record up by its exact key. The file stays
// open with the record in its buffer, so SaveTologofile can update that same record.
bool LeseLogo(Tlogofile& f, const QString& k1, const QString& k2, const QString& name, int filRech) {
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Kennung1.SetKeyWert(k1);
    f.Kennung2.SetKeyWert(k2);
    f.LogoName.SetKeyWert(name);
    f.FilRech.SetKeyWert(filRech);
    return f.Get_eq();
}
}  // namespace

Tlogoanzeige::Tlogoanzeige(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    setMinimumSize(120, 80);
    imgBild = new QLabel(this);
    imgBild->setObjectName(QStringLiteral("imgBild"));
    imgBild->setScaledContents(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("Logo aus Datei laden …"), this, &Tlogoanzeige::lamitFileImportClick);
        menu.exec(mapToGlobal(pos));
    });
}

void Tlogoanzeige::SetDateiwahl(Dateiwahl wahl) { InstallierteDateiwahl() = std::move(wahl); }

// A null image clears the label instead of converting.
void Tlogoanzeige::BildSetzen(const QImage& bild) {
    FBild = bild;
    imgBild->setPixmap(bild.isNull() ? QPixmap() : QPixmap::fromImage(bild));
}

void Tlogoanzeige::Clear() {
    BildSetzen({});
    FGeaendert = false;
}

// The allocation limit stops the reader from using more than CMaxDekodierMB megabytes while
// decoding. The size is checked twice: first from the header, then on the decoded image for
// formats whose header gives no valid size.
QImage Tlogoanzeige::Dekodiere(const QByteArray& daten, QString& fehler) {
    QBuffer puffer;
    puffer.setData(daten);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer);
    leser.setAllocationLimit(CMaxDekodierMB);
    if (!leser.canRead()) {
        fehler = QStringLiteral("Die Datei enthält kein Bild in einem bekannten Format.");
        return {};
    }
    const QSize groesse = leser.size();  // from the header, before decoding
    if (groesse.isValid() && (groesse.width() > CMaxPixel || groesse.height() > CMaxPixel)) {
        fehler = QStringLiteral("Das Bild ist mit %1 × %2 Pixeln zu groß (höchstens %3 Pixel je Seite).")
                     .arg(groesse.width())
                     .arg(groesse.height())
                     .arg(CMaxPixel);
        return {};
    }
    QImage bild = leser.read();
    if (bild.isNull()) {
        fehler = QStringLiteral("Das Bild kann nicht gelesen werden: %1").arg(leser.errorString());
        return {};
    }
    if (bild.width() > CMaxPixel || bild.height() > CMaxPixel) {
        fehler = QStringLiteral("Das Bild ist zu groß (höchstens %1 Pixel je Seite).").arg(CMaxPixel);
        return {};
    }
    return bild;
}

// An over-large file is refused by its size before anything is read. The reported MB use integer
// division, so a 3.5 MB file, 3670016 bytes, shows as 3. On success the image replaces the shown
// one and counts as a change, but nothing is saved yet.
bool Tlogoanzeige::ImportiereDatei(const QString& pfad) {
    QFile datei(pfad);
    QString fehler;
    QImage bild;
    if (!datei.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("Die Datei kann nicht geöffnet werden: %1").arg(datei.errorString());
    } else if (datei.size() > CMaxDateiBytes) {
        fehler = QStringLiteral("Die Datei ist mit %1 MB zu groß für ein Logo (höchstens %2 MB).")
                     .arg(datei.size() / (1024 * 1024))
                     .arg(CMaxDateiBytes / (1024 * 1024));
    } else {
        bild = Dekodiere(datei.read(CMaxDateiBytes + 1), fehler);
    }
    if (bild.isNull()) {
        TQLNInfo::ShowMeldung(0, {QStringLiteral("Das Logo wurde nicht übernommen.\n%1\n(%2)").arg(fehler, pfad)},
                              QStringLiteral("STANDARD"), 994);
        return false;
    }
    BildSetzen(bild);
    FGeaendert = true;
    return true;
}

// The signal is emitted only when a file was chosen and its import succeeded.
void Tlogoanzeige::lamitFileImportClick() {
    try {
        const QString pfad =
            InstallierteDateiwahl()
                ? InstallierteDateiwahl()(this)
                : QFileDialog::getOpenFileName(this, QStringLiteral("Logo laden"), {},
                                               QStringLiteral("Bilder (*.png *.bmp *.jpg *.jpeg *.gif);;Alle Dateien (*)"));
        if (!pfad.isEmpty() && ImportiereDatei(pfad)) emit PopupAktion();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("Tlogoanzeige.lamitFileImportClick"), e, true);
    }
}

// The widget is cleared first, so a missing record leaves it empty and returns false. A stored
// image that does not decode throws, and the widget stays empty.
bool Tlogoanzeige::LoadFromlogofile() {
    Clear();
    Tlogofile f;
    if (!LeseLogo(f, FKennung1, FKennung2, FLogoName, FFilRech)) return false;
    QString fehler;
    const QImage bild = Dekodiere(f.Bild.GetWert(), fehler);
    if (bild.isNull())
        throw Exception(QStringLiteral("Das gespeicherte Logo %1/%2/%3 ist fehlerhaft: %4")
                            .arg(FKennung1, FKennung2, FLogoName, fehler));
    BildSetzen(bild);
    return true;
}

// The image is encoded before any record is touched, so a failure to encode throws without
// writing. The key fields are set only for a new record, while RNr, LfdNr and the image are
// written either way. The existing record is updated, and a new one is inserted when none was
// found.
void Tlogoanzeige::SaveTologofile() {
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    if (!FBild.save(&puffer, "PNG")) throw Exception(QStringLiteral("Das Logo kann nicht gespeichert werden."));
    Tlogofile f;
    const bool da = LeseLogo(f, FKennung1, FKennung2, FLogoName, FFilRech);
    if (!da) {
        f.ClearBuffer();
        f.Kennung1.SetWert(FKennung1);
        f.Kennung2.SetWert(FKennung2);
        f.LogoName.SetWert(FLogoName);
        f.FilRech.SetWert(FFilRech);
    }
    f.RNr.SetWert(FRNr);
    f.LfdNr.SetWert(double(FLfdNr));
    f.Bild.SetWert(png);
    f.Write(da ? wrdonUpdate : wrdonInsert);
    FGeaendert = false;
}
