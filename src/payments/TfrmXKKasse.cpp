/*
 * Hosts the frame for user-defined payment means in a single tab. The frame does the posting, so
 * the window's own Buchen stays hidden and disabled, and Beenden only rejects the dialog. The
 * frame is initialised on the first show rather than in the constructor.
 */
#include "TfrmXKKasse.h"

#include "TQLN_ZMUDView.h"
#include "TZahlFenster.h"
#include "host/TQLNInfo.h"
#include "registry/Triveltaclass.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmXKKasse::TfrmXKKasse(const QString& id, QWidget* parent, IQLN_KontenServer* konten) : TQLNForm(parent) {
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Verwaltung benutzerdefinierter Zahlungsmittel")));
    auto* layout = new QVBoxLayout(this);
    auto* seiten = new QTabWidget(this);
    // konten is passed through as given; its default is nullptr.
    ZMUDView = new TQLN_ZMUDView(seiten, konten);
    seiten->addTab(ZMUDView, QStringLiteral("Benutzerdefinierte Gutscheine und Rabattscheine"));
    layout->addWidget(seiten, 1);
    auto* reihe = new QHBoxLayout;
    btnBuchen = new QPushButton(QStringLiteral("Buchen"), this);
    btnBuchen->setObjectName(QStringLiteral("btnBuchen"));
    btnBuchen->setVisible(false);  // the frame posts
    btnBuchen->setEnabled(false);
    reihe->addWidget(btnBuchen);
    reihe->addStretch(1);
    btnBeenden = new QPushButton(QStringLiteral("Beenden (Esc)"), this);
    btnBeenden->setObjectName(QStringLiteral("btnBeenden"));
    // Not auto-default, so the button does not become the dialog's default button when it takes
    // focus.
    btnBeenden->setAutoDefault(false);
    reihe->addWidget(btnBeenden);
    layout->addLayout(reihe);
    connect(btnBeenden, &QPushButton::clicked, this, &QDialog::reject);
    resize(1080, 640);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmStdKasse") + id);
}

void TfrmXKKasse::showEvent(QShowEvent* e) {
    TQLNForm::showEvent(e);
    if (FInitialisiert) return;
    // The flag is set before Initialisieren is called, so later shows skip it even if that first
    // call threw.
    FInitialisiert = true;
    ZMUDView->Initialisieren();
}

bool TXKKasseConfigurator::Execute(const QString& id) {
    return TZahlFenster::Starte<TfrmXKKasse>("TXKKasseConfigurator.Execute", id);
}

void InitUnit_XKKasse() {
    static int zaehler = 0;
    // Only the first call registers.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKKasseConfigurator>(), QStringLiteral("Gutscheine"),
                           QStringLiteral("Alternative Zahlungsmitteltypen-Verwaltung"),
                           QStringLiteral("Hier legen Sie eigene Zahlungsmittel an: Gutscheine und Rabattscheine mit "
                                          "ihren Regeln für die Kasse und ihren Fibu-Konten."),
                           QStringLiteral("Zahlungsmittel, Gutscheine, Kasse, Rabattscheine"));
}
