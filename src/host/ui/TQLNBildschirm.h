#pragma once
// The screen's resolution, for windows that show things at their printed size.
// Tests fix it (SetPixelProZoll); 0 puts the screen's own back.

namespace TQLNBildschirm {
// Logical pixels per inch of the primary screen; 96 without a screen.
double PixelProZoll();
void SetPixelProZoll(double dpi);
}  // namespace TQLNBildschirm
