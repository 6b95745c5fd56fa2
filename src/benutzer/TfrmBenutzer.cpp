/*
 * Edits users, roles and role rights on a working copy, FBestand, which is written back only by
 * Buchen. The user tab shows one row per user and one tick column per role. The role tab shows a
 * role list, its fields and a rights tree built once from the catalogue groups. Table and tree
 * edits are pulled into FBestand by UebernimmBenutzer and UebernimmRolle before any step that
 * rebuilds the table or changes the current role. FRolle names the role whose data the tree
 * currently shows.
 */
#include "TfrmBenutzer.h"

#include "host/TQLNInfo.h"
#include "host/ui/TQLNFensterTeile.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The role tick columns start at CSpalteRollen, with role r at column CSpalteRollen + r. For
// example, the third role is in column 6.
constexpr int CSpalteLogin = 0, CSpalteName = 1, CSpalteAktiv = 2, CSpaltePasswort = 3, CSpalteRollen = 4;
}

TfrmBenutzer::TfrmBenutzer(QWidget* parent) : TQLNForm(parent) {
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Benutzer und Rollen")));
    FBestand = TQLNBenutzerBestand::Lade();
    FGruppen = TBenutzerRechteKatalog::Gruppen();
    auto* haupt = new QVBoxLayout(this);
    auto* kopf = new QLabel(QStringLiteral("Benutzer und Rollen"), this);
    TQLNFensterTeile::Ueberschrift(*kopf);
    haupt->addWidget(kopf);
    auto* tabs = new QTabWidget(this);
    haupt->addWidget(tabs);

    auto* seiteBenutzer = new QWidget(tabs);
    auto* lb = new QVBoxLayout(seiteBenutzer);
    tblBenutzer = new QTableWidget(seiteBenutzer);
    tblBenutzer->setObjectName(QStringLiteral("tblBenutzer"));
    lb->addWidget(tblBenutzer);
    auto* knoepfeB = new QHBoxLayout;
    auto* btnNeuB = new QPushButton(QStringLiteral("&Neuer Benutzer"), seiteBenutzer);
    auto* btnLoeschB = new QPushButton(QStringLiteral("Benutzer &löschen"), seiteBenutzer);
    auto* btnPw = new QPushButton(QStringLiteral("&Passwort setzen"), seiteBenutzer);
    for (auto* b : {btnNeuB, btnLoeschB, btnPw}) knoepfeB->addWidget(b);
    knoepfeB->addStretch();
    lb->addLayout(knoepfeB);
    tabs->addTab(seiteBenutzer, QStringLiteral("Benutzer"));

    auto* seiteRollen = new QWidget(tabs);
    auto* lr = new QHBoxLayout(seiteRollen);
    auto* links = new QVBoxLayout;
    lstRollen = new QListWidget(seiteRollen);
    links->addWidget(lstRollen);
    auto* btnNeuR = new QPushButton(QStringLiteral("Neue &Rolle"), seiteRollen);
    auto* btnLoeschR = new QPushButton(QStringLiteral("Rolle l&öschen"), seiteRollen);
    links->addWidget(btnNeuR);
    links->addWidget(btnLoeschR);
    lr->addLayout(links, 1);
    auto* rechts = new QVBoxLayout;
    auto* form = new QFormLayout;
    edtRolleBezeichnung = new QLineEdit(seiteRollen);
    edtRolleBezeichnung->setMaxLength(60);
    chkRolleAdmin = new QCheckBox(QStringLiteral("Administrator (alle Rechte, auch Benutzer und Rollen)"), seiteRollen);
    form->addRow(QStringLiteral("Bezeichnung"), edtRolleBezeichnung);
    form->addRow(QString(), chkRolleAdmin);
    rechts->addLayout(form);
    treRechte = new QTreeWidget(seiteRollen);
    treRechte->setHeaderLabels({QStringLiteral("Recht")});
    rechts->addWidget(treRechte);
    lr->addLayout(rechts, 3);
    tabs->addTab(seiteRollen, QStringLiteral("Rollen"));

    QPushButton* buchen = nullptr;
    QPushButton* abbrechen = nullptr;
    TQLNFensterTeile::BuchenAbbrechen(*haupt, this, buchen, abbrechen);

    // the rights tree is built once; the role decides the ticks
    for (const TRechtGruppe& g : FGruppen) {
        auto* gi = new QTreeWidgetItem(treRechte, {g.Caption});
        gi->setFlags(gi->flags() | Qt::ItemIsAutoTristate | Qt::ItemIsUserCheckable);
        for (const TRechtPunkt& p : g.Rechte) {
            auto* ri = new QTreeWidgetItem(gi, {p.Text});
            ri->setFlags(ri->flags() | Qt::ItemIsUserCheckable);
            ri->setCheckState(0, Qt::Unchecked);
            // Each right item carries its number in UserRole and its code in UserRole + 1.
            // JedesRecht reads them back from there.
            ri->setData(0, Qt::UserRole, p.Nummer);
            ri->setData(0, Qt::UserRole + 1, p.Code);
        }
        // open where there is more to decide than opening
        gi->setExpanded(g.Id.isEmpty() || g.Rechte.size() > 1);
    }
    // The role list shows the role keys, and AktuelleRolle matches FRolle against them.
    for (const TQLNRolleSatz& r : FBestand.Rollen) lstRollen->addItem(r.Rolle);
    FuelleBenutzer();

    connect(btnNeuB, &QPushButton::clicked, this, [this] {
        Aktion(QStringLiteral("TfrmBenutzer.btnNeuerBenutzerClick"), [this] {
            bool ok = false;
            const QString login = QInputDialog::getText(this, QStringLiteral("Neuer Benutzer"),
                                                        QStringLiteral("Anmeldename:"), QLineEdit::Normal, {}, &ok);
            if (ok) NeuerBenutzer(login.trimmed());
        });
    });
    connect(btnLoeschB, &QPushButton::clicked, this, [this] {
        Aktion(QStringLiteral("TfrmBenutzer.btnBenutzerLoeschenClick"),
               [this] { BenutzerLoeschen(tblBenutzer->currentRow()); });
    });
    connect(btnPw, &QPushButton::clicked, this, [this] {
        Aktion(QStringLiteral("TfrmBenutzer.btnPasswortClick"), [this] {
            if (tblBenutzer->currentRow() < 0) return;
            bool ok = false;
            const QString pw = QInputDialog::getText(this, QStringLiteral("Passwort setzen"),
                                                     QStringLiteral("Neues Passwort (leer: kein Passwort):"),
                                                     QLineEdit::Password, {}, &ok);
            if (ok) PasswortSetzen(tblBenutzer->currentRow(), pw);
        });
    });
    connect(btnNeuR, &QPushButton::clicked, this, [this] {
        Aktion(QStringLiteral("TfrmBenutzer.btnNeueRolleClick"), [this] {
            bool ok = false;
            const QString r = QInputDialog::getText(this, QStringLiteral("Neue Rolle"), QStringLiteral("Kennung:"),
                                                    QLineEdit::Normal, {}, &ok);
            // The key is the trimmed input in upper case, and the description keeps the input's
            // own case.
            if (ok) NeueRolle(r.trimmed().toUpper(), r.trimmed());
        });
    });
    connect(btnLoeschR, &QPushButton::clicked, this, [this] {
        Aktion(QStringLiteral("TfrmBenutzer.btnRolleLoeschenClick"), [this] {
            if (lstRollen->currentItem()) RolleLoeschen(lstRollen->currentItem()->text());
        });
    });
    // The tree's ticks are saved into the old role while FRolle still names it. Only then is the
    // new role taken and shown. The other order would write the old role's ticks into the new one.
    connect(lstRollen, &QListWidget::currentTextChanged, this, [this](const QString& rolle) {
        UebernimmRolle();
        FRolle = rolle;
        ZeigeRolle();
    });
    connect(chkRolleAdmin, &QCheckBox::toggled, this, [this](bool an) {
        TQLNRolleSatz* r = AktuelleRolle();
        // ZeigeRolle calls setChecked, which fires this signal again. The equality check stops
        // that second call from doing anything.
        if (!r || r->Admin == an) return;
        UebernimmRolle();  // the ticks of a role that becomes administrator are kept for later
        r->Admin = an;
        ZeigeRolle();
    });
    connect(tblBenutzer, &QTableWidget::itemChanged, this, [this] {
        // FFuelle is set while the table is being rebuilt. Cells are added one by one then and
        // some are still missing, so UebernimmBenutzer must not run.
        if (!FFuelle) UebernimmBenutzer();
    });
    connect(buchen, &QPushButton::clicked, this, [this] { Buchen(); });
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    new QShortcut(QKeySequence(Qt::Key_F5), this, [this] { Buchen(); });
    // Selecting the first role fires the list's change signal. FRolle is still empty, so nothing
    // is saved before that role is shown.
    if (lstRollen->count() > 0) lstRollen->setCurrentRow(0);
    resize(900, 620);
    QLNFormInit(QStringLiteral("frmBenutzer"));
}

