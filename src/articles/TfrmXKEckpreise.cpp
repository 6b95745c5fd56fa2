/*
 * Shows and edits price-point levels. In view mode the combo lists the levels stored by
 * FEPUmrechnMani, and choosing one loads its rows into FListe and the grid. In new and change mode
 * the combo lists currencies instead, the date field and the row entry group appear, and FListe
 * edits the rows until Buchen posts them through TXKEckpreisBuchung. ChangeModus is the one switch
 * for the whole layout: it sets visibility first and then calls ComboFuellen, which in view mode
 * shows a level through EckpreislageZeigen. Keys and Esc are routed to the same button handlers,
 * so they follow the current mode.
 */
#include "TfrmXKEckpreise.h"

#include "TDezimalFeld.h"
#include "common/QLNDatum.h"
#include "host/ui/TQLNDatumEdit.h"
#include "host/ui/TVTQLNVRList.h"
#include "registry/Triveltaclass.h"
#include "host/ui/TQLNFensterTeile.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Prefix of the action names handed to Aktion, e.g. "TfrmXKEckpreise.btnNeuClick".
const QString CKlasse = QStringLiteral("TfrmXKEckpreise");
// Column indexes of vriEckpreise, in the order the constructor adds the columns: three value
// columns, then the narrow delete column.
enum : int { spVon, spBis, spEckpreis, spLoeschen };

// Combo text of a level in view mode: the currency, then "ab" and the start date as dd.MM.yyyy.
QString LageText(const TZEV_EckpreislagenRec& l) {
    return QStringLiteral("%1 - ab %2").arg(l.Waehrung, l.AbDatum.toString(QStringLiteral("dd.MM.yyyy")));
}

QLabel* Hinweistext(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}
}  // namespace

