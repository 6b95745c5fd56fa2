/*
 * A dialog that sets how many further article texts exist and their names, kept in the mask ini
 * file. The combo offers counts from 1 to CMaxWeitere. Liste shows one row per text with its
 * stored name and its letter in a hidden second column. btnBuchenClick checks that the names are
 * filled and unique, writes the count and one name per letter, then reloads the host's remark
 * information and rebuilds the list. The configurator shows the dialog modally, and
 * InitUnit_Artikeltexte registers it once.
 */
#include "TZEV_xkArtikeltexte.h"

#include "host/TQLNInfo.h"
#include "host/TQLN_Bemerkungen.h"
#include "host/TZEV_MaskIniFile.h"
#include "host/ui/TListenKnoepfe.h"
#include "host/ui/TVTQLNVRList.h"
#include "registry/Triveltaclass.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QVBoxLayout>

using namespace TQLN_Bemerkungen;

TZEV_xkArtikeltexte::TZEV_xkArtikeltexte(QWidget* parent) : TQLNForm(parent) {
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Artikeltexte")));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(
        QStringLiteral("Es können für jeden Artikel weitere Texte hinterlegt werden. Diese werden analog wie die "
                       "(int./ext.) Beschreibung in der Artikelverwaltung angezeigt. Die Informationen können "
                       "beispielsweise an der Kasse 1.5 angezeigt werden, für die Beschreibung auf Marktplätzen bzw. in "
                       "Onlineshops oder nur für die unternehmensinterne Informationsweitergabe genutzt werden. Hier wird "
                       "die Anzahl der zusätzlichen Artikeltexte und der jeweilige Name des Artikeltextes definiert."),
        this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* gruppe = new QGroupBox(QStringLiteral("Artikeltexte definieren"), this);
    auto* gl = new QVBoxLayout(gruppe);
    auto* anzahl = new QHBoxLayout;
    anzahl->addWidget(new QLabel(QStringLiteral("Anzahl Artikeltexte:"), gruppe));
    cbxAnzahl = new QComboBox(gruppe);
    cbxAnzahl->setObjectName(QStringLiteral("cbxAnzahl"));
    // The item data is the count itself, which findData and Liste rely on.
    for (int i = 1; i <= CMaxWeitere; ++i) cbxAnzahl->addItem(QString::number(i), i);
    anzahl->addWidget(cbxAnzahl);
    anzahl->addStretch(1);
    gl->addLayout(anzahl);
    vriTexte = new TVTQLNVRList(gruppe);
    vriTexte->setObjectName(QStringLiteral("vriTexte"));
    vriTexte->AddColumn(QStringLiteral("Name"), 260);
    // Width 0 hides the letter column, which supplies the ini key suffix when posting.
    vriTexte->AddColumn(QStringLiteral("Kürzel"), 0, false);
    TVRSpaltenEditor name;
    name.Art = TVRZellArt::Text;
    name.MaxLaenge = CNameLaenge;
    // Names are limited to CNameLaenge characters and entered in upper case.
    name.Grossbuchstaben = true;
    vriTexte->SetSpaltenEditor(0, name);
    gl->addWidget(vriTexte, 1);
    layout->addWidget(gruppe, 1);
    auto* reihe = new QHBoxLayout;
    btnZurueck = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("&Zurück"), "btnZurueck");
    reihe->addStretch(1);
    btnBuchen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("&Buchen"), "btnBuchen");
    layout->addLayout(reihe);
    // a click on a name opens its editor
    connect(vriTexte, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == 0) vriTexte->edit(i);
    });
    connect(btnZurueck, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnBuchen, &QPushButton::clicked, this, &TZEV_xkArtikeltexte::btnBuchenClick);
    // F5 posts like the Buchen button.
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this,
            &TZEV_xkArtikeltexte::btnBuchenClick);
    resize(520, 460);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("xkArtikeltexte"));
    // Preselects the stored count. A count outside 1 to CMaxWeitere finds no item, so the combo
    // has no data and Liste shows no rows.
    Aktion(QStringLiteral("TZEV_xkArtikeltexte.FormShow"),
           [this] { cbxAnzahl->setCurrentIndex(cbxAnzahl->findData(AnzahlBemerkungsTexteErw())); });
    // This preselection ran before the connect below, so Liste must be called here once. A change
    // of count rebuilds the rows from the stored names, which drops names typed but not posted.
    Liste();
    connect(cbxAnzahl, &QComboBox::currentIndexChanged, this, &TZEV_xkArtikeltexte::Liste);
}

