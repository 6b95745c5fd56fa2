#pragma once
// "XK_ARTV_FF": own key figures of article management, defined as formulas
// over the fields of the field catalogue. Every formula is written at once on
// "Buchen" or "Löschen" through the formula manager.

#include "host/managers/TZEV_Artv_Formelfelder_Mani.h"
#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TVTQLNVRList;
class TQLN_FeldAutoCompleteDlg;
struct TVRRow;

// The entries of the formula data as the user left them.
struct TZEV_Artv_FF_Eingabe {
    QString Kennung;
    QString Lang;
    QString Kurz;
    bool Automatisch = true;
    bool NeuModus = true;
};

enum class TZEV_Artv_FF_Pruefung {
    Ok,         // post with the (completed) entries
    Leer,       // both names blank: nothing happens, nothing is shown
    Doppelt,    // new identifier exists already (case ignored)
    Ungueltig,  // the reason is given
};

// Completes and checks the entries before posting: a blank name takes the
// other; the identifier is kept in change mode, used as typed (upper case)
// when given, derived from the long name when "Automatisch vergeben" is
// ticked, and passed on blank otherwise (the manager refuses it then).
TZEV_Artv_FF_Pruefung Check_FeldDaten(TZEV_Artv_FF_Eingabe& e, const TZEV_Artv_Formelfelder_Mani& mani, QString& grund);

// The rows of the field tree: every field that formulas may use; a field
// with periods as a parent of its four periods.
struct TZEV_Artv_FF_Baumzeile {
    QString Name;
    QString Bezug;  // the reference text
    int FKId = 0;
    QList<TZEV_Artv_FF_Baumzeile> Kinder;
};
QList<TZEV_Artv_FF_Baumzeile> FeldBaum(const TQLN_FeldKatalog& katalog);

class TZEV_Artv_FF_Def_Frm : public TQLNForm {
    Q_OBJECT
public:
    explicit TZEV_Artv_FF_Def_Frm(QWidget* parent = nullptr);

    void edFormelChange();
    void btnUebernehmenClick();
    void vtFormelnSelectionChanged();
    void btnNeuClick();
    void btnBuchenClick();
    void btnLoeschenClick();
    bool NeuModus() const { return FNeuModus; }
    TZEV_Artv_Formelfelder_Mani& Mani() { return FMani; }

    QLabel* lblFehler;
    QLineEdit* edFormel;
    TVTQLNVRList* vtFelder;
    QPushButton* btnUebernehmen;
    QLineEdit* edKennung;
    QCheckBox* cbAutomatisch;
    QLineEdit* edLang;
    QLineEdit* edKurz;
    QComboBox* cbSummierung;
    TVTQLNVRList* vtFormeln;
    QPushButton* btnLoeschen;
    QPushButton* btnNeu;
    QPushButton* btnBuchen;
    QPushButton* btnZurueck;

    enum { colFeldname = 0, colBezug = 1, colFKId = 2 };
    enum { colLang = 0, colKurz = 1, colKennung = 2 };

private:
    void FeldbaumAufbauen();
    void SetzeModus(bool neu);
    void FeldMarkiert(TVRRow* row);
    TVRRow* FormelZeile(const QString& kennung);
    TZEV_Artv_Formelfelder_Mani FMani;
    TQLN_FeldAutoCompleteDlg* FACDlg = nullptr;
    bool FNeuModus = true;
};

class TZEV_XK_Artv_FF : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TZEV_XK_Artv_FF";
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("ARTV"); }
    bool Execute(const QString& id) override;
};

void InitUnit_XKArtvFF();
