/*
 * Lists each goods-receipt client with the client it is cross-billed to, keeping names in visible
 * columns and keys in zero-width ones. ListeLaden loads the clients through FMani, builds the
 * choice list and fills rows from the stored pairs. A cell edit maps the chosen name back to its
 * key. Paare collects the assigned rows, and btnBuchenClick asks for confirmation, posts them and
 * reloads. The configurator is offered only when the base check passes and QuerfakturaAktiv holds.
 */
#include "TfrmXKQuerfaktura.h"

#include "TZahlFenster.h"
#include "host/TIntPair2String.h"
#include "host/TQLNInfo.h"
#include "host/ui/TVTQLNVRList.h"
#include "registry/Triveltaclass.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmXKQuerfaktura::TfrmXKQuerfaktura(const QString& id, QWidget* parent) : TQLNForm(parent) {
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Querfaktura bei Wareneingang")));
    auto* layout = new QVBoxLayout(this);
    vtListe = new TVTQLNVRList(this);
    vtListe->setObjectName(QStringLiteral("vtListe"));
    vtListe->AddColumn(QStringLiteral("WE-Mandant"), 260);
    vtListe->AddColumn(QStringLiteral("WE-ID"), 0, false);
    vtListe->AddColumn(QStringLiteral("QF-schr. Mandant"), 260);
    vtListe->AddColumn(QStringLiteral("QF-ID"), 0, false);
    layout->addWidget(vtListe, 1);
    const TZahlFenster::TLeiste leiste = TZahlFenster::BuchenBeenden(this, layout, [this] { btnBuchenClick(); });
    btnBuchen = leiste.Buchen;
    btnBeenden = leiste.Beenden;
    // Looks up the chosen name among the loaded clients. With duplicate names the last one wins,
    // and an empty or unknown name leaves the key null, which clears QF-ID so Paare skips the row.
    connect(vtListe, &TVTQLNVRList::CellEdited, this, [this](TVRRow* row, int spalte, const QVariant&, const QVariant& neu) {
        if (!row || spalte != CQFMandant) return;
        TIntPair idNeu;
        for (const TQFMandant& m : FMani.Mandanten())
            if (m.Name == neu.toString()) idNeu = m.Id;
        row->Cells[CQFId] = idNeu.IsNull() ? QString() : TIntPair2String(idNeu);
        vtListe->RefreshRow(row);
    });
    resize(600, 380);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("frmStdQuerfaktura") + id);
    ListeLaden();
}

void TfrmXKQuerfaktura::ListeLaden() {
    Aktion(QStringLiteral("TfrmXKQuerfaktura.ListeLaden"), [this] {
        FMani.Laden();
        // Rebuilt on every load so that the choices follow the clients just loaded.
        TVRSpaltenEditor wahl;
        wahl.Art = TVRZellArt::Auswahl;
        wahl.Werte << QString();  // the empty entry clears the assignment
        for (const TQFMandant& m : FMani.Mandanten()) wahl.Werte << m.Name;
        vtListe->SetSpaltenEditor(CQFMandant, wahl);
        QMap<TIntPair, TIntPair> paare;
        TZEV_QuerfakturaMani::MandPaareLesen(paare);
        vtListe->BeginUpdate();
        vtListe->Rows().Clear();
        for (const TQFMandant& m : FMani.Mandanten()) {
            // A client without a stored pair gets a default-constructed TIntPair from QMap::value.
            const TIntPair qf = paare.value(m.Id);
            vtListe->Rows().AddRow({m.Name, TIntPair2String(m.Id), FMani.GetMandName4ID(qf),
                                    qf.IsNull() ? QString() : TIntPair2String(qf)});
        }
        vtListe->EndUpdate();
    });
}

QMap<TIntPair, TIntPair> TfrmXKQuerfaktura::Paare() const {
    QMap<TIntPair, TIntPair> paare;
    for (int i = 0; i < vtListe->Rows().Count(); ++i) {
        const TVRRow& r = vtListe->Rows().Row(i);
        const TIntPair qf = String2TIntPair(r.Text(CQFId));
        // Keeps only rows whose QF-ID parses to a non-null pair, keyed by WE-ID. QMap::insert
        // replaces an earlier entry with the same key.
        if (!qf.IsNull()) paare.insert(String2TIntPair(r.Text(CWEId)), qf);
    }
    return paare;
}

void TfrmXKQuerfaktura::btnBuchenClick() {
    bool neuLaden = false;
    Aktion(QStringLiteral("TfrmXKQuerfaktura.btnBuchenClick"), [&] {
        // The pairs are taken from the screen before the question is asked.
        const QMap<TIntPair, TIntPair> paare = Paare();
        if (TQLNInfo::ShowMeldung(mkJaNein, {}, QStringLiteral("STANDARD"), 1104) != mrJa) {
            neuLaden = true;  // the edits are dropped
            return;
        }
        // On failure, message 1039 is shown and neuLaden stays false, so the edits remain on
        // screen for another try.
        if (TZEV_QuerfakturaMani::MandPaareBuchen(paare))
            neuLaden = true;
        else
            TQLNInfo::ShowMeldung(mkFehler, {}, QStringLiteral("TRIVELTA"), 1039);
    });
    // The reload runs after Aktion has returned.
    if (neuLaden) ListeLaden();
}

bool TXKQuerfakturaConfigurator::Active(const QString& id, const TXKConfiguratorClass& cls) {
    try {
        // The && skips QuerfakturaAktiv when the base check already fails. An exception from
        // either is registered, and the configurator then counts as inactive.
        return TXKConfigurator::Active(id, cls) && QuerfakturaAktiv();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TXKQuerfakturaConfigurator.Active"), e, true);
        return false;
    }
}

bool TXKQuerfakturaConfigurator::Execute(const QString& id) {
    return TZahlFenster::Starte<TfrmXKQuerfaktura>("TXKQuerfakturaConfigurator.Execute", id);
}

void InitUnit_XKQuerfaktura() {
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKQuerfakturaConfigurator>(), QStringLiteral("QUFA"),
                           QStringLiteral("Querfaktura bei Wareneingang"),
                           QStringLiteral("Legen Sie fest, an welchen Mandanten ein Wareneingang querfakturiert wird."),
                           QStringLiteral("Querfaktura, Wareneingang, Mandant, Beleg, Rechnung, Aufgabe"));
}
