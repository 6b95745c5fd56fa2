#pragma once
// Defines a sorting over several columns: one part per sort key, each a
// column combo and a direction combo ("Aufsteigend", "Absteigend"); parts are
// added and removed with buttons. A part counts only when both are chosen.

#include "host/TZEV_TabeConf.h"

#include <QWidget>

class QComboBox;
class QPushButton;
class QVBoxLayout;

class TZEV_VTree_SortMultColumnDefiner : public QWidget {
    Q_OBJECT
public:
    explicit TZEV_VTree_SortMultColumnDefiner(QWidget* parent = nullptr);

    // The columns offered: every column of the handler except those never configurable.
    void SetSpalten(const TZEV_TabeConf_Handler& handler);
    // As many parts as entries, at least one; unknown columns stay unchosen.
    void SetSortierung(const TZEV_TabeConf_Sortierung& sortierung);
    TZEV_TabeConf_Sortierung GetSortierung() const;

    struct TTeil {
        QWidget* Zeile;
        QComboBox* cmbSpalte;
        QComboBox* cmbRichtung;
        QPushButton* btnEntfernen;
    };
    const QList<TTeil>& Teile() const { return FTeile; }
    TTeil& TeilHinzufuegen();
    void TeilEntfernen(int index);
    QPushButton* btnHinzufuegen;

private:
    QList<std::pair<int, QString>> FSpalten;
    QList<TTeil> FTeile;
    QVBoxLayout* FTeileLayout;
};