TfrmXKEckpreise::TfrmXKEckpreise(QWidget* parent) : TQLNForm(parent) {
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Eckpreislagen")));
    setFixedWidth(520);
    setMinimumHeight(551);
    auto* lay = new QVBoxLayout(this);
    auto* kopf = new QLabel(QStringLiteral("Eckpreislagen"), this);
    TQLNFensterTeile::Ueberschrift(*kopf);
    lay->addWidget(kopf);

    auto* grpLage = new QGroupBox(QStringLiteral("Eckpreislagen"), this);
    auto* gl = new QVBoxLayout(grpLage);
    gl->addWidget(Hinweistext(QStringLiteral("Geben Sie hier an, für welche Währung und ab wann die Eckpreislage gelten "
                                             "soll. Eckpreislagen, die in der Vergangenheit liegen, können nicht mehr "
                                             "nachträglich bearbeitet oder gelöscht werden."),
                              grpLage));
    auto* zeile = new QHBoxLayout;
    lblLage = new QLabel(QStringLiteral("Eckpreislage:"), grpLage);
    cbLage = new QComboBox(grpLage);
    cbLage->setObjectName(QStringLiteral("cbLage"));
    cbLage->setMinimumWidth(180);
    lblAbDatum = new QLabel(QStringLiteral("Ab Datum"), grpLage);
    edtAbDatum = new TQLNDatumEdit(grpLage);
    edtAbDatum->setObjectName(QStringLiteral("edtAbDatum"));
    zeile->addWidget(lblLage);
    zeile->addWidget(cbLage);
    zeile->addSpacing(12);
    zeile->addWidget(lblAbDatum);
    zeile->addWidget(edtAbDatum);
    zeile->addStretch();
    gl->addLayout(zeile);
    lay->addWidget(grpLage);

    auto* grpPreise = new QGroupBox(QStringLiteral("Eckpreise"), this);
    auto* pl = new QVBoxLayout(grpPreise);
    pl->addWidget(Hinweistext(QStringLiteral("Fügen Sie hier Ihre Eckpreise ein, auf die die Preise in dem jeweiligen "
                                             "Intervall gerundet werden sollen. Tragen Sie den Eckpreis 0 ein, falls ein "
                                             "Preis in dem Preisintervall nicht gerundet werden soll."),
                              grpPreise));
    vriEckpreise = new TVTQLNVRList(grpPreise);
    vriEckpreise->setObjectName(QStringLiteral("vriEckpreise"));
    // The three value columns are right-aligned with two decimals; their indexes from AddColumn
    // are taken to be spVon, spBis and spEckpreis in that order.
    for (const char* h : {"Von", "Bis", "Eckpreis"}) {
        const int s = vriEckpreise->AddColumn(QString::fromUtf8(h), 120);
        vriEckpreise->Columns()[s].Alignment = Qt::AlignRight | Qt::AlignVCenter;
        vriEckpreise->Columns()[s].Nachkommastellen = 2;
    }
    vriEckpreise->AddColumn(QString(), 28);
    vriEckpreise->Columns()[spEckpreis].Farbe = GetQLNColor(121);
    // Only the price-point column gets an editor: a required decimal from 0 to 999999 with two
    // places.
    TVRSpaltenEditor dez;
    dez.Art = TVRZellArt::Dezimal;
    dez.MaxLaenge = 12;
    dez.Minimum = 0;
    dez.Maximum = 999999;
    dez.Nachkommastellen = 2;
    dez.Pflicht = true;
    vriEckpreise->SetSpaltenEditor(spEckpreis, dez);
    // The delete column shows the glyph in every row; no other cell has one.
    vriEckpreise->ZellGlyph = [](const TVRRow&, int spalte) {
        return spalte == spLoeschen ? TQLNGlyphen::NachNummer(12) : TQLNGlyph::Keine;
    };
    // An edit is kept only in the price-point column, outside view mode, for a non-negative value,
    // and only if FListe.EckpreisAendern accepts it for that row. Because of the short-circuit
    // order, FListe is not touched when an earlier test fails.
    vriEckpreise->ZelleAendernErlaubt = [this](const TVRRow& row, int spalte, const QVariant&, const QVariant& neu) {
        return spalte == spEckpreis && FAktModus != emAnsicht && neu.toDouble() >= 0 &&
               FListe.EckpreisAendern(row.Index(), neu.toDouble());
    };
    // Clicking the delete column asks and then removes that row. In view mode the column is hidden
    // and the click is ignored.
    connect(vriEckpreise, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == spLoeschen && FAktModus != emAnsicht) ZeileLoeschen(i.row());
    });
    pl->addWidget(vriEckpreise, 1);
    lay->addWidget(grpPreise, 1);

    grpNeu = new QGroupBox(QStringLiteral("Neuen Eckpreis anlegen"), this);
    auto* nl = new QHBoxLayout(grpNeu);
    edtBis = TDezimalFeld::Erzeuge(grpNeu, 12, 9, 2);
    edtBis->setObjectName(QStringLiteral("edtBis"));
    edtEckpreis = TDezimalFeld::Erzeuge(grpNeu, 12, 9, 2);
    edtEckpreis->setObjectName(QStringLiteral("edtEckpreis"));
    btnHinzufuegen = new QPushButton(QStringLiteral("Hinzufügen"), grpNeu);
    btnHinzufuegen->setToolTip(QStringLiteral("Eckpreis einfügen (Einfg)"));
    btnHinzufuegen->setIcon(TQLNGlyphen::Icon(TQLNGlyph::Hinzufuegen));
    nl->addWidget(new QLabel(QStringLiteral("Bis-Preis:"), grpNeu));
    nl->addWidget(edtBis);
    nl->addWidget(new QLabel(QStringLiteral("Eckpreis:"), grpNeu));
    nl->addWidget(edtEckpreis);
    nl->addWidget(btnHinzufuegen);
    lay->addWidget(grpNeu);

    auto* knoepfe = new QHBoxLayout;
    btnNeu = new QPushButton(QStringLiteral("Neuanlage (F3)"), this);
    btnBearbeiten = new QPushButton(QStringLiteral("Bearbeiten (F4)"), this);
    btnBuchen = new QPushButton(QStringLiteral("Buchen (F5)"), this);
    btnLoeschen = new QPushButton(QStringLiteral("Loeschen"), this);
    btnLoeschen->setToolTip(QStringLiteral("Loeschen sie den selektierten Eintrag."));
    btnBeenden = new QPushButton(QStringLiteral("Beenden"), this);
    for (QPushButton* b : {btnNeu, btnBearbeiten, btnBuchen, btnLoeschen, btnBeenden}) {
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
    }
    lay->addLayout(knoepfe);

    connect(btnHinzufuegen, &QPushButton::clicked, this, [this] { NeuenEckpreisEinfuegen(); });
    connect(btnNeu, &QPushButton::clicked, this, [this] { btnNeuClick(); });
    // Bearbeiten only switches the mode. ChangeModus then refills the combo with currencies and
    // preselects the current level's currency.
    connect(btnBearbeiten, &QPushButton::clicked, this, [this] {
        Aktion(CKlasse + QStringLiteral(".btnBearbeitenClick"), [&] { ChangeModus(emAendern); });
    });
    connect(btnBuchen, &QPushButton::clicked, this, [this] { btnBuchenClick(); });
    connect(btnLoeschen, &QPushButton::clicked, this, [this] { btnLoeschenClick(); });
    connect(btnBeenden, &QPushButton::clicked, this, [this] { btnBeendenClick(); });
    // A choice loads a level only in view mode and only when the user made it. FFuellen blocks the
    // index changes that ComboFuellen causes itself, and in the other modes the combo holds
    // currencies, not levels.
    connect(cbLage, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (FFuellen || FAktModus != emAnsicht || i < 0 || i >= FEckpreislagen.size()) return;
        Aktion(CKlasse + QStringLiteral(".cbLageChange"), [&] { EckpreislageZeigen(FEckpreislagen[i]); });
    });

    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmStdEckpreiseEPL"));
    // FAktModus starts at emKeiner, so this call is not skipped as "same mode" and builds the
    // view-mode layout and the combo.
    ChangeModus(emAnsicht);
}

