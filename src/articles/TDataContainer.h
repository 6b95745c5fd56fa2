#pragma once
// What the size-run windows share: the list of size runs with their
// descriptions, the size run and assignment last read, the copies the
// assignment page works on, the in-use tests and the search dialog.
// Owned by the window; the alternative-size-run window reads size runs through it.

#include "host/managers/TZEV_GGTab.h"
#include "host/records/TAAFile.h"

#include <QColor>
#include <QStringList>

class QWidget;

class TDataContainer {
public:
    TDataContainer();
    ~TDataContainer();
    TDataContainer(const TDataContainer&) = delete;
    TDataContainer& operator=(const TDataContainer&) = delete;

    // Rebuilds the name table: one line "name=description" per size run.
    void ReadGGTab();
    // The names, or "name - description", in table order; reads the table when
    // forced or still empty.
    void GetGGNameTab(QStringList& liste, bool neuLesen, bool mitBeschreibung);
    const QStringList& GGNameTab() const { return FGGNameTab; }
    // Reads the size run into AktGGSort, AktGGText and AktAktiv.
    bool GGGet(const QString& name);
    // Reads the assignment of zuordName onto mainName into AktGGZSort.
    bool GGZGet(const QString& mainName, const QString& zuordName);
    // Whether an article uses the size run.
    bool GGinUse(const QString& name);
    // Whether an open size-run change names the size run; a failing read counts as yes.
    bool GGAendOffen(const QString& name);
    // Runs the size-run search dialog preset with name; true and the chosen name on OK.
    bool SearchGGDlg(QString& name, QWidget* parent);
    void ClearGGZSave() { GGZSave.Init(); }
    static QColor GetNormalColor();
    static QColor GetHighLightColor();

    TZEV_Intv100_Sortiment_ZEV_GG GGZuordSave;
    TZEV_Intv100_Sortiment_ZEV_GG GGMainSave;
    TZEV_Intv100_Sortiment_GGZ GGZSave;
    TZEV_Intv100_Sortiment_ZEV_GG AktGGSort;
    QString AktGGText;
    bool AktAktiv = false;
    TZEV_Intv100_Sortiment_GGZ AktGGZSort;

private:
    QStringList FGGNameTab;
    TAAFile FAAFile;
};
