#pragma once
// Installs the windows of the pile sheet that live here ("Modifica armature
// palo", "Informazioni palo", "Seleziona", "Verifiche strutturali") in the
// sheet's hooks. Called once at start-up.
void InstallaFinestrePaloFoglio();
