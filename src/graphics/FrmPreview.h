#pragma once
// The print preview and page-layout editor ("Anteprima di stampa").
class TfrmGrafica;

// Shows the preview of the process-wide page composer, modal, for the
// graphics window `finestra`; returns 1 when the user asked to print.
int MostraAnteprima(TfrmGrafica& finestra);
