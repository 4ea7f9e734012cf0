// One-dimensional value noise and the Mandelbrot escape count. A pseudo-random value in [0, 1)
// is attached to every integer lattice point (the point's index wrapped by the period, plus the
// seed); the noise at a real position blends the neighbouring lattice values, linearly in the
// first form and with a uniform quadratic B-spline over three points in the second. With a
// period p >= 1 the noise repeats every p units; a position without a lattice point (NaN, or
// beyond the signed 32-bit range) gives 0. All of them are pure functions.
#pragma once

#include <cstdint>

// Linear blend of the lattice values at floor(x) and floor(x) + 1.
float zor_noiseFirst(float p_x, int32_t p_seed, int32_t p_period);
double zor_noiseFirst(double p_x, int32_t p_seed, int32_t p_period);

// Quadratic B-spline of the lattice values at floor(x) to floor(x) + 2: between two lattice
// points it runs from midpoint to midpoint and does not pass through the lattice values.
float zor_noiseSecond(float p_x, int32_t p_seed, int32_t p_period);
double zor_noiseSecond(double p_x, int32_t p_seed, int32_t p_period);

// The number of iterates of z -> z^2 + c that stay inside radius 2 before the first that does
// not, at most p_maximum; 0 for a maximum of 0 or less.
int32_t zor_mandelbrotSolve(double p_cx, double p_cy, int32_t p_maximum);