// In view mode this reloads the levels and selects the one equal to FAktEckpreislage. Otherwise it
// lists the currencies and selects the current currency, or the first one. Example: three levels
// and no current Ident give wahl 0, 1, 2 in turn, so the last level is selected.
void TfrmXKEckpreise::ComboFuellen() {
    FFuellen = true;
    cbLage->clear();
    int wahl = -1;
    if (FAktModus == emAnsicht) {
        FEckpreislagen = FEPUmrechnMani.EckpreislagenGet();
        for (int i = 0; i < FEckpreislagen.size(); ++i) {
            cbLage->addItem(LageText(FEckpreislagen[i]));
            // Without a current level the last entry wins.
            if (FAktEckpreislage.Ident.IsNull() || FEckpreislagen[i].Equals(FAktEckpreislage)) wahl = i;
        }
    } else {
        const QStringList waehrungen = FEPUmrechnMani.Waehrungen_Goc();
        cbLage->addItems(waehrungen);
        wahl = waehrungen.isEmpty() ? -1 : 0;
        for (int i = 0; i < waehrungen.size(); ++i)
            if (waehrungen[i].compare(FAktEckpreislage.Waehrung, Qt::CaseInsensitive) == 0) wahl = i;
    }
    // This fires currentIndexChanged while FFuellen is still true, so the handler ignores it. The
    // level is shown explicitly below, once the flag is cleared.
    cbLage->setCurrentIndex(wahl);
    FFuellen = false;
    if (FAktModus == emAnsicht) {
        // With no stored level, an empty record is shown. This gives an empty grid and a hidden
        // Bearbeiten.
        if (wahl >= 0) EckpreislageZeigen(FEckpreislagen[wahl]);
        else EckpreislageZeigen({});
    }
}

// Rebuilds every row from FListe.Zeilen, so grid row n is always Zeilen[n]. ZelleAendernErlaubt
// and ZeileLoeschen pass row indexes to FListe on that basis.
void TfrmXKEckpreise::GridFuellen() {
    vriEckpreise->BeginUpdate();
    vriEckpreise->Rows().Clear();
    for (const TEckpreisZeile& z : FListe.Zeilen) vriEckpreise->Rows().AddRow({z.Von, z.Bis, z.Eckpreis, QString()});
    vriEckpreise->EndUpdate();
}

void TfrmXKEckpreise::EckpreislageZeigen(const TZEV_EckpreislagenRec& lage) {
    FAktEckpreislage = lage;
    // A null Ident, from an empty record or after Clear, gives an empty list without asking the
    // manager.
    FListe.Laden(lage.Ident.IsNull() ? QList<TEckpreisPaar>() : FEPUmrechnMani.EckPreise_4_Ident(lage.Ident, true));
    GridFuellen();
    // Bearbeiten appears only in view mode and only for a level that
    // TXKEckpreisBuchung::Bearbeitbar allows.
    const bool bearbeitbar = FAktModus == emAnsicht && TXKEckpreisBuchung::Bearbeitbar(lage);
    btnBearbeiten->setVisible(bearbeitbar);
    btnBearbeiten->setEnabled(bearbeitbar);
}

