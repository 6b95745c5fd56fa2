/*
 * Plans a branch's turnover for one year. The frame loads a TZEV_UmsatzPlanung for the branch and
 * year picked in the combo box and spin box. It shows twelve month rows and two bar sets, and it
 * passes each edited cell to the plan's setters before redrawing everything from the plan.
 * Switching branch or year goes through CanClose, so unposted changes are given up only after a
 * question. The dialog wraps the frame with post and cancel buttons and asks the frame on every
 * close, and the configurator creates that dialog and registers it under "UMSPLA".
 */
#include "TZEV_Umsatzplanung.h"

#include "TfrmXKArtFmtSingle.h"  // the header line of the article windows

#include "common/QLNDatum.h"
#include "host/TQLNInfo.h"
#include "host/managers/TZEV_FilialListe.h"
#include "host/ui/TListenKnoepfe.h"
#include "host/ui/TVTQLNVRList.h"
#include "registry/Triveltaclass.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {
const QLocale CDe(QLocale::German, QLocale::Germany);
// A missing value becomes an invalid QVariant, so its cell stays empty instead of showing 0.
QVariant Wert(const std::optional<double>& w) { return w ? QVariant(*w) : QVariant(); }
// German format with two decimals, so 1234.5 gives "1.234,50"; a missing value shows a dash.
QString Betrag(const std::optional<double>& w) { return w ? CDe.toString(*w, 'f', 2) : QStringLiteral("–"); }
QString StufeText(const std::optional<TZEV_UmsatzStufe>& s) {
    // For example, level 3 with 160 hours reads "Stufe 3 (160 Std.)"; with no level the text is
    // empty.
    return s ? QStringLiteral("Stufe %1 (%2 Std.)").arg(s->Stufe).arg(CDe.toString(s->Stunden, 'f', 0)) : QString();
}
}  // namespace

