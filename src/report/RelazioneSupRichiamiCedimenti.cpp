// Sliding, settlement and induced-stress recalls of the shallow report. The
// texts live in RichiamiSup.
#include "model/Project.h"
#include "report/RelazioneSup.h"
#include "report/RichiamiSup.h"

void RelazioneZORQ::WriteTeoriaScorrimento() { richiami_sup::WriteTeoriaScorrimento(*this, progetto); }

void RelazioneZORQ::WriteTeoriaCedimenti() { richiami_sup::WriteTeoriaCedimenti(*this, progetto); }

void RelazioneZORQ::WriteTeoriaTensioni() { richiami_sup::WriteTeoriaTensioni(*this, progetto); }
