/*
 * Edits the ordered list of additional articles in a list view whose cells follow the Spalte
 * order. Zellen turns an entry into cells, adding the article number and till size looked up from
 * the product id. Nebenartikel turns a row back into an entry from the id text, size index,
 * description, flags and price. Konfig_2_Frame fills rows in stored order, the buttons add,
 * change, delete and move rows through the dialog, and Frame_2_Konfig clears the setting and
 * re-adds the rows in shown order.
 */
#include "TZEV_ACfg_EditFrame_Nebenartikel.h"

#include "TZEV_NebenartikelAnlageFrm.h"
#include "host/managers/TZEV_ArtikelDienst.h"
#include "host/ui/TVTQLNVRList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// The product id travels as text in a hidden column: {12, 3, 4} becomes "12/3/4", read back by
// ProduktIdAus.
QString ProduktIdText(const TIntTrio& id) { return QStringLiteral("%1/%2/%3").arg(id.A).arg(id.B).arg(id.C); }
TIntTrio ProduktIdAus(const QString& text) {
    const QStringList t = text.split(u'/');
    // Missing or non-numeric parts read 0: "12/3" gives {12, 3, 0}.
    return {t.value(0).toInt(), t.value(1).toInt(), t.value(2).toInt()};
}
}  // namespace

TZEV_ACfg_EditFrame_Nebenartikel::TZEV_ACfg_EditFrame_Nebenartikel(QWidget* owner) : QWidget(owner) {
    auto* l = new QVBoxLayout(this);
    vtList = new TVTQLNVRList(this);
    vtList->setObjectName(QStringLiteral("vtList"));
    vtList->setRootIsDecorated(false);
    vtList->BeginUpdate();
    vtList->AddColumn(QStringLiteral("Artikelnummer"), 100);
    // The unnamed columns hold the product id text and the size index, which Nebenartikel reads
    // back.
    vtList->AddColumn(QString(), 30, false);
    vtList->AddColumn(QStringLiteral("Groesse"), 60);
    vtList->AddColumn(QString(), 30, false);
    vtList->AddColumn(QStringLiteral("Beschreibung"), 180);
    vtList->AddColumn(QStringLiteral("Std-IstVK"), 70);
    vtList->AddColumn(QStringLiteral("Ist-Vk"), 70);
    vtList->AddColumn(QStringLiteral("Rückgabe"), 70);
    vtList->EndUpdate();
    // Set after EndUpdate, and only the price column is right-aligned.
    vtList->Columns()[spIstVK].Alignment = Qt::AlignRight | Qt::AlignVCenter;
    vtList->SetZeilenLoeschbar(true);
    // Sorting by a header would show an order that is not the stored one.
    vtList->header()->setSectionsClickable(false);
    // The two flag columns are drawn as a tick or a red cross; ZellText blanks their text.
    vtList->ZellGlyph = [](const TVRRow& r, int c) {
        if (c != spStdPreis && c != spRueckgabe) return TQLNGlyph::Keine;
        return r.Cells.value(c).toBool() ? TQLNGlyph::Tick : TQLNGlyph::CrossRed;
    };
    // The price shows two decimals with a comma, so 12.5 gives "12,50".
    vtList->ZellText = [](const TVRRow& r, int c, const QString& text) -> QString {
        if (c == spStdPreis || c == spRueckgabe) return {};
        // The price counts only without the standard price.
        if (c == spIstVK)
            return r.Cells.value(spStdPreis).toBool()
                       ? QString()
                       : QString::number(r.Cells.value(c).toDouble(), 'f', 2).replace(u'.', u',');
        return text;
    };
    l->addWidget(vtList, 1);

    auto* knoepfe = new QHBoxLayout;
    auto knopf = [&](const QString& text, const char* name, const QString& hinweis) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        b->setToolTip(hinweis);
        knoepfe->addWidget(b);
        return b;
    };
    btnHinzufuegen = knopf(QStringLiteral("Hinzufügen"), "btnHinzufuegen", QStringLiteral("F3"));
    btnBearbeiten = knopf(QStringLiteral("Bearbeiten"), "btnBearbeiten", QStringLiteral("F4"));
    btnLoeschen = knopf(QStringLiteral("Löschen"), "btnLoeschen", QStringLiteral("Entf"));
    btnHoch = knopf(QStringLiteral("Nach oben verschieben"), "btnHoch", {});
    btnRunter = knopf(QStringLiteral("Nach unten verschieben"), "btnRunter", {});
    // The keys act at once (a button's own shortcut clicks it only after its animation).
    connect(new QShortcut(QKeySequence(Qt::Key_F3), this), &QShortcut::activated, btnHinzufuegen, &QPushButton::click);
    connect(new QShortcut(QKeySequence(Qt::Key_F4), this), &QShortcut::activated, btnBearbeiten, &QPushButton::click);
    btnHoch->setIcon(TQLNGlyphen::Icon(TQLNGlyph::PfeilHoch));
    btnRunter->setIcon(TQLNGlyphen::Icon(TQLNGlyph::PfeilRunter));
    knoepfe->addStretch(1);
    l->addLayout(knoepfe);

    // Wraps each action so it runs inside ACfgFrameSchritt under its own name; the action's bool
    // result is not used.
    const auto schritt = [](const char* name, auto f) { return [name, f] { ACfgFrameSchritt(name, f); }; };
    connect(btnHinzufuegen, &QPushButton::clicked, this,
            schritt("TZEV_ACfg_EditFrame_Nebenartikel.btnHinzufuegenClick", [this] { Hinzufuegen(); }));
    connect(btnBearbeiten, &QPushButton::clicked, this,
            schritt("TZEV_ACfg_EditFrame_Nebenartikel.btnBearbeitenClick", [this] { Bearbeiten(); }));
    connect(vtList, &TVTQLNVRList::RowActivated, this,
            schritt("TZEV_ACfg_EditFrame_Nebenartikel.vtListDblClick", [this] { Bearbeiten(); }));
    connect(btnLoeschen, &QPushButton::clicked, this,
            schritt("TZEV_ACfg_EditFrame_Nebenartikel.btnLoeschenClick", [this] { Loeschen(); }));
    connect(btnHoch, &QPushButton::clicked, this,
            schritt("TZEV_ACfg_EditFrame_Nebenartikel.btnHochClick", [this] { Verschieben(-1); }));
    connect(btnRunter, &QPushButton::clicked, this,
            schritt("TZEV_ACfg_EditFrame_Nebenartikel.btnRunterClick", [this] { Verschieben(1); }));
}