TZEV_UmsatzPlanungsFrame::TZEV_UmsatzPlanungsFrame(QWidget* parent) : QWidget(parent) {
    setMinimumSize(661, 152);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Filiale:"), this));
    cbFiliale = new QComboBox(this);
    cbFiliale->setObjectName(QStringLiteral("cbFiliale"));
    cbFiliale->setMinimumWidth(240);
    kopf->addWidget(cbFiliale);
    kopf->addSpacing(16);
    kopf->addWidget(new QLabel(QStringLiteral("Planjahr:"), this));
    sbJahr = new QSpinBox(this);
    sbJahr->setObjectName(QStringLiteral("sbJahr"));
    sbJahr->setRange(2000, 2099);
    kopf->addWidget(sbJahr);
    kopf->addStretch(1);
    layout->addLayout(kopf);

    auto* split = new QSplitter(Qt::Vertical, this);
    auto* oben = new QWidget(split);
    auto* ol = new QVBoxLayout(oben);
    ol->setContentsMargins(0, 0, 0, 0);
    vtMonate = new TVTQLNVRList(oben);
    vtMonate->setObjectName(QStringLiteral("vtMonate"));
    vtMonate->AddColumn(QStringLiteral("Monat"), 90);
    vtMonate->AddColumn(QStringLiteral("Ø Umsatz Vorjahre"), 130);
    vtMonate->AddColumn(QStringLiteral("Umsatzstufe"), 140);
    vtMonate->AddColumn(QStringLiteral("Erwarteter Umsatz"), 130);
    vtMonate->AddColumn(QStringLiteral("Stufe Plan"), 140);
    vtMonate->AddColumn(QStringLiteral("Geplante Stunden"), 120);
    // The three numeric columns (previous years, expected and hours) are right-aligned with two
    // decimals.
    for (int c : {int(colVorjahr), int(colErwartet), int(colStunden)}) {
        vtMonate->Columns()[c].Alignment = Qt::AlignRight | Qt::AlignVCenter;
        vtMonate->Columns()[c].Nachkommastellen = 2;
    }
    // Only the expected-turnover and hours columns get editors; their limits come from the
    // planning class.
    TVRSpaltenEditor betrag;
    betrag.Art = TVRZellArt::Dezimal;
    betrag.Maximum = TZEV_UmsatzPlanung::CMaxUmsatz;
    vtMonate->SetSpaltenEditor(colErwartet, betrag);
    // The hours editor copies the turnover editor and changes only the maximum.
    TVRSpaltenEditor stunden = betrag;
    stunden.Maximum = TZEV_UmsatzPlanung::CMaxStunden;
    vtMonate->SetSpaltenEditor(colStunden, stunden);
    ol->addWidget(vtMonate, 1);
    lblSumme = new QLabel(oben);
    lblSumme->setObjectName(QStringLiteral("lblSumme"));
    ol->addWidget(lblSumme);

    auto* diagramm = new QChart;
    diagramm->setTitle(QStringLiteral("Umsatz je Monat: Vorjahre und Plan"));
    diagramm->legend()->setAlignment(Qt::AlignBottom);
    auto* reihe = new QBarSeries(diagramm);
    FVorjahrSet = new QBarSet(QStringLiteral("Ø Vorjahre"));
    FPlanSet = new QBarSet(QStringLiteral("Erwarteter Umsatz"));
    FVorjahrSet->setColor(QColor(0x8c, 0xa6, 0xbf));
    FPlanSet->setColor(QColor(0xd9, 0x7b, 0x29));
    // Each set starts with twelve zeros, so MonatAnzeigen can replace index month − 1 for every
    // month.
    for (int m = 1; m <= 12; ++m) {
        *FVorjahrSet << 0;
        *FPlanSet << 0;
    }
    reihe->append(FVorjahrSet);
    reihe->append(FPlanSet);
    diagramm->addSeries(reihe);
    auto* achseX = new QBarCategoryAxis(diagramm);
    for (int m = 1; m <= 12; ++m) achseX->append(CDe.monthName(m, QLocale::ShortFormat));
    diagramm->addAxis(achseX, Qt::AlignBottom);
    reihe->attachAxis(achseX);
    auto* achseY = new QValueAxis(diagramm);
    achseY->setLabelFormat(QStringLiteral("%.0f"));
    achseY->setTitleText(QStringLiteral("Umsatz in Euro"));
    diagramm->addAxis(achseY, Qt::AlignLeft);
    reihe->attachAxis(achseY);
    chart = new QChartView(diagramm, split);
    chart->setObjectName(QStringLiteral("chart"));
    chart->setRenderHint(QPainter::Antialiasing);
    chart->setMinimumHeight(200);
    split->addWidget(oben);
    split->addWidget(chart);
    split->setSizes({250, 330});  // twelve months fit; the chart gets the rest
    layout->addWidget(split, 1);

    // The old value is dropped, and only the row, the column and the new value reach
    // ZelleGeaendert.
    connect(vtMonate, &TVTQLNVRList::CellEdited, this,
            [this](TVRRow* row, int column, const QVariant&, const QVariant& neu) { ZelleGeaendert(row, column, neu); });
    connect(cbFiliale, &QComboBox::currentIndexChanged, this, [this] {
        // FLaedt is set while the code fills or resets the widgets, so those changes do not start
        // a load or a question.
        if (!FLaedt) Waehle(cbFiliale->currentData().toInt(), sbJahr->value());
    });
    connect(sbJahr, &QSpinBox::valueChanged, this, [this] {
        if (!FLaedt) Waehle(cbFiliale->currentData().toInt(), sbJahr->value());
    });
}

void TZEV_UmsatzPlanungsFrame::Init(bool laden) {
    // With laden false, nothing is loaded and the widgets keep their state.
    if (!laden) return;
    FLaedt = true;
    TZEV_FilialListe filialen;
    filialen.Laden();
    const int vorher = cbFiliale->currentData().toInt();
    cbFiliale->clear();
    for (const auto& f : filialen.Filialen()) cbFiliale->addItem(filialen.FilialText(f.Nummer), f.Nummer);
    // The branch shown before is selected again if it is still listed; otherwise the first entry
    // is used.
    cbFiliale->setCurrentIndex(qMax(0, cbFiliale->findData(vorher)));
    // The year always resets to the current year on each Init.
    sbJahr->setValue(QLNDatum::ZuDatum(QLNDatum::Heute()).year());
    FLaedt = false;
    // Laden is called directly rather than through Waehle, so there is no CanClose question and no
    // same-selection check here.
    Laden(cbFiliale->currentData().toInt(), sbJahr->value());
}

void TZEV_UmsatzPlanungsFrame::Waehle(int filiale, int jahr) {
    try {
        // Choosing the branch and year already loaded does nothing.
        if (filiale == FPlanung.Filiale() && jahr == FPlanung.Jahr()) return;
        // If the user keeps the changes, both widgets are set back to the loaded branch and year,
        // with FLaedt set so that this does not call Waehle again.
        if (!CanClose()) {  // back to what is shown
            FLaedt = true;
            cbFiliale->setCurrentIndex(cbFiliale->findData(FPlanung.Filiale()));
            sbJahr->setValue(FPlanung.Jahr());
            FLaedt = false;
            return;
        }
        Laden(filiale, jahr);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TZEV_UmsatzPlanungsFrame.Waehle"), e, true);
    }
}

