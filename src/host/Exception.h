#pragma once
// The framework's exception class. Everything the host or a configurator raises
// on purpose is an Exception; handlers catch it, report it and stay usable.
//
// Most texts are technical and are shown with their origin ("Fehler in
// Klasse.Methode: ..."). A failure the user can understand and act on (a key
// that exists already, a locked or damaged database, an unreachable server)
// is raised with BenutzerFehler: RegisterException shows that sentence alone
// and keeps the origin and the raw text of the database for the error log.

#include <QString>
#include <QByteArray>
#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(QString message, QString category = {}, int number = 0);
    // A sentence for the user; technisch is the raw cause, only for the log.
    static Exception BenutzerFehler(QString satz, QString technisch = {});

    const QString& Message() const noexcept { return FMessage; }
    // Catalogue reference when the exception was raised for a numbered message.
    const QString& Category() const noexcept { return FCategory; }
    int Number() const noexcept { return FNumber; }
    bool IstBenutzerFehler() const noexcept { return FBenutzerFehler; }
    const QString& Technisch() const noexcept { return FTechnisch; }

    const char* what() const noexcept override { return FUtf8.constData(); }

protected:
    // technisch: the raw cause, only for the log; benutzerFehler: the message is
    // a sentence for the user.
    Exception(QString message, QString technisch, bool benutzerFehler);

private:
    QString FMessage;
    QString FCategory;
    int FNumber = 0;
    QByteArray FUtf8;
    bool FBenutzerFehler = false;
    QString FTechnisch;
};
