#pragma once
// The masked edit of the parameter editor: a line edit with a field type and
// a maximum length.
//   0 free text, 1 upper case, 2 number text (digits, comma, minus),
//   3 after a mask ("c" any character, "9" a digit, ";0" at the end: the
//     mask's literals are not part of the value), 6 whole number in a range.

#include <QLineEdit>

class TQLNMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    TQLNMaskEdit(int feldTyp, int maxLaenge, QWidget* parent = nullptr);

    int FeldTyp() const { return FFeldTyp; }
    void SetMaske(const QString& maske);
    const QString& Maske() const { return FMaske; }
    // A mask of digit places ("9") between literals that keep their
    // positions ("999.999.999.999"): a typed literal or blank moves on to the
    // next literal. MaskenText gives the text as shown, empty places as blanks.
    void SetFesteMaske(const QString& maske);
    QString MaskenText() const;
    // Field type 6: the range a value may be typed in.
    void SetBereich(int minimum, int maximum);
    int Minimum() const { return FMin; }
    int Maximum() const { return FMax; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Grossschreiben(const QString& text);
    int FFeldTyp;
    QString FMaske;
    QChar FTrenner;  // of a fixed mask: what a typed blank becomes
    int FMin = 0;
    int FMax = 0;
};
