#pragma once
// The user window: tab "Benutzer" (one row per user: login, name, active,
// password, one tick per role), tab "Rollen" (roles, and the rights of the
// chosen role grouped by configurator). Works on a copy of the stock;
// "Buchen" stores it whole (TQLNBenutzerBestand::Buche).

#include "TBenutzerRechteKatalog.h"
#include "host/TQLNBenutzer.h"
#include "host/ui/TQLNForm.h"

#include <functional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmBenutzer : public TQLNForm {
public:
    explicit TfrmBenutzer(QWidget* parent = nullptr);

    const TQLNBenutzerBestand& Bestand() const { return FBestand; }
    // Handlers, also for tests.
    void NeuerBenutzer(const QString& login);
    bool BenutzerLoeschen(int zeile);  // false (with a message) for the last administrator
    void NeueRolle(const QString& rolle, const QString& bezeichnung);
    bool RolleLoeschen(const QString& rolle);
    void PasswortSetzen(int zeile, const QString& passwort);  // empty: no password
    bool Buchen();

    QTableWidget* tblBenutzer = nullptr;
    QListWidget* lstRollen = nullptr;
    QLineEdit* edtRolleBezeichnung = nullptr;
    QCheckBox* chkRolleAdmin = nullptr;
    QTreeWidget* treRechte = nullptr;

private:
    void FuelleBenutzer();
    void UebernimmBenutzer();  // table -> stock
    void ZeigeRolle();
    void UebernimmRolle();     // role editor -> stock
    TQLNRolleSatz* AktuelleRolle();
    // Every right item of the tree with its number and code.
    void JedesRecht(const std::function<void(QTreeWidgetItem&, int, const QString&)>& fn);

    TQLNBenutzerBestand FBestand;
    QList<TRechtGruppe> FGruppen;
    QString FRolle;  // role shown in the editor
    bool FFuelle = false;
};
