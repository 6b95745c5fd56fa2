#pragma once
// An empty OK/cancel window: the caller puts one view into it and runs it.
// "&Buchen" (F5) closes with OK, "&Abbrechen" (Esc) without.

#include "TQLNForm.h"

class QPushButton;
class QVBoxLayout;

class TZEV_EmptyFrm_BuchenAbbrechen : public TQLNForm {
    Q_OBJECT
public:
    // name: the window's settings name.
    TZEV_EmptyFrm_BuchenAbbrechen(const QString& caption, const QString& name, QWidget* parent = nullptr);

    // The view fills the window; the window takes it over.
    void SetInhalt(QWidget* inhalt);
    QWidget* Inhalt() const { return FInhalt; }

    QPushButton* btnBuchen;
    QPushButton* btnAbbrechen;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QVBoxLayout* FLayout;
    QWidget* FInhalt = nullptr;
};
