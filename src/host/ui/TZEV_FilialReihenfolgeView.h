#pragma once
// Ordered branch selection: the branches to choose from on the left, the
// chosen ones on the right in the order that counts (the order stock is
// searched in, the order conditions are tried in). Buttons move branches
// across and up or down; a double click moves one across. Branches given to
// SelFilList_Set that the list does not know are kept at their place, shown
// by number, so that confirming never drops them unseen.

#include <QList>
#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class TZEV_FilialListe;

class TZEV_FilialReihenfolgeView : public QWidget {
    Q_OBJECT
public:
    explicit TZEV_FilialReihenfolgeView(QWidget* parent = nullptr);

    // Offers the branches of the list (of one client when nurMandant > 0); clears the choice.
    void Laden(const TZEV_FilialListe& liste, int nurMandant = 0);
    // Chooses exactly these branches in this order (repeats dropped).
    void SelFilList_Set(const QList<int>& filialen);
    // The chosen branches in their order.
    QList<int> SelectedFils_Get() const;

    // Moves the branch across (false when it is not on that side).
    bool Waehle(int filiale);
    bool Entferne(int filiale);
    // Moves the chosen branch one place up (-1) or down (+1); false at the end.
    bool Verschiebe(int filiale, int richtung);

    QListWidget* Verfuegbar() const { return FVerfuegbar; }
    QListWidget* Gewaehlt() const { return FGewaehlt; }
    QPushButton* btnHinzu() const { return FHinzu; }
    QPushButton* btnWeg() const { return FWeg; }
    QPushButton* btnHoch() const { return FHoch; }
    QPushButton* btnRunter() const { return FRunter; }

Q_SIGNALS:
    void AuswahlGeaendert();

private:
    QListWidgetItem* Eintrag(int filiale);
    QListWidgetItem* Suche(QListWidget* liste, int filiale) const;
    void Knoepfe();
    QList<QPair<int, QString>> FFilialen;  // offered, by number
    QListWidget* FVerfuegbar;
    QListWidget* FGewaehlt;
    QPushButton* FHinzu;
    QPushButton* FWeg;
    QPushButton* FHoch;
    QPushButton* FRunter;
};
