#pragma once
// Installs the windows of the pile sheet that live here ("Modifica armature
// palo", "Informazioni palo", "Seleziona", "Verifiche strutturali") in the
// sheet's hooks, and the check tables among the graphics window's side
// windows. Called once at start-up.
void InstallaFinestrePaloFoglio();
