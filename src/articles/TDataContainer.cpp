/*
 * Holds the size-run data that the size-run windows share. The constructor opens the article file
 * and resets every saved and current record; the destructor closes the file and registers a
 * failing close instead of letting it escape. The name table is cached as "name=description" lines
 * read from the global size-run table, and GetGGNameTab splits each line again for lists and for
 * the search dialog. GGGet and GGZGet read from the table of active size runs into the Akt*
 * fields, so callers read those fields only after a true result.
 */
#include "TDataContainer.h"

#include "TGGSearchDlg.h"
#include "host/TQLNInfo.h"
#include "host/ui/TQLNForm.h"

TDataContainer::TDataContainer() {
    FAAFile.Open(254, -1);
    GGZuordSave.Init();
    GGMainSave.Init();
    AktGGSort.Init();
    GGZSave.Init();
    AktGGZSort.Init();
}

TDataContainer::~TDataContainer() {
    try {
        FAAFile.Close();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TDataContainer.Destroy"), e, false);
    }
    TQLNInfo::FehlerTerminate(QStringLiteral("TDataContainer.Destroy"));
}

void TDataContainer::ReadGGTab() {
    FGGNameTab.clear();
    for (const auto& [name, text] : GGTab_Glob().ZEVGG_Texte_Get()) FGGNameTab << name + QLatin1Char('=') + text;
}

void TDataContainer::GetGGNameTab(QStringList& liste, bool neuLesen, bool mitBeschreibung) {
    liste.clear();
    if (neuLesen || FGGNameTab.isEmpty()) ReadGGTab();
    for (const QString& zeile : std::as_const(FGGNameTab)) {
        // Only the first '=' separates name and description, so an '=' inside a description stays
        // part of it.
        const qsizetype p = zeile.indexOf(QLatin1Char('='));
        liste << (mitBeschreibung ? zeile.left(p) + QStringLiteral(" - ") + zeile.mid(p + 1) : zeile.left(p));
    }
}

bool TDataContainer::GGGet(const QString& name) {
    return GGTab_Glob_NurAktive().GetZEV_GG(name, AktGGText, AktAktiv, AktGGSort);
}

bool TDataContainer::GGZGet(const QString& mainName, const QString& zuordName) {
    return GGTab_Glob_NurAktive().Get_GGZ(zuordName, mainName, AktGGZSort);
}

bool TDataContainer::GGinUse(const QString& name) { return TZEV_GGTab::GGInArtikeln(FAAFile, name); }

bool TDataContainer::GGAendOffen(const QString& name) {
    try {
        return TZEV_GGTab::GGAenderungOffen(name);
    } catch (const std::exception& e) {
        // Better kept than deleted while the changes cannot be read.
        TQLNInfo::RegisterException(QStringLiteral("TDataContainer.GGAendOffen"), e, false);
        return true;
    }
}

bool TDataContainer::SearchGGDlg(QString& name, QWidget* parent) {
    QStringList zeilen;
    GetGGNameTab(zeilen, false, true);
    TGGSearchDlg dlg(zeilen, name, parent);
    if (dlg.ShowModal() != QDialog::Accepted || dlg.Gewaehlt().isEmpty()) return false;
    name = dlg.Gewaehlt();
    return true;
}

QColor TDataContainer::GetNormalColor() { return TQLNForm::GetQLNColor(2); }
QColor TDataContainer::GetHighLightColor() { return TQLNForm::GetQLNColor(8); }