void TfrmBenutzer::FuelleBenutzer() {
    FFuelle = true;
    // clear also drops the header labels, so they are set again below. The column count follows
    // the current number of roles.
    tblBenutzer->clear();
    QStringList kopf{QStringLiteral("Anmeldename"), QStringLiteral("Name"), QStringLiteral("Aktiv"),
                     QStringLiteral("Passwort")};
    // A role column shows the role's description, or its key when the description is empty.
    for (const TQLNRolleSatz& r : FBestand.Rollen) kopf << (r.Bezeichnung.isEmpty() ? r.Rolle : r.Bezeichnung);
    tblBenutzer->setColumnCount(int(kopf.size()));
    tblBenutzer->setHorizontalHeaderLabels(kopf);
    tblBenutzer->setRowCount(int(FBestand.Benutzer.size()));
    const auto haken = [](bool an) {
        auto* i = new QTableWidgetItem;
        i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        i->setCheckState(an ? Qt::Checked : Qt::Unchecked);
        return i;
    };
    for (int z = 0; z < FBestand.Benutzer.size(); ++z) {
        const TQLNBenutzerSatz& u = FBestand.Benutzer[z];
        auto* login = new QTableWidgetItem(u.Login);
        login->setFlags(login->flags() & ~Qt::ItemIsEditable);  // the key: delete and add to rename
        tblBenutzer->setItem(z, CSpalteLogin, login);
        tblBenutzer->setItem(z, CSpalteName, new QTableWidgetItem(u.Name));
        tblBenutzer->setItem(z, CSpalteAktiv, haken(u.Aktiv));
        auto* pw = new QTableWidgetItem(u.PwHash.isEmpty() ? QStringLiteral("–") : QStringLiteral("gesetzt"));
        pw->setFlags(pw->flags() & ~Qt::ItemIsEditable);
        tblBenutzer->setItem(z, CSpaltePasswort, pw);
        for (int r = 0; r < FBestand.Rollen.size(); ++r)
            tblBenutzer->setItem(z, CSpalteRollen + r, haken(u.Rollen.contains(FBestand.Rollen[r].Rolle)));
    }
    tblBenutzer->resizeColumnsToContents();
    FFuelle = false;
}

