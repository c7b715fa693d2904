#pragma once
// IMPAGINATORE: the page composer. Drawings of the graphics window are
// inserted, placed on pages one below the other by the page preview, moved,
// centred and printed. One process-wide composer, emptied with the project;
// nothing of it is saved.
#include <functional>
#include <memory>
#include <vector>

#include "core/Lista.h"
#include "core/Point.h"
#include "core/QzRect.h"
#include "model/Caption.h"

class QPicture;

struct PlacedDrawing {
    int view = 0;                        // view of the graphics window it repaints
    int combination = -1;                // combination when inserted; -1 none
    std::shared_ptr<QPicture> picture;   // a picture inserted as such; null for a view
    TQzRect box;                         // extent in logical units (left xmin, top ymax, right xmax, bottom ymin)
    cPointR position;                    // origin on its page, logical units, y downwards (negative)
    int page = -1;                       // -1 while not placed
    int live = 0;                        // 1 for a drawing inserted from a view
    int subView = 0;                     // stratigraphy sub-view of a drawing of view 1
};

class IMPAGINATORE {
public:
    double Scala = 100.0;          // logical units per centimetre of paper
    int32_t ModoInserimento = 0;     // 0 "Aggiorna disegno ", 1 "Inserisci sempre", 2 "Non inserire se presente"
    int32_t CentraOrizzontale = 1;
    int32_t CentraVerticale = 1;
    double Distanza = 1.0;         // cm between drawings
    double PassoSnap = 0.5;        // cm
    int32_t SnapAttivo = 1;
    int32_t Riposiziona = 0;
    int NumeroPagine = 0;
    Lista<DIDASCALIA> Didascalie;  // captions of the pages (view field = page)

    IMPAGINATORE() = default;
    IMPAGINATORE(const IMPAGINATORE&) = delete;
    IMPAGINATORE& operator=(const IMPAGINATORE&) = delete;

    int Count() const { return static_cast<int>(drawings_.size()); }
    // Drawing i, null outside the list.
    PlacedDrawing* Get(int i);
    const PlacedDrawing* Get(int i) const;

    // Captions, drawings and pages.
    void Clear();
    void ClearDrawings();
    void Add(const PlacedDrawing& d);
    // Nothing for an index outside the list.
    void Delete(int i);
    int CountPages();
    void CentreHorizontally(int pageWidth, int page);
    void CentreVertically(int pageHeight, int page);

    // Placement and editing on pages of pageWidth x pageHeight logical
    // units (x from 0 to the right, y from 0 downwards to -pageHeight).
    //
    // The drawings without a page, in order, one below the other from the
    // bottom of the last page in use (10 units below the top on an empty
    // layout), Distanza cm of paper apart; a drawing that would cross the
    // bottom border starts the next page at its top. Left edge on the left
    // border, or centred with CentraOrizzontale. NumeroPagine becomes the
    // page count.
    void PlaceUnplaced(int pageWidth, int pageHeight);
    // The first drawing of the page whose placed box holds the point; -1.
    int DrawingAt(double x, double y, int page) const;
    // Drawing i to the snap grid (PassoSnap cm of paper): its insertion
    // point (the origin's x at the level of the top edge) on the grid.
    void Snap(int i);
    // Drawing i off its page, waiting for Paste.
    void Cut(int i);
    // Drawing i on the page with its insertion point at `point`.
    void Paste(int i, int page, const cPointR& point);
    // Every drawing off its page, for a new placement.
    void Unplace();

    // What an index into the drawings becomes after drawing `deleted` went
    // (-1: all of them): -1 for that drawing, one less for a later one.
    static int IndexAfterDelete(int index, int deleted);
    // Told of every deletion (the index; -1 when all the drawings went), so
    // who keeps indexes into the list can follow.
    std::function<void(int)> OnDelete;

private:
    std::vector<PlacedDrawing> drawings_;
};

// The process-wide composer.
IMPAGINATORE& Impaginatore();
// Hooks the composer to the clearing of the current project.
void CollegaImpaginatoreAlProgetto();
