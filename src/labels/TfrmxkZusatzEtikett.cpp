/*
 * Runs a dialog that sets for which branches additional labels are printed: one of two selection
 * kinds plus an ordered branch list. Both are preloaded from FMani and posted back through FMani
 * only after a question. Geaendert compares what was loaded with what the window now shows, and
 * Buchen, Beenden and Esc all go through it, so an unchanged window never asks. Execute shows the
 * dialog modally and turns exceptions into false. InitUnit_XKZusEti registers it once as
 * configurator "ZusEti".
 */
#include "TfrmxkZusatzEtikett.h"

#include "host/managers/TZEV_FilialListe.h"
#include "host/ui/TQLNFensterTeile.h"
#include "host/ui/TZEV_FilialReihenfolgeView.h"
#include "registry/Triveltaclass.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// Prefix of the context names handed to Aktion, so each action is reported under the class name
// followed by its own name.
const QString CKtx = QStringLiteral("TfrmxkZusatzEtikett.");
// The ShowMeldung result that lets posting go ahead; any other answer skips Buchen.
constexpr int CJa = 6;
}  // namespace

TfrmxkZusatzEtikett::TfrmxkZusatzEtikett(QWidget* parent) : TQLNForm(parent) {
    setObjectName(QStringLiteral("TfrmxkZusatzEtikett"));
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Zusatzetikett Druckbedingungen")));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("Zusatzetikett Bedingungen"), this);
    TQLNFensterTeile::Ueberschrift(*header);
    layout->addWidget(header);

    auto* grpZuweisung = new QGroupBox(QStringLiteral("Zuweisung"), this);
    auto* lz = new QVBoxLayout(grpZuweisung);
    lz->addWidget(new QLabel(QStringLiteral("Für welche Filialen sollen Zusatzetiketten gedruckt werden?"), grpZuweisung));
    FArten = new QButtonGroup(this);
    // Each kind's index is also its button id in FArten, so checkedId yields the kind itself,
    // which GewaehlteArt and the preselection below rely on.
    for (int art = 0; art < 2; ++art) {
        rbArt[art] = new QRadioButton(CZEV_AuswahlArt_Text[art], grpZuweisung);
        rbArt[art]->setObjectName(QStringLiteral("rbArt%1").arg(art));
        FArten->addButton(rbArt[art], art);
        lz->addWidget(rbArt[art]);
    }
    filAuswahl = new TZEV_FilialReihenfolgeView(grpZuweisung);
    filAuswahl->setObjectName(QStringLiteral("filAuswahl"));
    // The view must hold the branches before SelFilList_Set marks the stored ones further down.
    TZEV_FilialListe filialen;
    filialen.Laden();
    filAuswahl->Laden(filialen);
    lz->addWidget(filAuswahl, 1);
    layout->addWidget(grpZuweisung, 1);

    auto* grpInfo = new QGroupBox(QStringLiteral("Zusatzetikett"), this);
    auto* li = new QVBoxLayout(grpInfo);
    auto* info = new QPlainTextEdit(grpInfo);
    info->setReadOnly(true);
    info->setPlainText(QStringLiteral(
        "Zusatzetiketten ermöglichen es, zu jedem Artikel ein weiteres, gesondert gestaltetes Etikett zu drucken, "
        "z.B. ein Etikett für den Karton. Die Funktion wird nur für neu gestaltete Etiketten der Papierart "
        "\"A4 Anzahl: 4x9\" angeboten; das Zusatzetikett wird im Etikettenlayout unter \"ZUSATZ bearbeiten\" gestaltet."));
    info->setMaximumHeight(80);
    li->addWidget(info);
    layout->addWidget(grpInfo);

    // BuchenBeenden hands back btnBuchen and btnBeenden through its reference parameters, so the
    // connects can only follow it.
    TQLNFensterTeile::BuchenBeenden(*layout, this, btnBuchen, btnBeenden);
    connect(btnBuchen, &QPushButton::clicked, this, &TfrmxkZusatzEtikett::btnBuchenClick);
    connect(btnBeenden, &QPushButton::clicked, this, &TfrmxkZusatzEtikett::btnBeendenClick);
    // F5 clicks the button, so it runs the same change check and question as a mouse click.
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, btnBuchen, &QPushButton::click);

    // A stored kind outside 0..1 leaves no button checked; GewaehlteArt then reads 0, so with a
    // stored 5 Geaendert reports a change even if nothing was touched.
    const int art = FMani.AuswahlArtGet();
    if (art >= 0 && art < 2) rbArt[art]->setChecked(true);
    QList<int> liste;
    // The manager's qint16 branch numbers are widened to int for the view.
    for (qint16 f : FMani.FilialListeGet()) liste << f;
    filAuswahl->SelFilList_Set(liste);
    resize(720, 560);
    SetQLNFormPosStoreMode(2);
}

