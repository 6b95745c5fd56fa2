#pragma once
// "PIKTCONF": pictograms of the workshop job sheet. The overview on the left
// (its "Neuanlage" row starts a new pictogram, a record row's symbol deletes
// it); on the right the open pictogram's pages for adding texts, processing
// positions and pictures, the surface drawn to scale at the chosen zoom, the
// millimetre editors, the coupling and the list of used components. What
// happens lives in TPiktoEditor; the window only shows it.

#include "TPiktoEditor.h"
#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

#include <QGraphicsObject>
#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QGraphicsScene;
class QGraphicsView;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TVTQLNVRList;
struct TVRRow;

// One component on the surface, in pixels of the current zoom; a drag is kept
// on the surface and handed to the window when the mouse is released.
class TPiktoItem : public QGraphicsObject {
    Q_OBJECT
public:
    TPiktoItem(const TZEV_PIKT_Komponente& k, const QRect& px, const QFont& schrift);
    TIntTrio Id() const { return FId; }
    QString KompName() const { return FKompName; }
    QRectF boundingRect() const override;
    void paint(QPainter* p, const QStyleOptionGraphicsItem* o, QWidget* w) override;

Q_SIGNALS:
    void Losgelassen(TPiktoItem* item);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override;

private:
    TIntTrio FId;
    QString FKompName, FText;
    quint8 FTyp;
    QSize FGroesse;
    QImage FBild;
    QFont FSchrift;
};

class TPiktoConfigFrm : public TQLNForm {
    Q_OBJECT
public:
    enum { CSpSymbol = 0, CSpSatz = 1, CSpName = 2, CSpBeschreibung = 3, CSpKurz = 4, CSpPaar = 5, CSpTrio = 6, CSpKomp = 7 };

    explicit TPiktoConfigFrm(QWidget* parent = nullptr);

    TPiktoEditor& Editor() { return FEditor; }
    double ZoomFaktor() const;
    double Ppi() const { return FPpi; }

    void VRListFill();
    void vtUebersichtSelected(TVRRow* row);
    void SymbolClick(TVRRow* row);
    void btnSpeichernClick();
    void btnTextClick();
    void btnPositionenClick();
    void BildHinzufuegen(const QString& datei);
    void btnSearchFileClick();
    void KomponentenFill();
    void EditorFill();  // the surface from the data
    void KomponenteWaehlen(const TIntTrio& id);
    TIntTrio AusgewaehlteKomponente() const;  // empty: none or a group row
    QList<TIntTrio> Markierte() const;
    void Ausrichten(TPiktoEditor::TAusrichtung art);
    void btnEntfernenClick();
    void ItemLosgelassen(TPiktoItem* item);
    void reject() override;
    bool IstSatzZeile(const TVRRow& row) const;

    TVTQLNVRList* vtUebersicht;
    QWidget* pnlEdit;
    QTabWidget* pcSeiten;
    QLineEdit* edtName;
    QLineEdit* edtBeschreibung;
    QListWidget* lbPositionen;
    QLineEdit* edtText;
    QComboBox* cbZoom;
    QGraphicsScene* FSzene;
    QGraphicsView* FFlaeche;
    QWidget* pnlDetails;
    QDoubleSpinBox* edtLinks;
    QDoubleSpinBox* edtOben;
    QDoubleSpinBox* edtHoehe;
    QDoubleSpinBox* edtBreite;
    QComboBox* cbKoppeln;
    QTreeWidget* tvKomponenten;
    QPushButton* btnSpeichern;
    QPushButton* btnBeenden;

private:
    void Handler(const QString& name, const std::function<void()>& f, int modus = 15);
    void DetailsFill();
    void EingabeWert(QDoubleSpinBox* e, TPiktoEditor::TFeld feld);
    TPiktoConfigMani FPiktoMani;
    TBePoMani FBepoMani;
    TPiktoEditor FEditor;
    double FPpi = 96;
    bool FFuellt = false;  // the window itself sets editors and selection
};

class TXKPiktoConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKPiktoConfigurator";
    static int ActiveOnTypes() { return 254; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("NONE"); }
    bool Execute(const QString& id) override;
};

void InitUnit_XKPikto();