void TfrmBenutzer::UebernimmBenutzer() {
    // This runs over as many rows as both the table and FBestand have. Each row writes back the
    // name (trimmed, at most 60 characters), the active tick and the role list, rebuilt in role
    // order from the ticks.
    for (int z = 0; z < FBestand.Benutzer.size() && z < tblBenutzer->rowCount(); ++z) {
        TQLNBenutzerSatz& u = FBestand.Benutzer[z];
        u.Name = tblBenutzer->item(z, CSpalteName)->text().trimmed().left(60);
        u.Aktiv = tblBenutzer->item(z, CSpalteAktiv)->checkState() == Qt::Checked;
        u.Rollen.clear();
        for (int r = 0; r < FBestand.Rollen.size(); ++r)
            if (tblBenutzer->item(z, CSpalteRollen + r)->checkState() == Qt::Checked)
                u.Rollen << FBestand.Rollen[r].Rolle;
    }
}

TQLNRolleSatz* TfrmBenutzer::AktuelleRolle() {
    for (TQLNRolleSatz& r : FBestand.Rollen)
        if (r.Rolle == FRolle) return &r;
    return nullptr;
}

void TfrmBenutzer::JedesRecht(const std::function<void(QTreeWidgetItem&, int, const QString&)>& fn) {
    for (int g = 0; g < treRechte->topLevelItemCount(); ++g) {
        QTreeWidgetItem* gi = treRechte->topLevelItem(g);
        // Only the rights under each group are visited. The group items get their ticks from their
        // children through auto-tristate.
        for (int i = 0; i < gi->childCount(); ++i) {
            QTreeWidgetItem* ri = gi->child(i);
            fn(*ri, ri->data(0, Qt::UserRole).toInt(), ri->data(0, Qt::UserRole + 1).toString());
        }
    }
}

