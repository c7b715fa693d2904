#pragma once
// The field of a record that a bound control edits, remembered on the
// control: a numeric edit or a table column takes the unit kind and the
// range of a ranged field (model/ValueRange.h CampoLimitato) and keeps it,
// so that a check can match every ranged control of a window with the
// reader's table of the same fields. A control whose value is not saved
// with the project (a table of suggested values, a layout setting of one
// session) says so, and no record's range belongs to it.
#include "model/ValueRange.h"

class QObject;
class QzGrid;
class TQzEdit;

// The unit kind and the range of `campo` on the edit (before it is bound,
// as binding converts them); the edit remembers the field (CampoEdit).
void RangeCampo(TQzEdit* edit, const CampoLimitato& campo);
// Column n of a table edits the field `campo` of its rows' records: its unit
// kind and range (CampoColonna gives the field back).
void ColonnaCampo(QzGrid* grid, int n, int dataType, const CampoLimitato& campo, int decimals = 2);
// The field whose range an edit or a table column took; null for none.
const CampoLimitato* CampoEdit(const TQzEdit* edit);
const CampoLimitato* CampoColonna(const QzGrid* grid, int n);
// An edit, a choice or a table (all its columns) whose values are not saved
// with the project: their ranges and codes belong to no record.
void ValoreNonSalvato(QObject* o);
bool IsValoreNonSalvato(const QObject* o);
