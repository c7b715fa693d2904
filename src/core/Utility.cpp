/*
 * Small numeric helpers; RoundToInt reports through the message sink any value it cannot hold in
 * an int.
 */
#include "core/Utility.h"

#include <cmath>

#include "core/Sinks.h"

bool NearlyEqual(double a, double b, double tol) { return std::fabs(a - b) <= tol; }
double MinDouble(double a, double b) { return a < b ? a : b; }
double MaxDouble(double a, double b) { return a > b ? a : b; }
int MinInt(int a, int b) { return a < b ? a : b; }
int MaxInt(int a, int b) { return a > b ? a : b; }
double MaxAbs(double a, double b) { return std::fabs(a) > std::fabs(b) ? a : b; }
double MinAbs(double a, double b) { return std::fabs(a) > std::fabs(b) ? b : a; }
double Square(double x) { return x * x; }

int RoundToInt(double x, double scale) {
    const double v = x * scale;
    // The range test comes before the cast, since converting a double outside the int range is
    // undefined. A value of 1e10 is reported and gives 2147483647.
    if (std::isnan(v) || std::fabs(v) >= 2147483647.0) {
        ShowMessage("Valore troppo grande per essere convertito in intero");
        if (std::isnan(v)) return 0;
        return v > 0 ? 2147483647 : -2147483647;
    }
    if (std::fabs(v) < 0.5) return 0;
    // With scale 1000, 2.4996 becomes 2499.6, which rounds to 2500.
    return static_cast<int>(std::floor(v + 0.5));
}

double RoundValue(double x) {
    if (std::fabs(x) < 0.5) return 0.0;
    return std::floor(x + 0.5);
}

void MinMaxArray(int n, const double* values, double& min, double& max, int* imin, int* imax) {
    min = 1e20;
    max = -1e20;
    int i0 = -1, i1 = -1;
    if (values && n >= 1) {
        min = max = values[0];
        i0 = i1 = 0;
        for (int i = 1; i < n; ++i) {
            // Strict comparisons keep the first index on ties: {3, 1, 1, 5, 5} gives min 1 at
            // index 1 and max 5 at index 3.
            if (values[i] < min) { min = values[i]; i0 = i; }
            if (values[i] > max) { max = values[i]; i1 = i; }
        }
    }
    if (imin) *imin = i0;
    if (imax) *imax = i1;
}