void TZEV_UmsatzPlanungsFrame::Laden(int filiale, int jahr) {
    // The plan is loaded before the rows are built, because Anzeigen reads every month from it.
    FPlanung.Laden(filiale, jahr);
    vtMonate->BeginUpdate();
    vtMonate->Rows().Clear();
    for (int m = 1; m <= 12; ++m) {
        // The rows start empty apart from the month name, and Anzeigen fills the value cells.
        TVRRow& r = vtMonate->Rows().AddRow({CDe.monthName(m), {}, {}, {}, {}, {}});
        // Tag holds the month number from 1 to 12, which MonatAnzeigen uses as the plan's month
        // index and, minus one, as the bar index.
        r.Tag = m;
    }
    vtMonate->EndUpdate();
    Anzeigen();
}

void TZEV_UmsatzPlanungsFrame::MonatAnzeigen(TVRRow& row) {
    const auto& m = FPlanung.Monat(int(row.Tag));
    row.Cells[colVorjahr] = Wert(m.Vorjahr);
    // The level text is looked up only for a present value; an absent value leaves the cell empty.
    row.Cells[colStufe] = m.Vorjahr ? StufeText(FPlanung.StufeZu(*m.Vorjahr)) : QString();
    row.Cells[colErwartet] = Wert(m.Erwartet);
    row.Cells[colStufePlan] = m.Erwartet ? StufeText(FPlanung.StufeZu(*m.Erwartet)) : QString();
    row.Cells[colStunden] = Wert(m.Stunden);
    vtMonate->RefreshRow(&row);
    // Absent values draw as a zero-height bar.
    FVorjahrSet->replace(int(row.Tag) - 1, m.Vorjahr.value_or(0));
    FPlanSet->replace(int(row.Tag) - 1, m.Erwartet.value_or(0));
}

void TZEV_UmsatzPlanungsFrame::Anzeigen() {
    // The rows are refreshed first, because the axis maximum below is read from the bar sets they
    // update.
    for (int i = 0; i < vtMonate->Rows().Count(); ++i) MonatAnzeigen(vtMonate->Rows().Row(i));
    double stunden = 0;
    // Months without planned hours count as 0 in the total.
    for (int m = 1; m <= 12; ++m) stunden += FPlanung.Monat(m).Stunden.value_or(0);
    const QString staffel = FPlanung.Staffel().isEmpty()
                                ? QStringLiteral("Für diese Filiale gibt es keine Umsatzstaffel.")
                                : QStringLiteral("Umsatzstaffel mit %1 Stufen.").arg(FPlanung.Staffel().size());
    lblSumme->setText(QStringLiteral("Jahr: Ø Vorjahre %1 · erwartet %2 · geplante Stunden %3. %4")
                          .arg(Betrag(FPlanung.SummeVorjahr()), Betrag(FPlanung.SummeErwartet()),
                               CDe.toString(stunden, 'f', 1), staffel));
    double max = 0;
    for (int m = 0; m < 12; ++m) max = qMax(max, qMax(FVorjahrSet->at(m), FPlanSet->at(m)));
    if (auto* achse = qobject_cast<QValueAxis*>(chart->chart()->axes(Qt::Vertical).value(0))) {
        // The top gets 5 % headroom, so a maximum of 48 000 sets the range to 50 400 before
        // rounding. When every bar is 0, the range 0 to 1 keeps the axis valid.
        achse->setRange(0, max > 0 ? max * 1.05 : 1);
        achse->applyNiceNumbers();  // round steps such as 50 000
    }
}

void TZEV_UmsatzPlanungsFrame::ZelleGeaendert(TVRRow* row, int column, const QVariant& neu) {
    try {
        if (!row) return;
        // A filled cell becomes two-decimal text, so 1234.5 gives "1234.50"; an invalid or empty
        // value is passed as empty text.
        const QString text = neu.isValid() && !neu.toString().isEmpty() ? QString::number(neu.toDouble(), 'f', 2) : QString();
        // Any column other than the expected turnover is handled as hours, since only those two
        // columns have editors.
        const QString fehler = column == colErwartet ? FPlanung.SetzeErwartet(int(row->Tag), text)
                                                     : FPlanung.SetzeStunden(int(row->Tag), text);
        if (!fehler.isEmpty()) TQLNInfo::ShowMeldung(mkHinweis, {fehler}, QStringLiteral("STANDARD"), 994);
        // Anzeigen runs even when the setter refused the value, so the cell falls back to the
        // value the plan holds.
        Anzeigen();  // the row shows what the plan holds, also after a refusal
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TZEV_UmsatzPlanungsFrame.ZelleGeaendert"), e, true);
    }
}

