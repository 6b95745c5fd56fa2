/*
 * Reads and writes the barcode-uniqueness settings and shows them in the dialog registered as the
 * "BCEindeutig" configurator. TBCMultiEinstellung::Lesen combines the negated BCUNIQUE parameter
 * with the attribute ids parsed from the mask's global value. Schreiben writes only the parts that
 * differ from the values first read, inside one posting. The dialog keeps what it loaded in FAlt,
 * fills the check box and the combo boxes from it, and on posting passes FAlt and the current
 * input (Eingabe) to Schreiben.
 */
#include "TfrmBCMulti.h"

#include "host/QLNBuchung.h"
#include "host/TIntTrioText.h"
#include "host/TParameter.h"
#include "host/TSimpleMask.h"
#include "host/managers/TZEV_MerkmalMani.h"
#include "host/ui/TListenKnoepfe.h"
#include "registry/Triveltaclass.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
const QString CMaske = QStringLiteral("BCMULSEL");
const QString CWert = QStringLiteral("MERKMIDS");
const QString CParameter = QStringLiteral("BCUNIQUE");
}  // namespace

QString TZEV_BC_ArtSelConfig::CommaText() const {
    QStringList l;
    // Every slot contributes one part, so the joined text always has four commas, even when all
    // slots are unused.
    for (const TIntTrio& m : Merkmale) l << TIntTrioText::AlsText(m);
    return l.join(u',');
}

TZEV_BC_ArtSelConfig TZEV_BC_ArtSelConfig::AusCommaText(const QString& text) {
    TZEV_BC_ArtSelConfig c;
    const QStringList teile = text.split(u',');
    // At most CAnzahl parts are read. Extra parts are ignored and missing ones leave their slots
    // at the default, so "a,b" can fill only the first two slots.
    for (int i = 0; i < CAnzahl && i < teile.size(); ++i) {
        TIntTrio t;
        // A part AusText rejects keeps its slot at the default, so a damaged value loads as unused
        // instead of failing.
        if (TIntTrioText::AusText(teile[i].trimmed(), t)) c.Merkmale[size_t(i)] = t;
    }
    return c;
}

namespace TBCMultiEinstellung {
Werte Lesen() {
    Werte w;
    // The parameter says "unique" and the form says "duplicates exist", hence the negation here
    // and in Schreiben.
    w.DoppelteBarcodes = !TParameter::GetBooleanValueByName(CParameter);
    w.Auswahl = TZEV_BC_ArtSelConfig::AusCommaText(TSimpleMask(CMaske).ReadGlobalDef(CWert, {}));
    return w;
}

bool Schreiben(const Werte& alt, const Werte& neu) {
    // Equal values open no posting and return false.
    if (alt == neu) return false;
    QLNBuchung b(3, QStringLiteral("TBCMultiEinstellung.Schreiben"));
    // Each part is written only when it changed, so an attribute change does not rewrite the
    // parameter.
    if (alt.DoppelteBarcodes != neu.DoppelteBarcodes) TParameter::SetBooleanValueByName(CParameter, !neu.DoppelteBarcodes);
    if (alt.Auswahl != neu.Auswahl) {
        TSimpleMask m(CMaske);
        m.AddGlobalWriteCommand(CWert, neu.Auswahl.CommaText());
        m.ExecuteCommands();
    }
    b.Ende(QStringLiteral("TBCMultiEinstellung.Schreiben"));
    return true;
}
}  // namespace TBCMultiEinstellung

