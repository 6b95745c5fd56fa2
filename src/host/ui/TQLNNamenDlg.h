#pragma once
// The host's name dialog: a heading, an explanation and one name field with a
// length limit, prefilled with a proposal. Pruefen, when set, refuses a name
// with a German text shown to the user; the dialog then stays open.

#include "TQLNForm.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class TQLNNamenDlg : public TQLNForm {
    Q_OBJECT
public:
    TQLNNamenDlg(const QString& ueberschrift, const QString& erklaerung, const QString& vorschlag, int maxLaenge,
                 QWidget* parent = nullptr);
    QString Name() const;
    bool btnOkClick();

    std::function<QString(const QString& name)> Pruefen;
    QLineEdit* edtName;
    QPushButton* btnOk;
    QPushButton* btnAbbrechen;
};