bool TZEV_UmsatzPlanungsFrame::CanClose() {
    // An unchanged plan may always be left; otherwise only a "Ja" answer allows it.
    if (!FPlanung.Geaendert()) return true;
    return TQLNInfo::ShowMeldung(mkJaNein,
                                 {QStringLiteral("Die Umsatzplanung der Filiale %1 für %2 ist geändert und nicht "
                                                 "gebucht. Sollen die Änderungen verworfen werden?")
                                      .arg(FPlanung.Filiale())
                                      .arg(FPlanung.Jahr())},
                                 QStringLiteral("STANDARD"), 981) == mrJa;
}

void TZEV_UmsatzPlanungsFrame::Buchen() {
    // If posting throws, Anzeigen is skipped and the exception reaches the caller.
    FPlanung.Buchen();
    Anzeigen();
}

TZEV_UmsatzPlanungFrm::TZEV_UmsatzPlanungFrm(QWidget* parent) : TQLNForm(parent) {
    setWindowTitle(CaptionMitUnternehmensgruppe(QStringLiteral("Umsatzplanung")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ArtFmtKopf(this, QStringLiteral("Umsatzplanung: Vorjahresumsatz, Umsatzstufen und Personalstunden")));
    Frame = new TZEV_UmsatzPlanungsFrame(this);
    layout->addWidget(Frame, 1);
    auto* reihe = new QHBoxLayout;
    reihe->addStretch(1);
    btnAbbrechen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("&Abbrechen"), "btnAbbrechen");
    btnBuchen = TListenKnoepfe::Knopf(this, reihe, QStringLiteral("&Buchen"), "btnBuchen");
    layout->addLayout(reihe);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnBuchen, &QPushButton::clicked, this, &TZEV_UmsatzPlanungFrm::btnBuchenClick);
    // F5 posts just like the button does.
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this,
            &TZEV_UmsatzPlanungFrm::btnBuchenClick);
    resize(940, 760);
    SetQLNFormPosStoreMode(2);
    QLNFormInit(QStringLiteral("TZEV_UmsatzPlanungFrm"));
}

TZEV_UmsatzPlanungFrm::~TZEV_UmsatzPlanungFrm() { TQLNInfo::FehlerTerminate(QStringLiteral("TZEV_UmsatzPlanungFrm.Destroy")); }

void TZEV_UmsatzPlanungFrm::done(int r) {
    try {
        // The frame is asked only when the form's own check passes, and a refusal keeps the dialog
        // open.
        if (TQLNForm::CanClose() && !Frame->CanClose()) return;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TZEV_UmsatzPlanungFrm.done"), e, true);
    }
    TQLNForm::done(r);
}

void TZEV_UmsatzPlanungFrm::btnBuchenClick() {
    Aktion(QStringLiteral("TZEV_UmsatzPlanungFrm.btnBuchenClick"), [this] { Frame->Buchen(); });
}

int TZEV_UmsatzPlanungFrm::Zeige() {
    // The branches and the plan are loaded on each call before the dialog shows.
    Frame->Init(true);
    return ShowModal();
}

void TZEV_Umsatzplanung_Configurator::Resources_Create() {
    TXKConfigurator::Resources_Create();
    // The dialog is created after the base resources and lives until Resources_Destroy.
    FFrm = std::make_unique<TZEV_UmsatzPlanungFrm>();
}

void TZEV_Umsatzplanung_Configurator::Resources_Destroy() {
    // The dialog is destroyed before the base resources are released.
    FFrm.reset();
    TXKConfigurator::Resources_Destroy();
}

bool TZEV_Umsatzplanung_Configurator::Execute(const QString&) {
    try {
        FFrm->Zeige();
        // True is returned after the dialog closes, whatever button closed it.
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TZEV_Umsatzplanung_Configurator.Execute"), e, true);
        return false;
    }
}

void InitUnit_Umsatzplanung() {
    static int zaehler = 0;
    // The static counter lets the registration run only on the first call.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(
        XKClass<TZEV_Umsatzplanung_Configurator>(), QStringLiteral("UMSPLA"), QStringLiteral("Umsatzplanung"),
        QStringLiteral("Aus den Umsätzen der Vorjahre wird ein Durchschnittsumsatz errechnet und eine Umsatzstufe "
                       "angezeigt, falls eine Umsatzstaffel vorliegt. Sie können manuell einen erwarteten Umsatz "
                       "eintragen und dementsprechend die Stunden für die Mitarbeiter planen."),
        QStringLiteral("Umsatz, Umsatzplanung, Umsatzstufen"));
}
