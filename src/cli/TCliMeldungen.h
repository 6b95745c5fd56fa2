#pragma once
// The message service of the command line: every message the host would show
// in a box goes to stderr; a question is answered "Nein" or "Abbrechen"
// (nothing runs without an answer, and nothing is created unasked).

#include "host/TQLNInfo.h"

#include <QTextStream>

class TCliMeldungen : public TQLNInfoDienst {
public:
    explicit TCliMeldungen(QTextStream& fehler) : FFehler(fehler) {}
    int ZeigeMeldung(int art, const QString& text, const QString& kategorie, int nummer) override;
    void ProcessMessages(int) override {}

private:
    QTextStream& FFehler;
};
