#pragma once
// The printout of size runs: every size run of a name range with its
// description and its sizes in blocks of ten (index, long, short and till
// size), on a printer or into a PDF file. The range parameters are bound as
// values of the read, never put into its text.

#include <QDate>
#include <QMap>
#include <QString>

class QPrinter;
class QWidget;

class TGGDruck {
public:
    static inline const QString CParamMandant = QStringLiteral("Param_TextMandant");
    static inline const QString CParamVon = QStringLiteral("SQL_GG-Key-Von");
    static inline const QString CParamBis = QStringLiteral("SQL_GG-Key-Bis");

    void Clear();
    void SetParameter(const QString& name, const QString& wert) { FParameter[name] = wert; }
    QString Parameter(const QString& name) const { return FParameter.value(name); }
    void SetTitel(const QString& titel) { FTitel = titel; }
    // "Größengänge-" + year, month, day + ".pdf"
    static QString ExportDateiName(const QDate& datum);

    // Lets the user choose a printer (a PDF file under the export name is
    // offered) and prints; false when cancelled.
    bool Drucken(QWidget* parent);
    // Prints on the given printer; the number of pages.
    int Drucke(QPrinter& printer) const;


private:
    QMap<QString, QString> FParameter;
    QString FTitel = QStringLiteral("Größengänge");
};
