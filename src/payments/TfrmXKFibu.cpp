/*
 * Shows, per client, the export computer number and the OC revenue split in two tabbed grids and
 * writes changes back. Werte_aus_DB_lesen keeps both stored settings in FAusDB and fills one row
 * per client in each grid from TZEV_FibuLogik::Zeilen. Werte_vom_Schirm joins the two grids again
 * on their ID text. btnBuchenClick hands the stored and the new options to
 * TZEV_FibuLogik::Schreiben, then counts the new ones as stored. The configurator opens the window
 * through TZahlFenster::Starte, and InitUnit_XKFibu registers it once.
 */
#include "TfrmXKFibu.h"

#include "TZahlFenster.h"
#include "host/TIntPair2String.h"
#include "host/TQLNInfo.h"
#include "host/acfg/TZEV_ACfg_Registry.h"
#include "host/ui/TVTQLNVRList.h"
#include "registry/Triveltaclass.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmXKFibu::TfrmXKFibu(const QString& id, QWidget* parent) : TQLNForm(parent) {
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Fibu-Export")));
    auto* layout = new QVBoxLayout(this);
    auto* seiten = new QTabWidget(this);
    // Builds one tab with a caption label and a grid, and writes the grid into the referenced
    // member. Both calls must therefore come before the AddColumn calls that use vtRechner and
    // vtErloes.
    const auto seite = [&](const QString& titel, const QString& liste, TVTQLNVRList*& grid, const char* name) {
        auto* w = new QWidget(seiten);
        auto* l = new QVBoxLayout(w);
        l->addWidget(new QLabel(liste, w));
        grid = new TVTQLNVRList(w);
        grid->setObjectName(QString::fromLatin1(name));
        l->addWidget(grid, 1);
        seiten->addTab(w, titel);
    };
    seite(QStringLiteral("Rechner"), QStringLiteral("Rechner für Export "), vtRechner, "vtRechner");
    seite(QStringLiteral("Erlösaufteilung OC"), QStringLiteral("Erlösaufteilung für OC"), vtErloes, "vtErloes");
    vtRechner->AddColumn(QStringLiteral("ID"), 0, false);
    vtRechner->AddColumn(QStringLiteral("Mandant"), 260);
    vtRechner->AddColumn(QStringLiteral("Rechner"), 80);
    // Allows at most four digits. A cell such as "0042" is read back by toInt as 42, and an
    // emptied cell as 0.
    TVRSpaltenEditor rechner;
    rechner.Art = TVRZellArt::Text;
    rechner.MaxLaenge = 4;
    rechner.Erlaubt = QStringLiteral("0123456789");
    vtRechner->SetSpaltenEditor(CRRechner, rechner);
    vtErloes->AddColumn(QStringLiteral("ID"), 0, false);
    vtErloes->AddColumn(QStringLiteral("Mandant"), 260);
    vtErloes->AddColumn(QStringLiteral("Aufteilung"), 260);
    vtErloes->AddColumn(QStringLiteral("Kennz"), 0, false);
    TVRSpaltenEditor aufteilung;
    aufteilung.Art = TVRZellArt::Auswahl;
    // Index 0 is left out of the choices, but it can still appear when a stored code maps to it
    // while loading.
    for (int i = 1; i < CZEV_ErloesKontenSpez_Anzahl; ++i) aufteilung.Werte << CZEV_ErloesKontenSpez_2_Text(i);
    vtErloes->SetSpaltenEditor(CEAufteilung, aufteilung);
    // The visible text is only for display. What gets stored is the character in the hidden Kennz
    // column, looked up from the chosen text. If no text matches, Kennz keeps its earlier value.
    connect(vtErloes, &TVTQLNVRList::CellEdited, this, [this](TVRRow* row, int spalte, const QVariant&, const QVariant& neu) {
        if (!row || spalte != CEAufteilung) return;
        for (int i = 0; i < CZEV_ErloesKontenSpez_Anzahl; ++i)
            if (CZEV_ErloesKontenSpez_2_Text(i) == neu.toString())
                row->Cells[CEKennz] = QString(CZEV_ErloesKontenSpez_2_CharRep(i));
        vtErloes->RefreshRow(row);
    });
    layout->addWidget(seiten, 1);
    const TZahlFenster::TLeiste leiste = TZahlFenster::BuchenBeenden(this, layout, [this] { btnBuchenClick(); });
    btnBuchen = leiste.Buchen;
    btnBeenden = leiste.Beenden;
    resize(640, 420);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmStdFibu") + id);
    Werte_aus_DB_lesen();
}

