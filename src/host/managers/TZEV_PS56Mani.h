#pragma once
// Read access to the collective articles (Tps56file) for the windows that list
// goods groups carrying them. Creating collective articles is the collective-
// article window's business; this only reads.

#include <QStringList>

class TZEV_PS56Mani {
public:
    // Goods groups of the system that have at least one collective article, in number order.
    static QStringList Warengruppen_MitZugeordnetenPS56Artikeln(const QString& wgs);
    static bool HatPS56Artikel(const QString& wgs, const QString& wgn);
};
