#pragma once
// The main-window commands of the report dialogs: "Genera relazione" (menu
// "Relazione" and the toolbar button btGenRel) and "Formato relazione".
void RegistraComandiRelazione();
