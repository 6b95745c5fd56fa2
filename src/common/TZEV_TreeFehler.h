#pragma once
// Failures of the observable tree. The tree raises TZEV_TreeException and hands
// what it caught to the installed reporter, with the context text
// ("TZEV_Tree<int>.AddNode") and whether the user is to be told. The program
// installs a reporter that treats the failure as its own; without one, reports
// go to the Qt message log.
//
//   TZEV_TreeMelder alt = TZEV_TreeBericht::Installiere({melde, abschluss});
//   ...
//   TZEV_TreeBericht::Installiere(alt);

#include <QByteArray>
#include <QString>
#include <exception>
#include <functional>

class TZEV_TreeException : public std::exception {
public:
    explicit TZEV_TreeException(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toUtf8()) {}
    const QString& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

struct TZEV_TreeMelder {
    // (context, failure, show)
    std::function<void(const QString&, const std::exception&, bool)> Melde;
    // Ends a destructor's clean-up: the reporter may note that failures were
    // reported silently during it.
    std::function<void(const QString&)> Abschluss;
};

namespace TZEV_TreeBericht {
// Returns the reporter installed before; an empty one restores the Qt message log.
TZEV_TreeMelder Installiere(TZEV_TreeMelder melder);
// Never throw: they run in catch blocks and destructors.
void Melde(const QString& context, const std::exception& e, bool show) noexcept;
void Abschluss(const QString& context) noexcept;
}  // namespace TZEV_TreeBericht
