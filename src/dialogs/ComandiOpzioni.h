#pragma once
// The main-window commands of the design-code, seismic, material and option
// dialogs: "NORMATIVA", "Impostazione sisma", "Materiali fondazione
// profonda", "Opzioni fondazione superficiale" (in pile mode the pile
// options), "Opzioni fondazione profonda", "Armature fondazione profonda",
// "Opzioni verifiche SLE" and "Opzioni verifiche SLU". Each runs its modal
// dialog on the process-wide project under the caller's copies.
void RegistraComandiDialoghiOpzioni();
