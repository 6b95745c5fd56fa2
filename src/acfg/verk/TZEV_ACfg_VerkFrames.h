#pragma once
// Binds the edit frames of the till settings (and of the revenue account of a
// sale, 80) to their configuration types.

// Once at start-up, before any window opens.
void InitUnit_ACfgVerkFrames();
// The registrations themselves (tests run them on an emptied registry).
void TZEV_ACfg_VerkFrames_Registrieren();
