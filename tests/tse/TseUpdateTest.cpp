/*
 * Tests the driver update pieces: reading one section of a version file into TTSE_VersionsInfo,
 * comparing versions by number, downloading through a local HTTP test server, and unpacking a zip
 * into a target folder. Every file the tests write lives under TestUmgebung::Verzeichnis(),
 * reached through Pfad. Each failing download or unpack case checks three things: the call returns
 * false, the error text contains the expected words, and what it leaves behind is either unchanged
 * or absent.
 */
#include "TseTestHilfe.h"
#include "testkit/TestUmgebung.h"
#include "tse/TTSE_Update.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
QString Pfad(const QString& name) { return QDir(TestUmgebung::Verzeichnis()).filePath(name); }

// ASSERT_TRUE returns only from this helper, so a failed open lets the calling test go on with an
// unwritten file.
void Schreibe(const QString& datei, const QByteArray& daten) {
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(daten);
}
}  // namespace

// The text mixes CRLF line ends, a leading comment line, padded and differently cased section and
// key names, a quoted value, a repeated key, a repeated section and a line without '='. The
// expectations below show which of these the reader accepts and which it ignores.
TEST(TseVersionsDatei, SectionAndKeysFollowTheProfileRules) {
    const QByteArray text =
        "\xEF\xBB\xBF; Treiber\r\n[Epson_Windows32bit]\r\nVersion=1.0.0.0\r\n"
        "[ epson_windows64BIT ]\r\n  version = 3.0.1.5 \r\nVerzeichnis=tse\\win64\r\n"
        "Dateiname=\"TSETreiber_3015.zip\"\r\nVersion=9.9.9.9\r\nkaputte Zeile\r\n"
        "[Epson_Windows64bit]\r\nBytesFileSize=1\r\n";
    const TTSE_VersionsInfo i = TTSE_VersionsInfo::Lies(text, QStringLiteral("Epson_Windows64bit"));
    EXPECT_EQ(i.Version, "3.0.1.5");  // the first key counts
    EXPECT_EQ(i.Verzeichnis, "tse\\win64");  // a backslash is no escape
    EXPECT_EQ(i.Dateiname, "TSETreiber_3015.zip");
    EXPECT_EQ(i.BytesFileSize, 0);  // the repeated section is not read; the size defaults to 0
    EXPECT_TRUE(i.Vollstaendig());
    // A section that is not in the text gives an info that does not count as complete.
    EXPECT_FALSE(TTSE_VersionsInfo::Lies(text, QStringLiteral("Epson_WindowsXP")).Vollstaendig());
}

TEST(TseVersionsDatei, IncompleteOrHostileEntriesMakeTheFileIncomplete) {
    // Puts the given key lines under section S and reports only whether the result counts as
    // complete.
    const auto mit = [](const QByteArray& zeilen) {
        return TTSE_VersionsInfo::Lies("[S]\n" + zeilen, QStringLiteral("S")).Vollstaendig();
    };
    // The extension counts even in capitals, and a numeric BytesFileSize is accepted.
    EXPECT_TRUE(mit("Version=1\nVerzeichnis=a\nDateiname=a.ZIP\nBytesFileSize=12\n"));
    // Each of the next three cases spoils one field: Version is missing, Verzeichnis is missing,
    // or BytesFileSize is not a number.
    EXPECT_FALSE(mit("Verzeichnis=a\nDateiname=a.zip\n"));
    EXPECT_FALSE(mit("Version=1\nDateiname=a.zip\n"));
    EXPECT_FALSE(mit("Version=1\nVerzeichnis=a\nDateiname=a.zip\nBytesFileSize=viel\n"));
    // Each name is more than a plain zip file name: a parent step, an absolute or drive path, a
    // folder part with a backslash, a different or added extension, nothing before .zip, or a
    // space.
    for (const char* name : {"../a.zip", "/tmp/a.zip", "a.exe", "a.zip.exe", "c:a.zip", "ordner\\a.zip", ".zip", "a b.zip"})
        EXPECT_FALSE(mit(QByteArray("Version=1\nVerzeichnis=a\nDateiname=") + name + "\n")) << name;
}

TEST(TseVersion, NumbersAreComparedNotTexts) {
    // 1.10 is above 1.9 because 10 > 9 as numbers, although '1' sorts before '9' as text; missing
    // parts count as 0, so 2.1 equals 2.1.0.0.
    EXPECT_GT(TTSE_VersionVergleich("1.10.0.0", "1.9.0.0"), 0);
    EXPECT_EQ(TTSE_VersionVergleich("2.1", "2.1.0.0"), 0);
    EXPECT_LT(TTSE_VersionVergleich("3.0.0.9", "3.0.1.0"), 0);
    EXPECT_EQ(TTSE_VersionVergleich("1.2.3.4.9", "1.2.3.4"), 0);  // a fifth part does not count
}