// Compares place by place, so the same branches in another order count as changed: old {3,1}, new
// {1,3} differs at index 0 and gives true.
bool TfrmxkZusatzEtikett::Geaendert(int artAlt, const QList<qint16>& alt, int artNeu, const QList<int>& neu) {
    if (artAlt != artNeu || alt.size() != neu.size()) return true;
    for (int i = 0; i < alt.size(); ++i)
        if (alt[i] != neu[i]) return true;
    return false;
}

// checkedId is -1 while no button is checked; qMax turns that into kind 0.
int TfrmxkZusatzEtikett::GewaehlteArt() const { return qMax(FArten->checkedId(), 0); }

bool TfrmxkZusatzEtikett::Geaendert() const {
    return Geaendert(FMani.AuswahlArtGet(), FMani.FilialListeGet(), GewaehlteArt(), filAuswahl->SelectedFils_Get());
}

void TfrmxkZusatzEtikett::Buchen() {
    QList<qint16> liste;
    // The view's int numbers are narrowed back to qint16 and the kind to quint8 for the manager.
    for (int f : filAuswahl->SelectedFils_Get()) liste << qint16(f);
    FMani.Buchen(quint8(GewaehlteArt()), liste);
}

void TfrmxkZusatzEtikett::btnBuchenClick() {
    // Unchanged: nothing happens and the window stays open. Only the answer CJa posts and closes
    // with accept.
    Aktion(CKtx + QStringLiteral("Buchen"), [this] {
        if (!Geaendert()) return;
        if (TQLNInfo::ShowMeldung(4, {}, QStringLiteral("STANDARD"), 1104) != CJa) return;
        Buchen();
        accept();
    });
}

// Unchanged: close without asking. Any answer but CJa closes and drops the edits; CJa posts first,
// then closes.
void TfrmxkZusatzEtikett::btnBeendenClick() {
    Aktion(CKtx + QStringLiteral("btnBeendenClick"), [this] {
        if (!Geaendert()) {
            // The base class reject is called directly; calling reject() here would land in the
            // override and run this method again.
            TQLNForm::reject();
            return;
        }
        if (TQLNInfo::ShowMeldung(4, {}, QStringLiteral("STANDARD"), 1105) != CJa) {
            TQLNForm::reject();
            return;
        }
        Buchen();
        accept();
    });
}

void TfrmxkZusatzEtikett::reject() { btnBeendenClick(); }

bool TXKZusEtiFilwConfigurator::Execute(const QString& id) {
    try {
        // The dialog lives on the stack for the modal run; its form name is "frmStdZusaEtiFilw"
        // followed by the id.
        TfrmxkZusatzEtikett frm(nullptr);
        frm.QLNFormInit(QStringLiteral("frmStdZusaEtiFilw") + id);
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKZusEtiFilwConfigurator.Execute"), e, true);
        return false;
    }
}

void InitUnit_XKZusEti() {
    // Counts calls so that only the first one registers the configurator; every later call returns
    // at once.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKZusEtiFilwConfigurator>(), QStringLiteral("ZusEti"),
                           QStringLiteral("Zusatzetikett Druckbedingungen"),
                           QStringLiteral("Legt fest, unter Welchen Bedingungen Zusatzetiketten gedruckt werden können."),
                           QStringLiteral("ZUSATZ, Zusatzetikett, Etikett"));
}
