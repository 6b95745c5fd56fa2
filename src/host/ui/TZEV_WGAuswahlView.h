#pragma once
// Goods-group selection: the main groups with their goods groups of one
// goods-group system below them, each with a check box. Checking a main group
// checks all its goods groups; a main group with some of them checked shows a
// partial check. Goods groups without a known main group stand under
// "Ohne Hauptgruppe". Keys given to SelWG_Set that the system does not hold
// are listed, checked, under "Nicht mehr vorhandene Warengruppen", so that
// confirming the selection never drops them unseen.

#include <QStringList>
#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

class TZEV_WGAuswahlView : public QWidget {
    Q_OBJECT
public:
    explicit TZEV_WGAuswahlView(QWidget* parent = nullptr);

    // Shows the main groups and the goods groups of the system; clears the selection.
    void Laden(const QString& wgs);
    QString WGS() const { return FWgs; }

    // Checks exactly the listed goods groups; gives back those the system does not hold.
    QStringList SelWG_Set(const QStringList& wgs);
    // The checked goods groups: those of the system in number order, then the unknown ones.
    QStringList SelWG_Get() const;

    QTreeWidget* Baum() const { return FBaum; }
    // The entry of a goods group (also of an unknown one), nullptr when not shown.
    QTreeWidgetItem* WGEintrag(const QString& wgn) const;
    QTreeWidgetItem* HGEintrag(const QString& hg) const;

Q_SIGNALS:
    void AuswahlGeaendert();

private:
    QTreeWidgetItem* Knoten(const QString& text, const QString& hg);
    void UnbekannteEntfernen();
    QTreeWidget* FBaum;
    QLabel* FLeer;
    QString FWgs;
    QTreeWidgetItem* FUnbekannt = nullptr;
};