// Ignored for the current mode and for values outside 1..3. FAktModus is set before ComboFuellen
// runs, because ComboFuellen branches on it.
void TfrmXKEckpreise::ChangeModus(int m) {
    if (m == FAktModus || m <= emKeiner || m > emAendern) return;
    FAktModus = m;
    const bool ansicht = m == emAnsicht;
    lblLage->setText(ansicht ? QStringLiteral("Eckpreislage:") : QStringLiteral("Währung:"));
    // In change mode the currency of the level is fixed; in new mode it can be chosen.
    cbLage->setEnabled(m != emAendern);
    lblAbDatum->setVisible(!ansicht);
    edtAbDatum->setVisible(!ansicht);
    edtAbDatum->setEnabled(m == emNeu);  // the calendar button goes with the field
    // New mode starts from today. Change mode shows the level's own start date in a field that
    // stays disabled.
    if (m == emNeu) edtAbDatum->SetText(QLNDatum::Jetzt().date().toString(QStringLiteral("dd.MM.yyyy")));
    if (m == emAendern) edtAbDatum->SetText(FAktEckpreislage.AbDatum.toString(QStringLiteral("dd.MM.yyyy")));
    grpNeu->setVisible(!ansicht);
    btnBuchen->setVisible(!ansicht);
    vriEckpreise->SetColumnVisible(spLoeschen, !ansicht);
    vriEckpreise->SetNurLesen(ansicht);
    btnNeu->setVisible(ansicht);
    // Outside view mode Bearbeiten is hidden here. In view mode, EckpreislageZeigen decides it
    // through ComboFuellen below.
    if (!ansicht) btnBearbeiten->setVisible(false);
    btnLoeschen->setVisible(m == emAendern);
    ComboFuellen();
    if (!ansicht) edtBis->setFocus();
}

// Unreadable input becomes -1, and FListe.Einfuegen rejects it with a negative position. On
// success the grid is rebuilt, the new row is selected, and both fields are prefilled with the
// values Einfuegen reports for the next row, ready for the next entry.
void TfrmXKEckpreise::NeuenEckpreisEinfuegen() {
    if (FAktModus == emAnsicht) return;
    Aktion(CKlasse + QStringLiteral(".NeuenEckpreisEinfuegen"), [&] {
        const double bis = TDezimalFeld::Lies(edtBis->text()).value_or(-1);
        const double eck = TDezimalFeld::Lies(edtEckpreis->text()).value_or(-1);
        double naechsterBis = 0, naechsterEck = 0;
        const int pos = FListe.Einfuegen(bis, eck, &naechsterBis, &naechsterEck);
        if (pos < 0) return;
        GridFuellen();
        vriEckpreise->SelectRow(&vriEckpreise->Rows().Row(pos));
        edtBis->setText(TDezimalFeld::Text(naechsterBis));
        edtEckpreis->setText(TDezimalFeld::Text(naechsterEck));
        edtBis->setFocus();
        edtBis->selectAll();
    });
}

void TfrmXKEckpreise::ZeileLoeschen(int zeile) {
    Aktion(CKlasse + QStringLiteral(".vriEckpreiseClick"), [&] {
        // Only a Yes answer removes the row.
        if (TQLNInfo::ShowMeldung(mkJaNein, {}, QStringLiteral("STANDARD"), 10) != mrJa) return;
        FListe.Loeschen(zeile);
        GridFuellen();
    });
}

// From a shown level, the answer decides whether its rows are kept as the start of the new level
// (Yes), dropped (No), or nothing happens (cancel). The currency is kept so that ComboFuellen
// preselects it. GridFuellen runs last, because ChangeModus in new mode does not reload FListe.
void TfrmXKEckpreise::btnNeuClick() {
    Aktion(CKlasse + QStringLiteral(".btnNeuClick"), [&] {
        if (FAktModus != emAnsicht) return;
        if (!FAktEckpreislage.Ident.IsNull()) {
            const int antwort = TQLNInfo::ShowMeldung(mkJaNeinAbbruch, {}, QStringLiteral("TRIVELTA"), 1037);
            if (antwort == mrAbbruch) return;
            if (antwort != mrJa) FListe.Zeilen.clear();  // Yes keeps the shown rows as a start
        } else {
            FListe.Zeilen.clear();
        }
        const QString waehrung = FAktEckpreislage.Waehrung;
        FAktEckpreislage.Clear();
        FAktEckpreislage.Waehrung = waehrung;
        ChangeModus(emNeu);
        GridFuellen();
    });
}

// New mode tests currency and date, posts a new level, and keeps the ident returned by
// NeueLageBuchen so that view mode selects the new level. Change mode tests the stored level and
// saves the pairs under its Ident; a failed test or a null Ident returns false.
bool TfrmXKEckpreise::Buchen() {
    const QList<TEckpreisPaar> paare = FListe.Paare();
    if (FAktModus == emNeu) {
        const QString waehrung = cbLage->currentText();
        const QDate datum = edtAbDatum->Datum();
        if (!TXKEckpreisBuchung::Eckpreislage_Testen(FEPUmrechnMani, waehrung, datum, true)) return false;
        FAktEckpreislage = {waehrung, datum, TXKEckpreisBuchung::NeueLageBuchen(FEPUmrechnMani, waehrung, datum, paare)};
        return true;
    }
    if (!TXKEckpreisBuchung::Eckpreislage_Testen(FEPUmrechnMani, FAktEckpreislage.Waehrung, FAktEckpreislage.AbDatum, false) ||
        FAktEckpreislage.Ident.IsNull())
        return false;
    FEPUmrechnMani.EckPreiseSpeichern(FAktEckpreislage.Ident, paare);
    return true;
}

