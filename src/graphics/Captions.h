#pragma once
// Captions (DIDASCALIA): free texts placed on a drawing, with the tokens
// "_COMB"/"_FASE", "_PALO", "_PLINTO" and "_SCALA" filled in when drawn,
// their own font, colour and rotation, belonging to a view (or a page) and
// optionally to one phase.
#include <string>

#include "core/Lista.h"
#include "graphics/QzDxf.h"
#include "model/Caption.h"
#include "platform/QzFont.h"

// The caption's font record and colour as a canvas font, and back.
LogFont CaptionLogFont(const DIDASCALIA& d);
void SetCaptionLogFont(DIDASCALIA& d, const LogFont& lf);

bool IsCaptionListEmpty(const Lista<DIDASCALIA>& list);
// Empty text, zero box, view -1, visible, rotation 0, phase 0; font and
// colour are left as they are.
void InitDidascalia(DIDASCALIA* d);
// The caption text with its tokens replaced (whole, however long).
std::string ExpandDidascalia(const DIDASCALIA& d, int combination, double scale, int pile, int plinth);
// The same cut to the caption's text field (127 bytes), as it would be stored.
void ExpandDidascalia(const DIDASCALIA* d, int combination, FixedText<128>* out, double scale, int pile, int plinth);

// Draws the visible captions of the view (and of the phase, unless phase is
// -1) and stores the extent of each drawn text in its box.
void DrawCaptions(QZ_Dxf* dev, Lista<DIDASCALIA>& list, int view, int combination, const double* scale, int phase,
                  int pile, int plinth);
// The first caption of the view and the phase whose box holds the point; -1.
int HitCaption(int x, int y, int view, const Lista<DIDASCALIA>& list, int phase);