QList<QVariant> TZEV_ACfg_EditFrame_Nebenartikel::Zellen(const TZEV_Nebenartikel& n) {
    qint32 groesse = 0;
    // Without a till size the size cell holds an empty string instead of a number.
    const bool hatGroesse = TZEV_ArtikelDienst::GetKassenGroesse4ProdIdGGIndex(n.ProduktId, n.GGIndex, groesse);
    return {TZEV_ArtikelDienst::ArtNr_4_ProdId(n.ProduktId),
            ProduktIdText(n.ProduktId),
            hatGroesse ? QVariant(groesse) : QVariant(QString()),
            int(n.GGIndex),
            n.Beschreibung,
            n.StdPreis,
            n.IstVK,
            n.Rueckgabe};
}

TZEV_Nebenartikel TZEV_ACfg_EditFrame_Nebenartikel::Nebenartikel(const TVRRow& row) {
    TZEV_Nebenartikel n;
    n.ProduktId = ProduktIdAus(row.Cells.value(spProduktId).toString());
    n.GGIndex = quint8(row.Cells.value(spGGIndex).toInt());
    n.Beschreibung = row.Cells.value(spBeschreibung).toString();
    n.StdPreis = row.Cells.value(spStdPreis).toBool();
    n.IstVK = row.Cells.value(spIstVK).toDouble();
    n.Rueckgabe = row.Cells.value(spRueckgabe).toBool();
    return n;
}

bool TZEV_ACfg_EditFrame_Nebenartikel::Hinzufuegen() {
    // The row is added only when the dialog is accepted; cancelling returns false.
    TZEV_NebenartikelAnlageFrm dlg(window());
    dlg.Neuanlage();
    if (dlg.ShowModal() != QDialog::Accepted) return false;
    vtList->BeginUpdate();
    // Appended at the end and then selected, so it can be moved at once.
    TVRRow& row = vtList->Rows().AddRow(Zellen(dlg.Ergebnis()));
    vtList->EndUpdate();
    vtList->SelectRow(&row);
    return true;
}

bool TZEV_ACfg_EditFrame_Nebenartikel::Bearbeiten() {
    // Works on the focused row; with none focused nothing opens and the result is false.
    TVRRow* row = vtList->FocusedRow();
    if (!row) return false;
    TZEV_NebenartikelAnlageFrm dlg(window());
    dlg.Bearbeitung(Nebenartikel(*row));
    if (dlg.ShowModal() != QDialog::Accepted) return false;
    // All cells are rebuilt, so the article number and size are looked up again from the dialog's
    // result.
    row->Cells = Zellen(dlg.Ergebnis());
    vtList->RefreshRow(row);
    return true;
}

bool TZEV_ACfg_EditFrame_Nebenartikel::Loeschen() {
    TVRRow* row = vtList->FocusedRow();
    // False both when no row is focused and when LoescheZeile does not delete it.
    return row && vtList->LoescheZeile(row);
}

bool TZEV_ACfg_EditFrame_Nebenartikel::Verschieben(int delta) {
    TVRRow* row = vtList->FocusedRow();
    // The row is reselected only when VerschiebeZeile reports a move.
    if (!row || !vtList->VerschiebeZeile(row, delta)) return false;
    vtList->SelectRow(row);
    return true;
}

void TZEV_ACfg_EditFrame_Nebenartikel::Konfig_2_Frame(TZEV_ACfgData_Base& konfig) {
    ACfgFrameSchritt("TZEV_ACfg_EditFrame_Nebenartikel.Konfig_2_Frame", [&] {
        const auto& k = dynamic_cast<const TZEV_ACfg_Verk_Nebenartikel&>(konfig);
        vtList->BeginUpdate();
        vtList->Rows().Clear();
        for (int i = 0; i < k.AnzahlNebenartikel_Get(); ++i) vtList->Rows().AddRow(Zellen(k.GetNebenartikel(i)));
        vtList->EndUpdate();
        // Leaves a row selected after loading.
        vtList->SelectFirstVisibleRow();
    });
}

bool TZEV_ACfg_EditFrame_Nebenartikel::Frame_2_Konfig(TZEV_ACfgData_Base& konfig) {
    return ACfgFrameSchritt("TZEV_ACfg_EditFrame_Nebenartikel.Frame_2_Konfig", [&] {
        auto& k = dynamic_cast<TZEV_ACfg_Verk_Nebenartikel&>(konfig);
        // Clearing first and re-adding in display order drops deleted rows and stores moved rows
        // in their new place.
        k.Clear();
        for (int i = 0; i < vtList->Rows().Count(); ++i) k.AddNebenartikel(Nebenartikel(vtList->Rows().Row(i)));
        return true;
    });
}
