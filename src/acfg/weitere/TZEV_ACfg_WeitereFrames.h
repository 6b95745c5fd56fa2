#pragma once
// Binds the frames of the tax-free, CRM and planner settings to their
// configuration types, and the catalogue configurator of the tax-free logo.

// Once at start-up, before any window opens.
void InitUnit_ACfgWeitereFrames();
// The registrations themselves (tests run them on an emptied registry).
void TZEV_ACfg_WeitereFrames_Registrieren();
