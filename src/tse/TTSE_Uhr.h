#pragma once
// The clock of the TSE window's waits (installer polling, simulated services).
// Production: the real time; waiting lets the window handle its messages.
// Tests install a clock that jumps.

#include <QtGlobal>
#include <memory>

class TTSE_Uhr {
public:
    virtual ~TTSE_Uhr() = default;
    virtual qint64 JetztMs() const;  // milliseconds since the epoch
    virtual void Warte(int ms);      // keeps the user interface responsive

    static TTSE_Uhr& Instanz();
    static void Install(std::unique_ptr<TTSE_Uhr> uhr);  // nullptr restores the real clock
};
