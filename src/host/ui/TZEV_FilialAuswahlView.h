#pragma once
// Branch selection: the branch tree, optionally with the choice "Systemweit"
// above it. While "Systemweit" is checked the tree is disabled and the
// selection counts as empty; the branches checked before come back when it
// is cleared. With the choice offered, an empty list means system-wide.

#include <QList>
#include <QWidget>

class QCheckBox;
class TZEV_FilialListe;
class TZEV_KaeKaeViewFrame;

class TZEV_FilialAuswahlView : public QWidget {
    Q_OBJECT
public:
    explicit TZEV_FilialAuswahlView(QWidget* parent = nullptr);

    void Laden(const TZEV_FilialListe& liste, int nurMandant = 0);
    void SystemweitAnbieten(bool an);
    bool SystemweitAngeboten() const { return FSystemweitAngeboten; }
    bool Systemweit() const;
    void Systemweit_Set(bool an);

    // Preselects the branches (an empty list chooses system-wide when that is
    // offered); gives back the branches the tree does not show.
    QList<int> SelFilList_Set(const QList<int>& filialen);
    // The chosen branches, ascending; empty when system-wide.
    QList<int> SelectedFils_Get() const;

    TZEV_KaeKaeViewFrame* Baum() const { return FBaum; }
    QCheckBox* SystemweitBox() const { return FSystemweit; }

Q_SIGNALS:
    void AuswahlGeaendert();

private:
    QCheckBox* FSystemweit;
    TZEV_KaeKaeViewFrame* FBaum;
    bool FSystemweitAngeboten = false;
};
