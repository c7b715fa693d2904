#pragma once
// Longitudinal bars laid on the bar circle of a circular section: how many
// fit, adding bars (moving to a larger diameter when they do not fit), the
// count that provides a steel area; and the safety factor of a load point
// against an N-M resistance domain given as a polygon.
//
// Units: section diameter and cover cm, bar and stirrup diameters mm, areas
// cm2; the domain and the load in the caller's units (N kg, M kg m).
#include "core/Point.h"

// The largest number of bars of diameter phi that fit on the bar circle
// (clear spacing max(2 cm, one diameter)), at most 6 % of the section area
// and, with a percentage given, at most that percentage (never below 6 bars).
// 0 when no bar fits.
// The most bars of diameter phi that the bar circle holds with their clear
// spacing (max(2 cm, one diameter)), whatever the steel area; 0 when none fits.
int FerriSullaCirconferenza(double D, double phi, double phiStaffe, double copriferro);

int NumeroMassimoFerri(double D, double phi, double phiStaffe, double copriferro,
                       const double* percentuale = nullptr);

// Adds k bars to n when they fit. Otherwise, when allowed, moves to the next
// diameter (phi + 2 mm, up to 32) with the even count of new bars whose area
// reaches that of the n old ones (the k extra bars are not added), capped by
// what fits. 1 when n (and phi) changed.
int AggiungiFerri(double D, int& n, double& phi, double phiStaffe, double copriferro, int k, bool cambiaDiametro);

// The least number of bars whose area exceeds As, raising phi in steps of
// 2 mm (up to 32) while even the most bars that fit fall short; the most bars
// that fit when no diameter reaches As.
int FerriPerArea(double D, double copriferro, double As, double& phi, double phiStaffe);

// Safety factor of the load (N, M) against the closed domain of n points
// (N, M), or against the two crossings given as n = 2 points. Mode 0: along
// the ray from the origin through the load; mode 1: at constant N, comparing
// moments. The boundary point reached, and the other crossing, go to the
// outputs. 1000 for a load at the origin (mode 0).
double FattoreSicurezzaDominio(const cPointR* punti, int n, double M, double N, double& Mbordo, double& Nbordo,
                               double* Maltro, double* Naltro, int modo);
