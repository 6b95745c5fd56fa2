#pragma once
// The host's logo component: shows one logo of the logo file (Tlogofile) and
// imports a picture file through its popup menu. The caller names the logo
// (two ids, logo name, branch-or-computer), loads it, and stores it inside its
// own posting with the computer and running number of that posting.
//
// Pictures are decoded with limits (file size, pixel size, decoder memory):
// a broken or oversized file is refused with a message and changes nothing.

#include <QFrame>
#include <QImage>
#include <functional>

class QLabel;

class Tlogoanzeige : public QFrame {
    Q_OBJECT
public:
    static constexpr qint64 CMaxDateiBytes = 20 * 1024 * 1024;
    static constexpr int CMaxPixel = 4000;   // either side
    static constexpr int CMaxDekodierMB = 128;

    explicit Tlogoanzeige(QWidget* parent = nullptr);

    void SetKennung1(const QString& k) { FKennung1 = k; }
    void SetKennung2(const QString& k) { FKennung2 = k; }
    void SetLogoName(const QString& n) { FLogoName = n; }
    void SetFil_Rech(int f) { FFilRech = f; }
    void SetRNr(int rnr) { FRNr = rnr; }
    void SetLfdNr(qint64 lfdNr) { FLfdNr = lfdNr; }

    // No picture, not changed.
    void Clear();
    // The stored logo; false (and no picture) when none is stored. A stored
    // picture that does not decode throws Exception.
    bool LoadFromlogofile();
    // Writes the picture under the identification; call inside a posting.
    void SaveTologofile();

    const QImage& Picture() const { return FBild; }
    bool Changed() const { return FGeaendert; }
    // The preview: a child of the component that the window places and sizes.
    QLabel* imgBild;

    // Reads a picture file; false with a message (nothing changed) when it is
    // missing, too large or not a picture.
    bool ImportiereDatei(const QString& pfad);
    // The popup's import: asks for a file and imports it.
    void lamitFileImportClick();

    // Seam: asks the user for a picture file (empty: cancelled).
    using Dateiwahl = std::function<QString(QWidget* owner)>;
    static void SetDateiwahl(Dateiwahl wahl);  // empty restores the file dialog

    // Decodes picture data with the limits above; a null image and the reason when refused.
    static QImage Dekodiere(const QByteArray& daten, QString& fehler);

Q_SIGNALS:
    // After an action of the popup menu changed the picture.
    void PopupAktion();

private:
    void BildSetzen(const QImage& bild);
    QString FKennung1, FKennung2, FLogoName;
    int FFilRech = 0;
    int FRNr = 0;
    qint64 FLfdNr = 0;
    QImage FBild;
    bool FGeaendert = false;
};
