#pragma once

// Rounding leaves values such as -2.2E-16 where the exact value is 0; below
// these marks a value counts as negative.
// A right-hand side is negative (the basis is not optimal) only below this.
constexpr double NegativeRhsBelow = -1e-9;
// A row entry is a candidate of the ratio test only below this.
constexpr double CandidateEntryBelow = -1e-9;
