/*
 * Edits the invoice-check settings on three tabs: days before the current date, two client lists
 * (client pairs, and clients with an address) and eight check boxes. Werte_aus_DB_lesen loads
 * clients and business partners, builds the client choice list, keeps the stored options in FAusDB
 * and shows them through Zeigen. Werte_vom_Schirm reads everything back, and btnBuchenClick hands
 * old and new options to TZEV_ReKoLogik::Schreiben and redisplays them. Both lists are built by
 * Liste, which wires the delete glyph, the cell editors, click handling and the mapping from
 * chosen names to ID cells.
 */
#include "TfrmXKReko.h"

#include "TZahlFenster.h"
#include "host/TIntPair2String.h"
#include "host/TQLNInfo.h"
#include "host/ui/TQLNGlyphen.h"
#include "host/ui/TVTQLNVRList.h"
#include "registry/Triveltaclass.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// A null pair becomes an empty cell rather than a formatted key.
QString Paar(const TIntPair& p) { return p.IsNull() ? QString() : TIntPair2String(p); }
}  // namespace

TfrmXKReko::TfrmXKReko(const QString& id, QWidget* parent) : TQLNForm(parent) {
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Rechnungs-, Gutschritskontrolle")));
    auto* layout = new QVBoxLayout(this);
    auto* seiten = new QTabWidget(this);

    auto* zeitraum = new QWidget(seiten);
    auto* fz = new QFormLayout(zeitraum);
    seTage = new QSpinBox(zeitraum);
    // QSpinBox clamps setValue to this range, so a stored 0 shows as 1 and is written back as 1.
    seTage->setRange(1, 99999);
    fz->addRow(QStringLiteral("Tage vor Tagesdatum"), seTage);
    seiten->addTab(zeitraum, QStringLiteral("Zeitraum"));

    auto* mandanten = new QWidget(seiten);
    auto* fm = new QVBoxLayout(mandanten);
    grpMandanten = new QGroupBox(QStringLiteral("Mandanten"), mandanten);
    auto* gm = new QVBoxLayout(grpMandanten);
    vtFriends = Liste(grpMandanten, QStringLiteral("Mandant A"), QStringLiteral("Mandant B"), "vtFriends");
    gm->addWidget(vtFriends);
    fm->addWidget(grpMandanten, 1);
    grpOrge = new QGroupBox(QStringLiteral("Organisationseinheiten"), mandanten);
    auto* go = new QVBoxLayout(grpOrge);
    vtOrge = Liste(grpOrge, QStringLiteral("Mandant"), QStringLiteral("Adresse"), "vtOrge");
    go->addWidget(vtOrge);
    fm->addWidget(grpOrge, 1);
    seiten->addTab(mandanten, QStringLiteral("Mandanten"));

    auto* weiteres = new QWidget(seiten);
    auto* fw = new QVBoxLayout(weiteres);
    // Each call appends one box, so the order of the calls below is the display order.
    const auto box = [&](const char* text) {
        auto* c = new QCheckBox(QString::fromUtf8(text), weiteres);
        fw->addWidget(c);
        return c;
    };
    chkGuKo = box("Gutschriftskontrolle verwenden");
    chkZR = box("Zentralregulierung verwenden");
    chkLiefNaReDa = box("Warnen wenn Liefertermin nach Rechnungsdatum");
    chkWEMandFilter = box("Wareneingänge nach Mandanten einschränken");
    chkWarnLIRESTAB = box("Warnen wenn Lieferant und Rechnungssteller abweichen");
    chkSchnellerf = box("Schnellerfassung verwenden");
    chkInvoicLSOnly = box("WEs bei Invoic nur über LS-Nummern");
    chkWESchutzUnvo = box("WE geschützt bei unvollständigen Rechnungen");
    fw->addStretch(1);
    seiten->addTab(weiteres, QStringLiteral("Weiteres"));
    layout->addWidget(seiten, 1);

    const TZahlFenster::TLeiste leiste = TZahlFenster::BuchenBeenden(this, layout, [this] { btnBuchenClick(); });
    btnBuchen = leiste.Buchen;
    btnBeenden = leiste.Beenden;
    resize(640, 520);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmStdReKo") + id);
    Werte_aus_DB_lesen();
}

