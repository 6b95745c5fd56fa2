#pragma once
// One article number format being shown, created, changed or deleted: the
// working format, the rules of its segment types, the checks before posting
// and the posting itself. The overview creates it once and reuses it; its
// window (TfrmXKArtFmtSingle) only shows the working format and forwards clicks.

#include "host/managers/TArtFmtMani.h"
#include "host/records/TZEV_DBFile.h"
#include "host/ui/TAllgTabDefinition.h"
#include "registry/TXKConfigurator.h"

// How often a segment type may occur in one format.
enum class TAFSMehrfach { Nein, JeMerkmal, Ja };

struct TAFSTypRegel {
    int MinLaenge = 0;
    int MaxLaenge = 0;
    int StdLaenge = 0;
    bool StartPosWaehlbar = false;
    TAFSMehrfach Mehrfach = TAFSMehrfach::Nein;
};

// The rules of the segment types 1..13; an empty rule for any other number.
const TAFSTypRegel& ArtFmtTypRegel(int typ);

// The value lists and defaults of the segment editor.
namespace TArtFmtSegment {
TAFSegmentProps Neu();  // a separator "-" of length 1
QList<int> Laengen(int typ);
// 1 .. (maximum - length + 1) for types with a selectable start; else only 1.
QList<int> Startpositionen(int typ, int laenge);
QList<int> TrennerTypen(int typ);  // 0..7, without 0 for the separator segment
QList<int> TrennerPositionen(int laenge, int trennerTyp);  // 1..length-1 when a separator is chosen
// Choosing a type: its default length, start 1, no separator ("-" for the separator segment).
void SetzeTyp(TAFSegmentProps& s, int typ);
// A new length keeps the start inside the segment; length 1 drops the separator
// of every type but the separator segment, and separator places beyond the length go.
void SetzeLaenge(TAFSegmentProps& s, int laenge);
}  // namespace TArtFmtSegment

class TXKArtFmtSingle : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKArtFmtSingle";

    TXKEFMode FModus = xkefNil;
    QString FKennung;          // the format to load in modes 1, 3 and 4
    TArtFmtSingleFmt FFormat;  // the working format

    // Clears the working format and loads FKennung in modes 1, 3 and 4.
    void Laden();
    // Loads, then runs the single-format window; true when it posted.
    bool Execute(const QString& id) override;

    // Segments: index -1 for a new one. BuchenTesten tells the user why not.
    bool BuchenTesten(const AWRDONKz& code, const TAFSegmentProps& seg, int index) const;
    bool Buchen(const AWRDONKz& code, const TAFSegmentProps& seg, int index);
    bool Verschieben(int index, int delta);  // -1 up, +1 down

    // The format, with the checks in the order the user meets them.
    bool BuchenFormatTesten(const AWRDONKz& code) const;
    bool BuchenFormat(const AWRDONKz& code);
    // Checks and posts the working format in the mode's action; false when refused.
    bool FormatBuchen();
};
