#pragma once
// Scalar helpers: comparisons, minimum and maximum, rounding.

// True when |a - b| <= tol.
bool NearlyEqual(double a, double b, double tol);
double MinDouble(double a, double b);
double MaxDouble(double a, double b);
int MinInt(int a, int b);
int MaxInt(int a, int b);
// a when |a| > |b|, else b (b on ties).
double MaxAbs(double a, double b);
// b when |a| > |b|, else a (a on ties).
double MinAbs(double a, double b);
double Square(double x);

// The int nearest to v = x * scale, halves rounded upwards (2.5 -> 3,
// -2.5 -> -2, -0.5 -> 0). A value beyond the int range is reported to the
// user and held at +-2147483647 (0 for a value that is not a number).
int RoundToInt(double x, double scale = 1.0);
// The same rounding as a double, without scale or range check.
double RoundValue(double x);

// Minimum and maximum of n >= 1 values and the first index of each (the
// index outputs are optional). With n < 1: min 1e20, max -1e20, indexes -1.
void MinMaxArray(int n, const double* values, double& min, double& max, int* imin = nullptr, int* imax = nullptr);