TEST(TseDownload, LoadsTheFileAndRefusesErrorsTimeOutsAndWrongSizes) {
    TseHttpServer server;
    // /ok.zip sends ten bytes. The extra fields of the other two entries make /kurz.zip end short
    // and /still.zip stay silent, as their expected errors below show.
    server.Pfade["/ok.zip"] = {200, "0123456789"};
    server.Pfade["/kurz.zip"] = {200, "01234", 10};
    server.Pfade["/still.zip"] = {200, {}, -1, true};
    const QString ziel = Pfad(QStringLiteral("ziel.zip"));
    QString fehler;
    // The arguments after the target are a timeout of 2000, an expected size of 10 and a maximum
    // of 100. On failure the error text is printed.
    ASSERT_TRUE(TTSE_Download::Hole(QUrl(server.Url() + "/ok.zip"), ziel, 2000, 10, 100, fehler)) << fehler.toStdString();
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "0123456789");
    f.close();

    struct Fall {
        const char* Pfad;
        qint64 Erwartet;
        qint64 Max;
        const char* Fehler;
    };
    // An expected size of 0 leaves only the maximum to check: the last case passes ten bytes with
    // no expected size and is still refused against a maximum of 5. The timeout drops to 300 so
    // the silent path fails quickly.
    for (const Fall& fall : {Fall{"/fehlt.zip", 0, 100, "Status 404"}, Fall{"/kurz.zip", 0, 100, "unvollständig"},
                             Fall{"/still.zip", 0, 100, "Zeitüberschreitung"}, Fall{"/ok.zip", 11, 100, "10 Bytes statt 11"},
                             Fall{"/ok.zip", 9, 100, "größer als erwartet"}, Fall{"/ok.zip", 0, 5, "größer als erwartet"}}) {
        fehler.clear();
        EXPECT_FALSE(TTSE_Download::Hole(QUrl(server.Url() + fall.Pfad), ziel, 300, fall.Erwartet, fall.Max, fehler)) << fall.Pfad;
        // Only a part of the message is matched, so the cases stay valid if the wording around it
        // changes.
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(fall.Fehler))) << fall.Pfad << ": " << fehler.toStdString();
        // a failed download leaves the earlier file as it was
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "0123456789");
        f.close();
    }
}

TEST(TseEntpacker, ExtractsPlainFilesIntoAFreshFolder) {
    const QString zip = Pfad(QStringLiteral("paket.zip"));
    // The archive holds a file at the top, an explicit folder entry, and a file inside that
    // folder.
    Schreibe(zip, TseZip::Baue({{QStringLiteral("setup.exe"), "MZ"}, {QStringLiteral("doku/"), {}, TseZip::Eintrag::Ordner},
                                {QStringLiteral("doku/liesmich.txt"), "Hallo"}}));
    const QString ordner = Pfad(QStringLiteral("paket"));
    QDir().mkpath(ordner);
    // This file from before must be gone after unpacking, so the target is replaced rather than
    // merged.
    Schreibe(ordner + "/alt.txt", "von vorher");
    QString fehler;
    ASSERT_TRUE(TTSE_Entpacker::Entpacke(zip, ordner, fehler)) << fehler.toStdString();
    EXPECT_FALSE(QFileInfo::exists(ordner + "/alt.txt"));
    QFile f(ordner + "/doku/liesmich.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "Hallo");
    EXPECT_TRUE(QFileInfo(ordner + "/setup.exe").isFile());
}

TEST(TseEntpacker, HostileArchivesAreRefusedAndLeaveNothingBehind) {
    using E = TseZip::Eintrag;
    // The target is two levels deep and does not exist yet; a refused archive must not create it.
    const QString ordner = Pfad(QStringLiteral("tief/paket"));
    struct Fall {
        const char* Name;
        QList<E> Eintraege;
    };
    // Each case escapes the target in one way: a parent step after a harmless entry, a parent step
    // hidden inside a path, an absolute path, a drive path, a backslash parent step, or a symbolic
    // link to a path outside.
    const QList<Fall> faelle{
        {"dotdot", {{QStringLiteral("gut.txt"), "x"}, {QStringLiteral("../boese.txt"), "x"}}},
        {"dotdot-innen", {{QStringLiteral("a/../../boese.txt"), "x"}}},
        {"absolut", {{QStringLiteral("/tmp/tse-boese.txt"), "x"}}},
        {"laufwerk", {{QStringLiteral("C:/boese.txt"), "x"}}},
        {"backslash", {{QStringLiteral("..\\boese.txt"), "x"}}},
        {"symlink", {{QStringLiteral("link"), {}, E::Symlink, QStringLiteral("/etc/passwd")}}},
    };
    // The same zip path is rewritten for each case. Besides the false result and a non-empty
    // error, nothing may appear at the target, one level above it, or at the absolute path.
    for (const Fall& fall : faelle) {
        const QString zip = Pfad(QStringLiteral("boese.zip"));
        Schreibe(zip, TseZip::Baue(fall.Eintraege));
        QString fehler;
        EXPECT_FALSE(TTSE_Entpacker::Entpacke(zip, ordner, fehler)) << fall.Name;
        EXPECT_FALSE(fehler.isEmpty()) << fall.Name;
        EXPECT_FALSE(QFileInfo::exists(ordner)) << fall.Name;
        EXPECT_FALSE(QFileInfo::exists(Pfad(QStringLiteral("tief/boese.txt")))) << fall.Name;
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/tse-boese.txt"))) << fall.Name;
    }
    // more than allowed when unpacked
    const QString zip = Pfad(QStringLiteral("gross.zip"));
    // 4096 bytes unpacked against a limit of 1000, passed as the fourth argument.
    Schreibe(zip, TseZip::Baue({{QStringLiteral("gross.bin"), QByteArray(4096, 'a')}}));
    QString fehler;
    EXPECT_FALSE(TTSE_Entpacker::Entpacke(zip, ordner, fehler, 1000));
    EXPECT_TRUE(fehler.contains(QStringLiteral("größer als erlaubt")));
    // no archive at all
    Schreibe(zip, "kein zip");
    EXPECT_FALSE(TTSE_Entpacker::Entpacke(zip, ordner, fehler));
    EXPECT_FALSE(QFileInfo::exists(ordner));
}
