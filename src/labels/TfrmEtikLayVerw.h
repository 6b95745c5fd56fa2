#pragma once
// "ETIKEDIT": the window "Verwaltung Etiketten Layouts" with the list of label
// layouts, the header of the selected one, a button per detail that opens the
// designer, and the actions new, delete, post, generate the template, print
// a sample sheet and import/export. The manager does the storing and
// checking; the window asks the questions and keeps unsaved changes from
// getting lost. Also here: the dialogs "Neues Layout anlegen" and "Import/Export".

#include "TEtikLayMani.h"
#include "TfrmEtikPasswort.h"
#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TfrmRptProperties;
class TVTQLNVRList;
struct TVRRow;

class TfrmEtikLayNeu : public TQLNForm {
    Q_OBJECT
public:
    explicit TfrmEtikLayNeu(QWidget* parent = nullptr);
    // copy: the paper type is the loaded layout's and cannot change.
    void Vorbereiten(bool copy, int papiertyp);
    bool btnWeiterClick();

    QLineEdit* edtName;
    QComboBox* cbxPapiertyp;
    QPushButton* btnWeiter;
    QPushButton* btnAbbrechen;
};

class TfrmEtikImpExp : public TQLNForm {
    Q_OBJECT
public:
    enum Wahl { Abbrechen = 0, Importieren = 1, Exportieren = 2 };
    explicit TfrmEtikImpExp(QWidget* parent = nullptr);
    QPushButton* btnImport;
    QPushButton* btnExport;
    QPushButton* btnAbbrechen;
};

class TfrmEtikLayVerw : public TQLNForm {
    Q_OBJECT
public:
    TfrmEtikLayVerw(bool serviceModus, QWidget* parent = nullptr);
    ~TfrmEtikLayVerw() override;

    // Seam for the file dialogs: (title, save) → file name; empty: cancelled.
    using DateiWahl = std::function<QString(const QString& titel, bool speichern)>;
    static void SetDateiWahl(DateiWahl wahl);  // empty restores the dialogs

    TEtikLayMani& Mani() { return FMani; }
    void ListeNeu(int nummer = 0);
    bool HasChanged();
    int GewaehlteNummer() const;  // the layout shown; 0: none

    void btnNeuClick();
    void btnLoeschenClick();
    void btnBuchenClick();
    void btnVorlageClick();
    void btnDruckenClick();
    void btnImportExportClick();
    void DetailClick(int detailNummer);
    void reject() override;

    TVTQLNVRList* lstLayouts;
    QLabel* lblNummer;
    QLineEdit* edtName;
    QLabel* lblPapiertyp;
    QDoubleSpinBox* edtBreite;
    QDoubleSpinBox* edtHoehe;
    QSpinBox* edtAnzahl;
    QDoubleSpinBox* edtGap;
    QRadioButton* rbHochformat;
    QRadioButton* rbQuerformat;
    QCheckBox* chkGeschuetzt;
    QHBoxLayout* FDetailReihe;
    QList<QPushButton*> DetailKnoepfe;
    QPushButton* btnNeu;
    QPushButton* btnLoeschen;
    QPushButton* btnBuchen;
    QPushButton* btnVorlage;
    QPushButton* btnDrucken;
    QPushButton* btnImportExport;
    QPushButton* btnBeenden;

private:
    enum class Verlassen { Aktion, Wechsel, Schliessen };
    bool LayoutVerlassen(Verlassen art);
    void ZeileGewaehlt(TVRRow* row);
    void Export();
    void Import();
    void FelderFuellen();
    void FelderSchalten();
    void EditorenZuMani();
    bool SpeichernErlaubt();
    bool TestDaten();
    void Speichern();
    bool Rechte(std::initializer_list<quint16> rechte);
    bool Gewaehlt();  // 1006 when none
    QString DateiWaehlen(const QString& titel, bool speichern);
    template <class F>
    void Schritt(const QString& kontext, F&& f);

    TEtikLayMani FMani;
    TEtikLaySchutz FSchutz;
    bool FHauptrechner;
    int FGeladen = 0;  // number of the layout shown; 0: none
    bool FWechsel = false;
    TfrmEtikLayNeu* FNeu = nullptr;
    TfrmRptProperties* FDesigner = nullptr;
    TfrmEtikImpExp* FImpExp = nullptr;
};

class TXKEtikEditConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKEtikEditConfigurator";
    static int ActiveOnTypes() { return 254; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("BELI"); }
    static bool RechtFuerKonfigVorhanden(const TXKConfiguratorClass& cls);
    bool Execute(const QString& id) override;
    // The command line the configurator reads (tests give their own).
    static void SetArgumente(std::optional<QStringList> args);
};

void InitUnit_XKEtikEdit();
