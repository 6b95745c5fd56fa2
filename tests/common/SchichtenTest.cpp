// The floors of the source tree: common/ stands on nothing of ours, host/ only
// on common/. A folder that reached upwards would tie the lower floor to a
// subsystem and break every program that links the lower floor alone.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {
const QString CQuellen = QStringLiteral(TRIVELTA_QUELLEN);

// Where the compiler finds a quoted include: next to the file, else below src/.
QString Aufgeloest(const QFileInfo& datei, const QString& pfad) {
    const QString daneben = datei.absolutePath() + QLatin1Char('/') + pfad;
    return QDir::cleanPath(QFileInfo::exists(daneben) ? daneben : CQuellen + QLatin1Char('/') + pfad);
}

// Every quoted include of a file under src/<ordner> that lies outside the allowed
// folders of src/, as "file: include".
QStringList FremdeIncludes(const QString& ordner, const QStringList& erlaubt) {
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"),
                                            QRegularExpression::MultilineOption);
    QStringList fremd;
    QDirIterator it(CQuellen + QLatin1Char('/') + ordner, {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                    QDir::Files, QDirIterator::Subdirectories);
    int dateien = 0;
    while (it.hasNext()) {
        const QFileInfo datei(it.next());
        QFile f(datei.filePath());
        if (!f.open(QIODevice::ReadOnly)) {
            fremd << datei.filePath() + QStringLiteral(": nicht lesbar");
            continue;
        }
        ++dateien;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = include.globalMatch(text); m.hasNext();) {
            const QString pfad = m.next().captured(1);
            const QString ziel = Aufgeloest(datei, pfad).mid(CQuellen.size() + 1);
            if (!erlaubt.contains(ziel.section(QLatin1Char('/'), 0, 0)))
                fremd << QStringLiteral("%1: %2").arg(datei.filePath().mid(CQuellen.size() + 1), pfad);
        }
    }
    if (dateien == 0) fremd << ordner + QStringLiteral(": keine Quellen gefunden");
    return fremd;
}
}  // namespace

TEST(Schichten, CommonAndHostIncludeNothingAboveThem) {
    EXPECT_EQ(FremdeIncludes("common", {"common"}).join('\n').toStdString(), "");
    EXPECT_EQ(FremdeIncludes("host", {"host", "common"}).join('\n').toStdString(), "");
}