void TfrmXKFibu::Werte_aus_DB_lesen() {
    Aktion(QStringLiteral("TfrmXKFibu.Werte_aus_DB_lesen"), [this] {
        TMandantenListe mandanten;
        mandanten.Laden();
        // FAusDB holds what was read. Schreiben later receives it as the old state.
        FAusDB = {MandRechnerLaden(), MandErloesOCLaden()};
        const QList<TFibuZeile> zeilen = TZEV_FibuLogik::Zeilen(mandanten.Eintraege(), FAusDB);
        // What is shown is what counts as stored: a client without entry posts once.
        vtRechner->BeginUpdate();
        vtErloes->BeginUpdate();
        vtRechner->Rows().Clear();
        vtErloes->Rows().Clear();
        for (const TFibuZeile& z : zeilen) {
            vtRechner->Rows().AddRow({TIntPair2String(z.Mandant), z.Name, QString::number(z.Rechner)});
            // A code the lookup does not know (a negative result) shows the text of index 0. Kennz
            // still gets the raw character, so posting without an edit writes that character back
            // unchanged.
            const int spez = qMax(0, CZEV_ErloesKontenSpez_Von_CharRep(z.Erloes));
            vtErloes->Rows().AddRow(
                {TIntPair2String(z.Mandant), z.Name, CZEV_ErloesKontenSpez_2_Text(spez), QString(z.Erloes)});
        }
        vtRechner->EndUpdate();
        vtErloes->EndUpdate();
    });
}

TZEV_Fibu_Options TfrmXKFibu::Werte_vom_Schirm() const {
    QList<TFibuZeile> zeilen;
    for (int i = 0; i < vtRechner->Rows().Count(); ++i) {
        const TVRRow& r = vtRechner->Rows().Row(i);
        // Each Rechner row gives one line. Its revenue code starts as a space and takes the first
        // character of Kennz from the Erloes row with the same ID text; if several rows match, the
        // last one wins.
        TFibuZeile z{String2TIntPair(r.Text(CRId)), r.Text(CRMandant), r.Text(CRRechner).toInt(), QChar(' ')};
        for (int j = 0; j < vtErloes->Rows().Count(); ++j) {
            const TVRRow& e = vtErloes->Rows().Row(j);
            if (e.Text(CEId) == r.Text(CRId) && !e.Text(CEKennz).isEmpty()) z.Erloes = e.Text(CEKennz).at(0);
        }
        zeilen << z;
    }
    return TZEV_FibuLogik::AusZeilen(zeilen);
}

void TfrmXKFibu::btnBuchenClick() {
    Aktion(QStringLiteral("TfrmXKFibu.btnBuchenClick"), [this] {
        const TZEV_Fibu_Options neu = Werte_vom_Schirm();
        // If Schreiben throws, the assignment below is skipped and FAusDB stays at the old state.
        TZEV_FibuLogik::Schreiben(FAusDB, neu);
        FAusDB = neu;
    });
}

bool TXKFibuConfigurator::Execute(const QString& id) {
    return TZahlFenster::Starte<TfrmXKFibu>("TXKFibuConfigurator.Execute", id);
}

void InitUnit_XKFibu() {
    // The static counter makes every call after the first return at once.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    const QString caption = QStringLiteral("Fibu-Export");
    const QString beschreibung = QStringLiteral("Übersicht über die Madantenabhängigen Einstellungen für den Fibu-Export");
    const QString schlagworte = QStringLiteral("Fibu-Export, Fibu-Verwaltung, Fibu, Mandant, Rechner");
    RegisterXKConfigurator(XKClass<TXKFibuConfigurator>(), QStringLiteral("Fibu"), caption, beschreibung, schlagworte);
    TZEV_ACfg_Registry::RegisterXKConfigurator(XKClass<TXKFibuConfigurator>(), 120, schlagworte, beschreibung, caption,
                                               QStringLiteral("Fibu"));
}