TfrmBCMulti::TfrmBCMulti(const QString& id, QWidget* parent) : TQLNForm(parent) {
    setObjectName(QStringLiteral("TfrmBCMulti"));
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Nicht eindeutiger Barcode")));
    auto* layout = new QVBoxLayout(this);
    chkDoppelte = new QCheckBox(QStringLiteral("Es existieren doppelte Barcodes"), this);
    chkDoppelte->setObjectName(QStringLiteral("chkDoppelte"));
    layout->addWidget(chkDoppelte);
    auto* form = new QFormLayout;
    // the free article attributes, by name, with "unused" on top
    const TZEV_ArtikelMerkmal_Helper merkmale(CQLN_MerkmalTyp_Artikel);
    for (int i = 0; i < TZEV_BC_ArtSelConfig::CAnzahl; ++i) {
        auto* cbx = new QComboBox(this);
        cbx->setObjectName(QStringLiteral("cbxMerkmal%1").arg(i + 1));
        // Index 0 carries an empty string as data. Eingabe leaves a slot at its default whenever
        // AusText does not accept the selected item's data.
        cbx->addItem(QStringLiteral("<Nicht verwendet>"), QString());
        for (const TZEV_Merkmal& m : merkmale.MerkmalListe()) cbx->addItem(m.Name, TIntTrioText::AlsText(m.Id));
        form->addRow(QStringLiteral("Merkmal %1:").arg(i + 1), cbx);
        cbxMerkmal[size_t(i)] = cbx;
    }
    layout->addLayout(form);
    layout->addStretch(1);
    auto* reihe = new QHBoxLayout;
    btnBuchen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Buchen - F5"), "btnBuchen");
    reihe->addStretch(1);
    btnBeenden = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("Beenden - ESC"), "btnBeenden");
    layout->addLayout(reihe);
    connect(btnBuchen, &QPushButton::clicked, this, [this] { btnBuchenClick(); });
    // F5 runs the same handler as the button.
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this, [this] { btnBuchenClick(); });
    // Beenden rejects without writing anything.
    connect(btnBeenden, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 300);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmBCMulti") + id);
    // Called from the constructor, so the fields are filled before ShowModal.
    FormShow();
}

void TfrmBCMulti::FormShow() {
    Aktion(QStringLiteral("TfrmBCMulti.FormShow"), [this] {
        FAlt = TBCMultiEinstellung::Lesen();
        chkDoppelte->setChecked(FAlt.DoppelteBarcodes);
        for (int i = 0; i < TZEV_BC_ArtSelConfig::CAnzahl; ++i) {
            // findData returns -1 for a stored id that no item carries. std::max turns that into
            // index 0, "<Nicht verwendet>".
            const int idx = cbxMerkmal[size_t(i)]->findData(TIntTrioText::AlsText(FAlt.Auswahl.Merkmale[size_t(i)]));
            cbxMerkmal[size_t(i)]->setCurrentIndex(std::max(0, idx));
        }
        // what the boxes cannot show (an attribute deleted since) counts as unused
        FAlt.Auswahl = Eingabe().Auswahl;
    });
}

TBCMultiEinstellung::Werte TfrmBCMulti::Eingabe() const {
    TBCMultiEinstellung::Werte w;
    w.DoppelteBarcodes = chkDoppelte->isChecked();
    for (int i = 0; i < TZEV_BC_ArtSelConfig::CAnzahl; ++i) {
        TIntTrio t;
        // The read-back goes through the same text form as storage, so FAlt and the input compare
        // slot by slot in Schreiben.
        if (TIntTrioText::AusText(cbxMerkmal[size_t(i)]->currentData().toString(), t)) w.Auswahl.Merkmale[size_t(i)] = t;
    }
    return w;
}

bool TfrmBCMulti::btnBuchenClick() {
    bool fertig = false;
    // fertig is set only after Schreiben returns, so accept is reached only then. Schreiben's
    // false return (nothing changed) is ignored, and the window still closes.
    Aktion(QStringLiteral("TfrmBCMulti.btnBuchenClick"), [this, &fertig] {
        TBCMultiEinstellung::Schreiben(FAlt, Eingabe());
        fertig = true;
    });
    if (fertig) accept();
    return fertig;
}

bool TXKBCMultiConfigurator::Execute(const QString& id) {
    try {
        // Exceptions from building the dialog (including FormShow's read) or from showing it are
        // registered, and Execute then returns false.
        TfrmBCMulti frm(id);
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKBCMultiConfigurator.Execute"), e, true);
        return false;
    }
}

void InitUnit_XKBCMulti() {
    // The static counter makes repeated calls register the configurator only once.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKBCMultiConfigurator>(), QStringLiteral("BCEindeutig"),
                           QStringLiteral("Eindeutige Barcodes"),
                           QStringLiteral("Legen Sie fest, ob ein Barcode mehreren Artikeln gehören darf und an welchen "
                                          "Artikelmerkmalen die Kasse solche Artikel unterscheidet."),
                           QStringLiteral("Barcode, eindeutig, doppelt, Merkmal, Kasse"));
}