void TfrmBenutzer::ZeigeRolle() {
    const TQLNRolleSatz* r = AktuelleRolle();
    edtRolleBezeichnung->setEnabled(r);
    chkRolleAdmin->setEnabled(r);
    // An administrator role shows every right ticked and the tree disabled. With no current role,
    // everything is disabled and unticked.
    treRechte->setEnabled(r && !r->Admin);
    edtRolleBezeichnung->setText(r ? r->Bezeichnung : QString());
    chkRolleAdmin->setChecked(r && r->Admin);
    JedesRecht([&](QTreeWidgetItem& ri, int n, const QString& c) {
        // A right without a code is looked up by number, and a right with a code is looked up by
        // code.
        const bool hat = r && (r->Admin || (c.isEmpty() ? r->Nummern.contains(n) : r->Codes.contains(c)));
        ri.setCheckState(0, hat ? Qt::Checked : Qt::Unchecked);
    });
}

void TfrmBenutzer::UebernimmRolle() {
    TQLNRolleSatz* r = AktuelleRolle();
    if (!r) return;
    r->Bezeichnung = edtRolleBezeichnung->text().trimmed();
    if (r->Admin) return;  // the tree shows every right ticked; the stored ones stay
    // rights the tree does not show (of configurators not registered here) stay
    JedesRecht([&](QTreeWidgetItem& ri, int n, const QString& c) {
        const bool an = ri.checkState(0) == Qt::Checked;
        // Each shown right is added to or removed from the set that matches its kind, so ticking
        // and unticking are both stored.
        if (c.isEmpty())
            an ? void(r->Nummern.insert(n)) : void(r->Nummern.remove(n));
        else
            an ? void(r->Codes.insert(c)) : void(r->Codes.remove(c));
    });
}

void TfrmBenutzer::NeuerBenutzer(const QString& login) {
    if (login.isEmpty()) return;
    // The table is rebuilt from FBestand below, so its edits are pulled in first.
    UebernimmBenutzer();
    if (FBestand.BenutzerVon(login)) {
        TQLNInfo::QLNHinweisBox(QStringLiteral("Den Benutzer %1 gibt es schon.").arg(login));
        return;
    }
    // The new user is active, named after the login, and has no password and no roles.
    FBestand.Benutzer.append({login, login, true, {}, {}});
    FuelleBenutzer();
    tblBenutzer->setCurrentCell(int(FBestand.Benutzer.size()) - 1, CSpalteName);
}

