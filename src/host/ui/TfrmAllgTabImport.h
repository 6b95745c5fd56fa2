#pragma once
// The preview of a CSV import into a table configurator: one line per row of
// the file with its status (new, changed, unchanged, refused with the
// configurator's message). "Buchen" posts the accepted rows together; the
// refused rows can be saved as a file with a reason column.

#include "TAllgTabCsv.h"
#include "TQLNForm.h"

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

class TfrmAllgTabImport : public TQLNForm {
    Q_OBJECT
public:
    TfrmAllgTabImport(TAllgTabDefinition& def, TCsvImportPlan plan, QWidget* parent = nullptr);

    // Posts; true (and the window closes) when the rows were written.
    bool Buchen();
    void AbgelehnteSpeichern();

    // Seam: where a file is saved (the file dialog when empty).
    using TDateiwahl = std::function<QString(QWidget* owner, bool speichern, const QString& vorschlag)>;
    static void SetDateiwahl(TDateiwahl wahl);
    static QString Dateiwahl(QWidget* owner, bool speichern, const QString& vorschlag);

    QTableWidget* tblZeilen;
    QLabel* lblBilanz;
    QCheckBox* chkAllesOderNichts;
    QPushButton* btnAbgelehnte;
    QPushButton* btnBuchen;
    QPushButton* btnAbbrechen;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    TAllgTabDefinition& FDef;
    TCsvImportPlan FPlan;
};
