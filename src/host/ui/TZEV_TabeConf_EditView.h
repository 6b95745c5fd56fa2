#pragma once
// The column editor of a column configuration: one row per column in the
// configured order (moved by drag and drop, Ctrl+Up/Down or the arrow
// buttons), visible as a tick, background colour, own caption and decimals
// where the handler makes them configurable. Columns that are always shown
// cannot be hidden; the leading ones stay fixed in front.
//
// The view is told what one entry is called ("Spalte", "Kundenmerkmal", ...)
// with its gender, and phrases its hints with it.

#include "host/TZEV_TabeConf.h"

#include <QWidget>

class QLabel;
class QPushButton;
class TVTQLNVRList;
struct TVRRow;

enum TZEV_Genus : int { genMaskulin = 0, genFeminin = 1, genNeutrum = 2 };

class TZEV_TabeConf_EditView : public QWidget {
    Q_OBJECT
public:
    explicit TZEV_TabeConf_EditView(QWidget* parent = nullptr);

    // Column indices of the view's grid.
    enum { CIndex, CBezeichnung, CSichtbar, CFarbe, CEigeneBezeichnung, CNachkomma, CHint, CAnzahl };

    void SetBezeichnungen(const QString& nominativ, const QString& genitiv, const QString& plural, TZEV_Genus genus);
    // The handler stays the caller's; the view reads it while it shows a configuration.
    void Konfig_2_View(const TZEV_TabeConf_Handler& handler, const TZEV_TabeConf_Konfig& konfig);
    TZEV_TabeConf_Konfig View_2_Konfig() const;

    // What the buttons and cell editors do, callable without them.
    bool Verschiebe(int zeile, int delta);
    void SetzeFarbe(int zeile, const QColor& farbe);

    TVTQLNVRList* TabeKonfigComp;
    QPushButton* btnHoch;
    QPushButton* btnRunter;
    QPushButton* btnFarbe;
    QLabel* lblHinweis;

private:
    void FarbeWaehlen();
    int Sperre(const TVRRow& row) const;
    const TZEV_TabeConf_Handler* FHandler = nullptr;
    QString FNominativ = QStringLiteral("Spalte");
    QString FGenitiv = QStringLiteral("Spalte");
    QString FPlural = QStringLiteral("Spalten");
    TZEV_Genus FGenus = genFeminin;
};
