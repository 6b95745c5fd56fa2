/*
 * Collects the table declaration of every record-file class into one list. Von builds a
 * short-lived instance of each listed class with its default constructor and asks it for its
 * Deklaration. Deklarationen joins the groups in the order they are written. No table is opened
 * here: only the field and index declarations that each class's constructor makes are read, and
 * Open is never called.
 */
#include "Tabellen.h"

#include "TAAFile.h"
#include "TAAGBFile.h"
#include "TAAGGFile.h"
#include "TAAGTFile.h"
#include "TGGAEFile.h"
#include "Tggfile.h"
#include "Tiabmfile.h"
#include "Tocsfile.h"
#include "Tgggrfile.h"
#include "Tggzfile.h"
#include "TABilFile.h"
#include "TKONZFile.h"
#include "Tabkzfile.h"
#include "Tagrufile.h"
#include "Tbenutzerfile.h"
#include "Tfarbfile.h"
#include "Tgcplfile.h"
#include "Tggtyfile.h"
#include "Tgmerfile.h"
#include "Thgfile.h"
#include "Tinetfile.h"
#include "Tlstvfile.h"
#include "Tmandfile.h"
#include "Tmarkfile.h"
#include "Tmaskfile.h"
#include "Tmaskinifile.h"
#include "Tnkfile.h"
#include "Tparmfile.h"
#include "Trabfile.h"
#include "Trechnerfile.h"
#include "Trmlfile.h"
#include "TStfile.h"
#include "Tacfgfile.h"
#include "Tatpafile.h"
#include "Tgpfile.h"
#include "TKOZZFile.h"
#include "Tksfile.h"
#include "Tlarfile.h"
#include "TLdfile.h"
#include "TLgfile.h"
#include "Tmalzfile.h"
#include "Tmwfile.h"
#include "Tsbfile.h"
#include "Tupdvfile.h"
#include "Tvkzfile.h"
#include "Tvrfile.h"
#include "Tvtypfile.h"
#include "Twefile.h"
#include "Twegzfile.h"
#include "Twgnfile.h"
#include "Twhfile.h"

// goods-group systems, price reductions, seasons, group formation, reasons
#include "TGepzFile.h"
#include "TGrndFile.h"
#include "TZPFile.h"
#include "Taufgfile.h"
#include "Tawgsfile.h"
#include "Tfbdefile.h"
#include "Tgbfile.h"
#include "Tguvfile.h"
#include "Tknrtypfile.h"
#include "Tlogofile.h"
#include "Tbondrfile.h"
#include "Tlartfile.h"
#include "Tmerfile.h"
#include "Tnbafile.h"
#include "Tskfile.h"
#include "Twgsfile.h"

// attributes, mappings, employees
#include "Tbmhmfile.h"
#include "Tmitafile.h"
#include "Tmmfile.h"

// article number formats
#include "Tafmtfile.h"

// collective articles
#include "Tps56file.h"
#include "Teplfile.h"
#include "Tepkfile.h"
// mandatory and formula fields, turnover planning
#include "Tartvfile.h"
#include "Tumsfile.h"
// label layouts and printer assignments
#include "Tetiklayfile.h"

// payment means, accounting lists, pick-up options
#include "Tmkonffile.h"
#include "Tzmudfile.h"
// business-area assignments, customer-display media
#include "Tgbzfile.h"
#include "Tmedifile.h"
#include "Torgefile.h"
#include "Tprodfile.h"
// workshop processing
#include "Tbepofile.h"
// additional-label print condition
#include "Tzusefile.h"

namespace {
// Each T needs a default constructor and a Deklaration() that returns the declaration by value.
// The instance lives only until the return statement ends, so the list holds copies that outlive
// it.
template <class... T>
QList<TTabellenDeklaration> Von() {
    // The braced-list expansion evaluates left to right, so Von<A, B>() yields A's declaration
    // first and then B's. An empty pack would give an empty list.
    return {T().Deklaration()...};
}
}  // namespace

namespace Tabellen {
// The result keeps the order of the classes below, group by group, because QList's + appends the
// right list to the left one. Nothing is cached or deduplicated: each call constructs every table
// object anew, and a class named twice would yield two entries.
QList<TTabellenDeklaration> Deklarationen() {
    // One entry per table class; a new table class is added here.
    return Von<Tfarbfile, Tmatfile, Tvrfile, Tbvrfile, Tgmerfile, TAAFile, Trechnerfile, Tmandfile, Tfilfile,
               TKONZFile, Tnkfile, Tgcplfile, Tvkzfile, Tdikzfile, Trmlfile, Tlstvfile, Thgfile, Twgnfile, Tsbfile,
               TStfile, Trabfile, Trabafile, Trablfile, Trabgfile, Tabkzfile, Tvtypfile, Tvprofile, Tggtyfile, TAAGGFile,
               TAAGBFile, TAAGTFile,
               TABilFile, Tagrufile, Tinetfile, Tmarkfile>() +
           Von<Twefile, Twegzfile, Tmwfile, TLgfile, TLdfile, Twhfile, Tmalzfile, Tksfile, TKOZZFile, Tgpfile, Tlarfile,
               Tatpafile>() +
           Von<Tparmfile, Tupdvfile, Tmaskfile, Tmaskinifile>() +
           Von<Twgsfile, Tawgsfile, Tgbfile, Tmerfile, TZPFile, Tfbdefile, Tguvfile, TGepzFile, Tlartfile, Tnbafile,
               TGrndFile, Tskfile, Taufgfile>() + Von<Tacfgfile>() +
           Von<Tggfile, Tgggrfile, Tggzfile, TGGAEFile>() + Von<Tknrtypfile>() +
           Von<Tmmfile, Tmmwvfile, Tmmwertfile, Tbavffile, Tbmhmfile, Tbmmmfile, Tmitafile, Tmitagrpfile, TMIEBFile>() +
           Von<Tafmtfile, Tafsegfile, Trnkrfile>() +
           Von<Tlogofile>() + Von<Tps56file>() + Von<Tbondrfile>() + Von<Teplfile, Tepkfile>() +
           Von<Tartvpffile, Tartvfffile, Tumsfile, Tumsstfile, Tumsplfile>() +
           Von<Tetiklayfile, Tdruckzuofile>() +
           Von<Tzmudfile, Tzmbufile, Tmkonffile, Taccfile>() +
           Von<Torgefile, Tprodfile, Tgbzfile, Tmedifile, Tmedafile>() +
           Von<Tbenutzerfile, Trollefile, Trolrechtfile, Tbenrolfile>() +
           Von<Tiabmfile, Tiafile, Tiazfile, Tocsfile, Tocsrfile, Tocsvfile>() +
           Von<Tbepofile, Tbavafile, Tbaubfile>() + Von<Tzusefile, Tzusffile>();
}
}  // namespace Tabellen