void TZEV_xkArtikeltexte::Liste() {
    Aktion(QStringLiteral("TZEV_xkArtikeltexte.Liste"), [this] {
        vriTexte->BeginUpdate();
        vriTexte->Rows().Clear();
        const int anzahl = cbxAnzahl->currentData().toInt();
        for (int i = 0; i < anzahl; ++i)
            vriTexte->Rows().AddRow({Bemerkung_2_Name(CErsteWeitere + i), QString(CQLN_Bemerkungen_2_Char(CErsteWeitere + i))});
        vriTexte->EndUpdate();
    });
}

bool TZEV_xkArtikeltexte::btnBuchenClick() {
    bool ok = false;
    Aktion(QStringLiteral("TZEV_xkArtikeltexte.btnBuchenClick"), [&] {
        QSet<QString> namen;
        // The first empty or repeated name selects its row and shows host message 994, and nothing
        // is written. Names compare case-folded, so "PFLEGE" and "pflege" collide.
        for (int i = 0; i < vriTexte->Rows().Count(); ++i) {
            const QString name = vriTexte->Rows().Row(i).Text(0).trimmed();
            QString fehler;
            if (name.isEmpty())
                fehler = QStringLiteral("Bitte geben Sie für den %1. Artikeltext einen Namen ein.").arg(i + 1);
            else if (namen.contains(name.toCaseFolded()))
                fehler = QStringLiteral("Der Name „%1“ ist mehrfach vergeben. Bitte geben Sie jedem Artikeltext einen "
                                        "eigenen Namen.")
                             .arg(name);
            if (!fehler.isEmpty()) {
                vriTexte->SelectRow(&vriTexte->Rows().Row(i));
                TQLNInfo::ShowMeldung(mkHinweis, {fehler}, QStringLiteral("STANDARD"), 994);
                return;
            }
            namen.insert(name.toCaseFolded());
        }
        TZEV_MaskIniFile ini(CSprache, CProgramm, CMaske);
        // The count written is the number of rows shown, the one chosen in the combo.
        ini.WriteInteger(CSektion, QStringLiteral("Anzahl"), vriTexte->Rows().Count());
        for (int i = 0; i < vriTexte->Rows().Count(); ++i)
            ini.WriteString(CSektion, QStringLiteral("Name") + vriTexte->Rows().Row(i).Text(1),
                            vriTexte->Rows().Row(i).Text(0).trimmed());
        ini.UpdateFile();
        // Reloaded so that Bemerkung_2_Name returns the new names when Liste runs.
        BemerkungsInfosLadenWN();
        ok = true;
    });
    // Runs outside the action, and only after a successful post.
    if (ok) Liste();
    return ok;
}

bool TxkArtikeltexteConfigurator::Execute(const QString&) {
    try {
        TZEV_xkArtikeltexte frm;
        frm.ShowModal();
        // True whenever the dialog was shown, posted or not.
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TxkArtikeltexteConfigurator.Execute"), e, true);
        return false;
    }
}

void InitUnit_Artikeltexte() {
    static int zaehler = 0;
    // Only the first call registers the configurator. Later calls return at once.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TxkArtikeltexteConfigurator>(), QStringLiteral("Artikeltexte"),
                           QStringLiteral("Weitere Artikeltexte"),
                           QStringLiteral("Hier kann angegeben werden, wie viele weitere Artikeltexte in der "
                                          "Einzelartikelanzeige hinterlegt werden können."),
                           QStringLiteral("Artikeltexte, Bemerkungen, weitere"));
}
