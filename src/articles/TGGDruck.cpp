/*
 * Lays out the size-run printout page by page with QPainter. Drucken prepares a landscape printer
 * and offers a dated PDF name in the home directory. Drucke then reads the size runs between the
 * Von and Bis parameters and prints a heading. For each run it prints a bold title line and blocks
 * of ten slots with four rows each. The lambdas share the running y position and the page count:
 * platz starts a new page, with footer and heading, whenever the next piece would reach into the
 * footer band.
 */
#include "TGGDruck.h"

#include "host/managers/TZEV_GGTab.h"
#include "host/ui/TQLNDruckerWahl.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>

namespace {
const char* const CZeilen[] = {"Index", "Langgröße", "Kurzgröße", "Kassengröße"};
}  // namespace

void TGGDruck::Clear() {
    FParameter.clear();
    FTitel = QStringLiteral("Größengänge");
}

QString TGGDruck::ExportDateiName(const QDate& datum) {
    // Zero padding gives a fixed-width date: the year in four digits, month and day in two, so day
    // 5 becomes 05.
    return QStringLiteral("Größengänge-%1%2%3.pdf")
        .arg(datum.year(), 4, 10, QLatin1Char('0'))
        .arg(datum.month(), 2, 10, QLatin1Char('0'))
        .arg(datum.day(), 2, 10, QLatin1Char('0'));
}

bool TGGDruck::Drucken(QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(FTitel);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setOutputFileName(QDir::home().filePath(ExportDateiName(QDate::currentDate())));
    if (!TQLNDruckerWahl::Waehle(printer, parent, FTitel)) return false;
    Drucke(printer);
    return true;
}

int TGGDruck::Drucke(QPrinter& printer) const {
    const auto laeufe = GGTab_Glob().ZEVGG_Bereich_Get(Parameter(CParamVon), Parameter(CParamBis));
    QPainter p(&printer);
    const QRectF seite = printer.pageLayout().paintRectPixels(printer.resolution());
    const double mm = printer.resolution() / 25.4;
    QFont text(QStringLiteral("Sans Serif"), 9);
    QFont fett = text;
    fett.setBold(true);
    QFont titel = text;
    titel.setPointSize(14);
    titel.setBold(true);
    p.setFont(text);
    const double zeile = p.fontMetrics().height() * 1.3;
    const double links = 0, breite = seite.width();
    // The header column is 28 mm wide, and the rest of the width is split into ten equal columns,
    // one per slot of a block.
    const double kopfBreite = 28 * mm, spalte = (breite - kopfBreite) / 10;
    int seiten = 1;
    double y = 0;

    const auto fuss = [&] {
        p.setFont(text);
        p.drawText(QRectF(links, seite.height() - zeile, breite, zeile), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Seite %1").arg(seiten));
    };
    const auto kopf = [&] {
        p.setFont(titel);
        p.drawText(QRectF(links, 0, breite, zeile * 1.6), Qt::AlignLeft | Qt::AlignVCenter, FTitel);
        p.setFont(text);
        p.drawText(QRectF(links, 0, breite, zeile * 1.6), Qt::AlignRight | Qt::AlignVCenter,
                   QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        y = zeile * 1.8;
        p.drawText(QRectF(links, y, breite, zeile), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1    Größengänge von %2 bis %3")
                       .arg(Parameter(CParamMandant), Parameter(CParamVon), Parameter(CParamBis)));
        y += zeile * 1.5;
    };
    const auto platz = [&](double hoehe) {
        // A piece fits when it ends above the band kept free for the footer, one and a half lines
        // above the bottom.
        if (y + hoehe <= seite.height() - zeile * 1.5) return;
        fuss();
        printer.newPage();
        ++seiten;
        kopf();
    };

    kopf();
    if (laeufe.isEmpty())
        p.drawText(QRectF(links, y, breite, zeile), Qt::AlignLeft, QStringLiteral("Keine Größengänge in diesem Bereich."));
    for (const auto& [name, bez] : laeufe) {
        QString b;
        bool aktiv = false;
        TZEV_Intv100_Sortiment_ZEV_GG gg;
        // A run that cannot be read is skipped without a line.
        if (!GGTab_Glob().GetZEV_GG(name, b, aktiv, gg)) continue;
        // Max is the last used slot index: Max 23 gives three blocks (slots 1-10, 11-20, 21-24),
        // and Max below 0 gives none, so only the title line is printed.
        const int bloecke = gg.Max < 0 ? 0 : gg.Max / 10 + 1;
        // Reserves room for the title plus the first block, so a title is never left alone at the
        // foot of a page.
        platz(zeile * (1.4 + qMin(bloecke, 1) * 4.3));
        p.setFont(fett);
        p.drawText(QRectF(links, y, breite, zeile), Qt::AlignLeft | Qt::AlignVCenter,
                   name + QStringLiteral(" - ") + bez + (aktiv ? QString() : QStringLiteral("   (nicht aktiv)")));
        y += zeile * 1.2;
        p.setFont(text);
        for (int block = 0; block < bloecke; ++block) {
            platz(zeile * 4.3);
            for (int k = 0; k < 4; ++k) {
                const QRectF kopfZelle(links, y, kopfBreite, zeile);
                p.fillRect(kopfZelle, QColor(0xE8, 0xE8, 0xE0));
                p.drawText(kopfZelle.adjusted(1 * mm, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(CZeilen[k]));
                for (int c = 0; c < 10; ++c) {
                    const int i = block * 10 + c;
                    // The last block ends after slot Max, and its remaining columns stay undrawn.
                    if (i > gg.Max) break;
                    const TZEV_GG_Slot& s = gg.Slots[size_t(i)];
                    const QString wert = k == 0   ? QString::number(i + 1)
                                         : k == 1 ? s.LangBez
                                         : k == 2 ? s.KurzBez
                                                  : (s.KassenGr ? QString::number(s.KassenGr) : QString());
                    const QRectF zelle(links + kopfBreite + c * spalte, y, spalte, zeile);
                    if (k == 0) p.fillRect(zelle, QColor(0xE8, 0xE8, 0xE0));
                    p.drawRect(zelle);
                    p.drawText(zelle.adjusted(0, 0, -1 * mm, 0), Qt::AlignRight | Qt::AlignVCenter, wert);
                }
                p.drawRect(kopfZelle);
                y += zeile;
            }
            y += zeile * 0.3;
        }
        y += zeile * 0.6;
    }
    fuss();
    return seiten;
}
