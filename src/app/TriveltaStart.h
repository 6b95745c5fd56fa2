#pragma once
// Program entry: unit initialisation, switch E, the host session, the hidden
// main form and the message loop.

#include <QStringList>

class QApplication;

// Registers every unit's catalogue entries, in unit order; a unit registers once.
void InitialisiereUnits();

// Opens the database the database ini names, or the demo installation when
// there is none (creating it on the first start), and makes it the session's
// source. Waits a bounded time while another workstation holds the lock.
// Throws Exception when it cannot.
void OeffneProduktdatenbank();

// Runs the program on the given arguments (without the program name); returns
// the exit code: 1 after a failed start. The application object exists already.
int TriveltaMain(QApplication& app, const QStringList& args);
