#pragma once
// The main-window commands of the data-entry dialogs of this library:
// "Terreni", "Stratigrafia", "Prova S.P.T.", "Prova C.P.T." (modeless, one
// window each) and "Falda" (modal, under the caller's copy of the water table).
void RegistraComandiDialoghi();
