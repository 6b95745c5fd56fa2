/*
 * Builds exceptions. FUtf8 is encoded from FMessage in the initializer list, which works because
 * FMessage is declared first and so already holds the moved message.
 */
#include "Exception.h"

Exception::Exception(QString message, QString category, int number)
    : FMessage(std::move(message)), FCategory(std::move(category)), FNumber(number),
      FUtf8(FMessage.toUtf8()) {}

// Delegates first, so the message and its UTF-8 copy are set before the user-error flag and the
// raw cause.
Exception::Exception(QString message, QString technisch, bool benutzerFehler) : Exception(std::move(message)) {
    FBenutzerFehler = benutzerFehler;
    FTechnisch = std::move(technisch);
}

Exception Exception::BenutzerFehler(QString satz, QString technisch) {
    return Exception(std::move(satz), std::move(technisch), true);
}
