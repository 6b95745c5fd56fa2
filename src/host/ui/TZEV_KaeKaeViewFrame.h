#pragma once
// The branch tree: the clients with their branches below them, each with a
// check box. Checking a client checks all its branches; a client with some
// of its branches checked shows a partial check. Space toggles the focused
// entry. Without any branch a short note stands in place of the tree.
//
// The selection is given and taken as branch numbers or as the host's
// branch-list text (see TZEV_FilialListe). A stored text that cannot be read
// selects nothing and is reported to the user; branches that no longer exist
// are not selected, and the caller learns which they were.

#include <QList>
#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class TZEV_FilialListe;

class TZEV_KaeKaeViewFrame : public QWidget {
    Q_OBJECT
public:
    explicit TZEV_KaeKaeViewFrame(QWidget* parent = nullptr);

    // Shows the clients and branches of the list (nurMandant > 0: only that
    // client's); the selection is cleared.
    void Laden(const TZEV_FilialListe& liste, int nurMandant = 0);

    // The checked branches, ascending.
    QList<int> SelFils_Get() const;
    // Checks exactly the listed branches; gives back those the tree does not show.
    QList<int> SelFils_Set(const QList<int>& filialen);
    QString SelFilText_Get() const;
    // False when the text is malformed (reported; nothing is selected).
    bool SelFilText_Set(const QString& text);

    int AnzahlFilialen() const { return FAnzahl; }
    QTreeWidget* Baum() const { return FBaum; }
    QLabel* LeerHinweis() const { return FLeer; }
    // The tree entry of a branch or a client, nullptr when not shown.
    QTreeWidgetItem* FilialEintrag(int filiale) const;
    QTreeWidgetItem* MandantEintrag(int mandant) const;

Q_SIGNALS:
    void AuswahlGeaendert();

private:
    QTreeWidget* FBaum;
    QLabel* FLeer;
    int FAnzahl = 0;
    bool FLaedt = false;
};
