#pragma once

namespace korvanta {

// Products and quotients as the calculation forms them: the exact result rounded to a 64-bit
// significand (to nearest, ties to even, with an exponent range no double operands can leave),
// then rounded to a double (to nearest, ties to even, subnormals at their own precision,
// infinity beyond the largest double). The same on every CPU, in every rounding mode.
// Invalid operations give the default NaN (sign set, quiet bit only); a NaN operand comes out
// quiet, and of two NaNs the one with the larger significand.
double multiplyExtended(double a, double b);
double divideExtended(double a, double b);

} // namespace korvanta