void TfrmXKEckpreise::btnBuchenClick() {
    Aktion(CKlasse + QStringLiteral(".btnBuchenClick"), [&] {
        if (FAktModus == emAnsicht) return;
        if (TQLNInfo::ShowMeldung(mkJaNein, {}, QStringLiteral("STANDARD"), 1104) != mrJa) return;
        // When Buchen fails, the mode stays, so the entries can still be corrected.
        if (Buchen()) ChangeModus(emAnsicht);
    });
}

void TfrmXKEckpreise::btnLoeschenClick() {
    Aktion(CKlasse + QStringLiteral(".btnLoeschenClick"), [&] {
        if (FAktModus != emAendern) return;
        if (TQLNInfo::ShowMeldung(mkJaNein, {}, QStringLiteral("STANDARD"), 10) != mrJa) return;
        // The level is deleted by currency and start date. Clearing the current level then makes
        // view mode select the last stored level.
        FEPUmrechnMani.EckPreiseLoeschen(FAktEckpreislage.Waehrung, FAktEckpreislage.AbDatum);
        TQLNInfo::ShowMeldung(mkHinweis, {}, QStringLiteral("STANDARD"), 1106);
        FAktEckpreislage.Clear();
        ChangeModus(emAnsicht);
    });
}

// In view mode this closes the window. Otherwise it offers to post and returns to view mode
// whatever Buchen returns.
void TfrmXKEckpreise::btnBeendenClick() {
    if (FAktModus == emAnsicht) {
        accept();
        return;
    }
    Aktion(CKlasse + QStringLiteral(".btnBeendenClick"), [&] {
        if (TQLNInfo::ShowMeldung(mkJaNein, {}, QStringLiteral("STANDARD"), 1105) == mrJa) Buchen();
        // Back to the view in any case; what was not posted is dropped.
        if (FAktEckpreislage.Ident.IsNull()) FAktEckpreislage.Clear();
        // A new level that was not posted has a null Ident and is cleared, so the view falls back
        // to the last stored level. A changed level keeps its Ident and is shown again from
        // storage, without the unposted row edits.
        ChangeModus(emAnsicht);
    });
}

// Esc never closes directly while a level is edited; it goes through btnBeendenClick.
void TfrmXKEckpreise::reject() { btnBeendenClick(); }

// F3, F4, F5 and Delete act only when their button is visible, so they follow the mode. Insert
// always calls NeuenEckpreisEinfuegen, which ignores view mode itself. Delete and Enter fall
// through to the base class when they are not used here.
void TfrmXKEckpreise::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_F3: if (btnNeu->isVisible()) btnNeuClick(); return;
        case Qt::Key_F4: if (btnBearbeiten->isVisible()) btnBearbeiten->click(); return;
        case Qt::Key_F5: if (btnBuchen->isVisible()) btnBuchenClick(); return;
        case Qt::Key_Insert: NeuenEckpreisEinfuegen(); return;
        case Qt::Key_Delete:
            if (btnLoeschen->isVisible()) {
                btnLoeschenClick();
                return;
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (edtBis->hasFocus() || edtEckpreis->hasFocus()) {
                NeuenEckpreisEinfuegen();
                return;
            }
            break;
        default: break;
    }
    TQLNForm::keyPressEvent(e);
}

// Runs a modal window under the form name "frmStdEckpreise" plus id. An exception is registered
// and returns false instead of escaping.
bool TXKEckPreisConfigurator::Execute(const QString& id) {
    try {
        TfrmXKEckpreise frm;
        frm.QLNFormInit(QStringLiteral("frmStdEckpreise") + id);
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKEckPreisConfigurator.Execute"), e, true);
        return false;
    }
}

// The static counter lets only the first call register the "EPL" configurator.
void InitUnit_XKEckpreise() {
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKEckPreisConfigurator>(), QStringLiteral("EPL"), QStringLiteral("Eckpreislagen"),
                           QStringLiteral("Legt bestimmte Eckpreise für verschiedene Währungen fest, auf die die Preise "
                                          "gerundet werden soll"),
                           QStringLiteral("Eckpreis, Währung, Runden, Umrechnen"));
}