// Both lists share this column order: delete glyph, first ID, first name, second ID, second name.
// Each ID column must stay directly before its name column, because the edit handler writes the
// key to spalte - 1.
TVTQLNVRList* TfrmXKReko::Liste(QWidget* parent, const QString& name1, const QString& name2, const char* name) {
    auto* l = new TVTQLNVRList(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->AddColumn(QString(), 24);
    l->AddColumn(QStringLiteral("ID1"), 0, false);
    l->AddColumn(name1, 220);
    l->AddColumn(QStringLiteral("ID2"), 0, false);
    l->AddColumn(name2, 260);
    // Adds the empty row used for new entries. ListeKlick never deletes it.
    l->SetLeerzeile(true);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);  // clicks start the editors
    // Every cell of a new row starts as an empty string.
    l->NeueZeileVorbelegen = [](TVRRow& row) {
        for (QVariant& c : row.Cells) c = QString();
    };
    l->ZellGlyph = [](const TVRRow&, int spalte) { return spalte == CBild ? TQLNGlyph::Loeschen : TQLNGlyph::Keine; };
    // The first name column always offers the client list, as does the second column in vtFriends.
    // In vtOrge the second column gets the active business partners of the row's client, rebuilt
    // on every call. They go into the member FAdressWahl because a pointer to it is returned. A
    // row without a client gets an empty list.
    l->ZellEditor = [this, l](const TVRRow& row, int spalte) -> const TVRSpaltenEditor* {
        if (spalte == CName1 || (spalte == CName2 && l == vtFriends)) return &FMandWahl;
        if (spalte != CName2) return nullptr;
        // the usable business partners of the row's client
        FAdressWahl = {};
        FAdressWahl.Art = TVRZellArt::Auswahl;
        const TIntPair mand = String2TIntPair(row.Text(CId1));
        for (const TGpEintrag& g : FPartner.Eintraege())
            if (g.Mandant == mand && g.Aktiv && !mand.IsNull()) FAdressWahl.Werte << g.Name;
        return &FAdressWahl;
    };
    connect(l, &QAbstractItemView::clicked, this, [this, l](const QModelIndex& i) {
        ListeKlick(l, l->Model().RowOf(i), i.column());
    });
    connect(l, &TVTQLNVRList::CellEdited, this, [this, l](TVRRow* row, int spalte, const QVariant&, const QVariant& neu) {
        if (!row) return;
        const QString name = neu.toString();
        if (spalte == CName1 || (spalte == CName2 && l == vtFriends)) {
            TIntPair id;
            FMandanten.Get_Mandant_By_Name(name, id);
            row->Cells[spalte - 1] = Paar(id);
            // The chosen address belongs to the previous client, so changing the client in vtOrge
            // clears it.
            if (l == vtOrge && spalte == CName1) row->Cells[CId2] = row->Cells[CName2] = QString();
        } else if (spalte == CName2) {
            const TIntPair mand = String2TIntPair(row->Text(CId1));
            for (const TGpEintrag& g : FPartner.Eintraege())
                if (g.Mandant == mand && g.Aktiv && g.Name == name) {
                    row->Cells[CId2] = Paar(g.Id);
                    row->Cells[CName2] = g.Ort.isEmpty() ? g.Name : g.Name + QStringLiteral(", ") + g.Ort;
                }
        }
        l->RefreshRow(row);
    });
    return l;
}

// Clicks are the only way into editing. A click on the glyph of a filled row asks question 981 and
// deletes the row on Ja. A glyph click on the empty row opens its first name, a click on either
// name column opens that cell, and clicks on other columns do nothing.
void TfrmXKReko::ListeKlick(TVTQLNVRList* liste, TVRRow* row, int spalte) {
    if (!row) return;
    Aktion(QStringLiteral("TfrmXKReko.ListeKlick"), [&] {
        if (spalte == CBild && !liste->IstLeerzeile(row)) {
            if (TQLNInfo::ShowMeldung(mkJaNein, {QStringLiteral("Möchten Sie wirklich löschen?")},
                                      QStringLiteral("STANDARD"), 981) == mrJa)
                liste->LoescheZeile(row);
            return;
        }
        const int ziel = spalte == CBild ? CName1 : spalte;
        if (ziel != CName1 && ziel != CName2) return;
        const QModelIndex i = liste->IndexOfRow(row, ziel);
        liste->setCurrentIndex(i);
        liste->edit(i);
    });
}

QString TfrmXKReko::MandName(const TIntPair& id) const { return FMandanten.NameVon(id); }

void TfrmXKReko::Werte_aus_DB_lesen() {
    Aktion(QStringLiteral("TfrmXKReko.Werte_aus_DB_lesen"), [this] {
        FMandanten.Laden();
        FPartner.Laden();
        // The choice list is reset before refilling, and both lists' editors point to it.
        FMandWahl = {};
        FMandWahl.Art = TVRZellArt::Auswahl;
        FMandWahl.Werte = FMandanten.Namen();
        FAusDB = TZEV_ReKoLogik::Laden();
        // With one client or none the pair group is hidden, and Werte_vom_Schirm then keeps the
        // stored pairs.
        grpMandanten->setVisible(FMandanten.Eintraege().size() > 1);
        Zeigen(FAusDB);
    });
}