bool TfrmBenutzer::BenutzerLoeschen(int zeile) {
    UebernimmBenutzer();
    if (zeile < 0 || zeile >= FBestand.Benutzer.size()) return false;
    // An active administrator can only be deleted while another one exists. With two active
    // administrators the delete goes through, and with one it is refused.
    if (FBestand.IstAktiverAdministrator(FBestand.Benutzer[zeile].Login) && FBestand.AktiveAdministratoren() <= 1) {
        TQLNInfo::QLNHinweisBox(QStringLiteral("%1 ist der letzte aktive Administrator und kann nicht gelöscht "
                                               "werden.")
                                    .arg(FBestand.Benutzer[zeile].Login));
        return false;
    }
    FBestand.Benutzer.removeAt(zeile);
    FuelleBenutzer();
    return true;
}

void TfrmBenutzer::NeueRolle(const QString& rolle, const QString& bezeichnung) {
    if (rolle.isEmpty()) return;
    UebernimmBenutzer();
    UebernimmRolle();
    if (FBestand.RolleVon(rolle)) {
        TQLNInfo::QLNHinweisBox(QStringLiteral("Die Rolle %1 gibt es schon.").arg(rolle));
        return;
    }
    // The key is limited to 30 characters and the description to 60.
    FBestand.Rollen.append({rolle.left(30), bezeichnung.left(60), false, {}, {}});
    lstRollen->addItem(rolle.left(30));
    // The table is rebuilt so that the new role gets its tick column.
    FuelleBenutzer();
    lstRollen->setCurrentRow(lstRollen->count() - 1);
}

bool TfrmBenutzer::RolleLoeschen(const QString& rolle) {
    UebernimmBenutzer();
    UebernimmRolle();
    // The deletion is tried on a copy first. FBestand is only replaced if an active administrator
    // remains once the role and every membership in it are removed.
    TQLNBenutzerBestand probe = FBestand;
    probe.Rollen.removeIf([&](const TQLNRolleSatz& r) { return r.Rolle == rolle; });
    for (TQLNBenutzerSatz& u : probe.Benutzer) u.Rollen.removeAll(rolle);
    if (probe.AktiveAdministratoren() == 0) {
        TQLNInfo::QLNHinweisBox(QStringLiteral("Ohne die Rolle %1 bliebe kein aktiver Administrator; sie kann nicht "
                                               "gelöscht werden.")
                                    .arg(rolle));
        return false;
    }
    FBestand = probe;
    // FRolle is cleared before the list item is deleted. The change signal that follows then finds
    // no current role to save and shows the next one.
    FRolle.clear();
    delete lstRollen->findItems(rolle, Qt::MatchExactly).value(0);
    FuelleBenutzer();
    ZeigeRolle();
    return true;
}

void TfrmBenutzer::PasswortSetzen(int zeile, const QString& passwort) {
    UebernimmBenutzer();
    if (zeile < 0 || zeile >= FBestand.Benutzer.size()) return;
    // An empty password clears the hash, and the table then shows "–" instead of "gesetzt".
    FBestand.Benutzer[zeile].PwHash = passwort.isEmpty() ? QString() : TQLNBenutzerBestand::PasswortHash(passwort);
    FuelleBenutzer();
}

bool TfrmBenutzer::Buchen() {
    bool ok = false;
    Aktion(QStringLiteral("TfrmBenutzer.btnBuchenClick"), [&] {
        // The last table and tree edits are pulled in before the working copy is written.
        UebernimmBenutzer();
        UebernimmRolle();
        // Buche returns the users who have no login on the database server yet. They are named in
        // the message.
        const QStringList ohneLogin = FBestand.Buche();
        // ok only becomes true once Buche has returned. If the step stops before this, the window
        // stays open and the result is false.
        ok = true;
        QString text = QStringLiteral("Benutzer und Rollen wurden gespeichert. Sie gelten ab dem nächsten "
                                      "Programmstart der Benutzer.");
        if (!ohneLogin.isEmpty())
            text += QStringLiteral("\n\nDiese Benutzer haben auf dem Datenbankserver noch keine Anmeldung und "
                                   "erhalten erst danach ihre Serverrolle: %1")
                        .arg(ohneLogin.join(QStringLiteral(", ")));
        TQLNInfo::QLNHinweisBox(text);
        accept();
    });
    return ok;
}
