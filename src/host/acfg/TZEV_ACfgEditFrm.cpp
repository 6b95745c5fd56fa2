/*
 * Dialog that shows the edit frame of one configuration, with a heading, a description and a
 * computer line above it and Save and Cancel buttons below. Fuellen hands it the frame widget and
 * the data list that frame edits, and the dialog then owns both. SetNurAnzeige switches between
 * display and edit mode. Saving runs through Aktion and the Bestaetigen callback, and the dialog
 * closes only when that callback returns true.
 */
#include "TZEV_ACfgEditFrm.h"
#include "host/ui/TQLNFensterTeile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

TZEV_ACfgEditFrm::TZEV_ACfgEditFrm(bool nurAnzeige, QWidget* parent) : TQLNForm(parent), FNurAnzeige(nurAnzeige) {
    setObjectName(QStringLiteral("TZEV_ACfgEditFrm"));
    SetQLNFormPosStoreMode(2);
    auto* layout = new QVBoxLayout(this);
    lblUeberschrift = new QLabel(this);
    lblUeberschrift->setObjectName(QStringLiteral("lblUeberschrift"));
    TQLNFensterTeile::Ueberschrift(*lblUeberschrift, 1.2);
    layout->addWidget(lblUeberschrift);
    lblBeschreibung = new QLabel(this);
    lblBeschreibung->setObjectName(QStringLiteral("lblBeschreibung"));
    lblBeschreibung->setWordWrap(true);
    layout->addWidget(lblBeschreibung);
    lblRechner = new QLabel(this);
    lblRechner->setObjectName(QStringLiteral("lblRechner"));
    lblRechner->setWordWrap(true);
    layout->addWidget(lblRechner);
    pnlFrame = new QWidget(this);
    pnlFrame->setObjectName(QStringLiteral("pnlFrame"));
    FFrameLayout = new QVBoxLayout(pnlFrame);
    FFrameLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnlFrame, 1);

    auto* knoepfe = new QHBoxLayout();
    knoepfe->addStretch();
    btnSpeichern = new QPushButton(QStringLiteral("&Speichern (F5)"), this);
    btnSpeichern->setObjectName(QStringLiteral("btnSpeichern"));
    knoepfe->addWidget(btnSpeichern);
    connect(btnSpeichern, &QPushButton::clicked, this, &TZEV_ACfgEditFrm::Speichern);
    // The shortcut stays active while the button is hidden, so it checks display mode itself.
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, [this] {
        if (!FNurAnzeige) Speichern();
    });
    btnAbbrechen = new QPushButton(this);
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    connect(btnAbbrechen, &QPushButton::clicked, this, &TZEV_ACfgEditFrm::reject);
    knoepfe->addWidget(btnAbbrechen);
    layout->addLayout(knoepfe);

    // Called last because it uses btnSpeichern, btnAbbrechen and pnlFrame, which are created
    // above.
    SetNurAnzeige(nurAnzeige);
    resize(640, 480);
    QLNFormInit(QStringLiteral("frmACfgEdit"));
}

TZEV_ACfgEditFrm::~TZEV_ACfgEditFrm() {
    // The frame goes before the objects it may still look at.
    delete FFrame;
    FFrame = nullptr;
    FDaten.reset();
}

void TZEV_ACfgEditFrm::SetNurAnzeige(bool an) {
    FNurAnzeige = an;
    btnSpeichern->setVisible(!an);
    btnAbbrechen->setText(an ? QStringLiteral("S&chließen (Esc)") : QStringLiteral("&Abbrechen (Esc)"));
    pnlFrame->setEnabled(!an);
}

void TZEV_ACfgEditFrm::Fuellen(const QString& caption, const QString& beschreibung, const QString& rechnerText,
                               QWidget* frame, std::unique_ptr<TZEV_ACfgDataListe> daten) {
    // Any previous frame is deleted, so a second Fuellen replaces it; the old frame pointer must
    // not be used afterwards.
    delete FFrame;
    FFrame = frame;
    FDaten = std::move(daten);
    if (FFrame) {
        // Placing the frame inside pnlFrame means that disabling pnlFrame in display mode also
        // disables the frame.
        FFrame->setParent(pnlFrame);
        FFrameLayout->addWidget(FFrame);
        // A frame designed disabled becomes editable here; display mode disables the panel.
        FFrame->setEnabled(true);
        FFrame->show();
        // The frame gets the room it asks for; a larger stored size stays.
        resize(size().expandedTo(sizeHint()));
    }
    const QString titel = QStringLiteral("Konfiguration ") + caption;
    setWindowTitle(CaptionMitUnternehmensgruppe(titel));
    lblUeberschrift->setText(titel);
    lblBeschreibung->setText(beschreibung);
    lblBeschreibung->setVisible(!beschreibung.isEmpty());
    lblRechner->setText(rechnerText);
    lblRechner->setVisible(!rechnerText.isEmpty());
}

QString TZEV_ACfgEditFrm::RechnerText() const { return lblRechner->text(); }

void TZEV_ACfgEditFrm::Speichern() {
    // Also checked here because Speichern can be reached without the hidden button.
    if (FNurAnzeige) return;
    Aktion(QStringLiteral("TZEV_ACfgEditFrm.Speichern"), [this] {
        // Without a Bestaetigen callback, saving does nothing and the dialog stays open.
        if (Bestaetigen && Bestaetigen()) accept();
    });
}