// Replaces both lists completely. Client names are looked up afresh, while the address column
// shows the stored Beschreibung.
void TfrmXKReko::Zeigen(const TZEV_ReKo_Options& o) {
    seTage->setValue(o.Tage_Minus);
    chkGuKo->setChecked(o.GuKo);
    chkZR->setChecked(o.ZR);
    chkLiefNaReDa->setChecked(o.LiefNaReDa);
    chkWEMandFilter->setChecked(o.WEMandFilter);
    chkWarnLIRESTAB->setChecked(o.WarnLIRESTAB);
    chkSchnellerf->setChecked(o.Schnellerf);
    chkInvoicLSOnly->setChecked(o.InvoicLSOnly);
    chkWESchutzUnvo->setChecked(o.WESchutzUnvo);
    vtFriends->BeginUpdate();
    vtFriends->Rows().Clear();
    for (const TMandFriend& f : o.MandFriends)
        vtFriends->Rows().AddRow({QString(), Paar(f.A), MandName(f.A), Paar(f.B), MandName(f.B)});
    vtFriends->EndUpdate();
    vtOrge->BeginUpdate();
    vtOrge->Rows().Clear();
    for (const TMandOrge& g : o.MandOrge)
        vtOrge->Rows().AddRow({QString(), Paar(g.Mandant), MandName(g.Mandant), Paar(g.Adresse), g.Beschreibung});
    vtOrge->EndUpdate();
}

TZEV_ReKo_Options TfrmXKReko::Werte_vom_Schirm() const {
    TZEV_ReKo_Options o;
    o.Tage_Minus = seTage->value();
    o.GuKo = chkGuKo->isChecked();
    o.ZR = chkZR->isChecked();
    o.LiefNaReDa = chkLiefNaReDa->isChecked();
    o.WEMandFilter = chkWEMandFilter->isChecked();
    o.WarnLIRESTAB = chkWarnLIRESTAB->isChecked();
    o.Schnellerf = chkSchnellerf->isChecked();
    o.InvoicLSOnly = chkInvoicLSOnly->isChecked();
    o.WESchutzUnvo = chkWESchutzUnvo->isChecked();
    QList<TMandFriend> friends;
    for (int i = 0; i < vtFriends->Rows().Count(); ++i) {
        const TVRRow& r = vtFriends->Rows().Row(i);
        // Rows are passed on as read, including any with empty keys; TZEV_ReKoLogik turns them
        // into the lists that are stored.
        friends.append({String2TIntPair(r.Text(CId1)), String2TIntPair(r.Text(CId2))});
    }
    // A hidden group keeps the stored pairs.
    o.MandFriends = grpMandanten->isHidden() ? FAusDB.MandFriends : TZEV_ReKoLogik::FriendsUebernehmen(friends);
    QList<TMandOrge> orge;
    for (int i = 0; i < vtOrge->Rows().Count(); ++i) {
        const TVRRow& r = vtOrge->Rows().Row(i);
        orge.append({String2TIntPair(r.Text(CId1)), String2TIntPair(r.Text(CId2)), r.Text(CName2)});
    }
    o.MandOrge = TZEV_ReKoLogik::OrgesUebernehmen(orge);
    return o;
}

void TfrmXKReko::btnBuchenClick() {
    Aktion(QStringLiteral("TfrmXKReko.btnBuchenClick"), [this] {
        const TZEV_ReKo_Options neu = Werte_vom_Schirm();
        // If Schreiben throws, FAusDB and the screen stay as they were.
        TZEV_ReKoLogik::Schreiben(FAusDB, neu);
        FAusDB = neu;
        Zeigen(FAusDB);  // dropped rows leave the lists
    });
}

bool TXKReKoConfigurator::Execute(const QString& id) {
    return TZahlFenster::Starte<TfrmXKReko>("TXKReKoConfigurator.Execute", id);
}

void InitUnit_XKReKo() {
    static int zaehler = 0;
    // The static counter lets only the first call register.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(
        XKClass<TXKReKoConfigurator>(), QStringLiteral("REKO"), QStringLiteral("Rechnungskontrolle (erweitert)"),
        QStringLiteral("Einstellungen der erweiterten Rechnungskontrolle, der Gutschriftskontrolle und der "
                       "Zentralregulierung."),
        QStringLiteral("Rechnungkontrolle, Gutschriftskontrolle, Zentralregulierung, REKO, GUKO, ZR, ZRVERW,INVOICE, "
                       "Elektronische Rechnung"));
}
