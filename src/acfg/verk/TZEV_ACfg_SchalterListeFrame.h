#pragma once
// The shared layout of the switch-list frames (cash drawer, stock display,
// customer attributes, pay-ins/pay-outs, remark, yes/no groups): an optional
// text above a grid of four columns
//   0 caption, 1 the switch (tick / red cross, toggled by click and Space),
//   2 description, 3 the switch's index (hidden)
// and room below for the frame's own controls.

#include "host/ui/TVTQLNVRList.h"

#include <QWidget>
#include <functional>

class QLabel;
class QVBoxLayout;

class TZEV_ACfg_SchalterListeFrame : public QWidget {
    Q_OBJECT
public:
    enum { CSpalteText = 0, CSpalteSchalter = 1, CSpalteBeschreibung = 2, CSpalteIndex = 3 };

    TVTQLNVRList* vtList = nullptr;
    QLabel* lblText = nullptr;  // hidden while empty

    // The switch of the row with the index; false when there is no such row.
    bool Schalter(int index) const;
    // Sets it without asking the frame's hook; false when there is no such row.
    bool SetzeSchalter(int index, bool an);
    TVRRow* ZeileVon(int index);
    // Hidden rows keep their value; Sichtbar tells whether the user sees the row.
    void ZeileZeigen(int index, bool sichtbar);
    bool Sichtbar(int index) const;
    // Every row in display order: its index and switch.
    void FuerJedeZeile(const std::function<void(int index, bool an)>& f) const;
    // Room for a dozen rows with their descriptions.
    QSize sizeHint() const override { return {780, 600}; }

protected:
    explicit TZEV_ACfg_SchalterListeFrame(QWidget* owner);
    // The headers of columns 0 to 2; once per frame, before rows are added.
    void InitVTree(const QString& text, const QString& schalter, const QString& beschreibung);
    void SetText(const QString& text);
    TVRRow& ZeileAnfuegen(const QString& text, bool an, const QString& beschreibung, int index);
    // After the rows are in: columns sized to their content.
    void SpaltenAnpassen();
    // Called after the user toggled the switch of a row.
    virtual void SchalterGeaendert(int /*index*/, bool /*an*/) {}

    QVBoxLayout* FLayout = nullptr;

private:
    const TVRRow* ZeileVon(int index) const;
};
