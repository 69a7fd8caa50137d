#pragma once

#include <cstdint>

// What a teacher asks of the variants for a class. A variant is its number
// and these settings: the same pair gives the same problem everywhere (see
// VariantSeed). How many variants and from which number are not settings of
// a variant.

enum class TVariantNumbers {
  Integers,    // every number of the data an integer of [Low, High]
  OneDecimal,  // every number of [Low, High] with one decimal place
};

struct TVariantSettings {
  int Vars = 3;  // n
  int Rows = 4;  // m >= n
  // The dual simplex steps from the slack basis to the first optimum.
  int MinSteps = 2;
  int MaxSteps = 3;
  TVariantNumbers Numbers = TVariantNumbers::Integers;
  // The costs are positive and no right-hand side is 0; a coefficient may be
  // 0 when the range holds it.
  int Low = 0;
  int High = 9;
  // No value of any tableau of the solution has a larger denominator.
  int MaxDenominator = 10;
  // A second part: a "<=" row that the first optimum violates, solved in
  // AddedMinSteps..AddedMaxSteps further steps.
  bool Added = false;
  // The last optimum is not integer, and at most MaxCuts Gomory cuts, each
  // solved in 1..CutMaxSteps steps, reach an integer one.
  bool Integer = false;
  int MaxCuts = 3;
  // Each variant has a degenerate step: one whose ratio is 0, so that Z
  // stays. Costs of 0, zero basic values and reduced costs and ties of the
  // ratio test are allowed then; the optimum stays unique. Without it no
  // step is degenerate.
  bool Degenerate = false;
};

bool operator==(const TVariantSettings& A, const TVariantSettings& B);
inline bool operator!=(const TVariantSettings& A, const TVariantSettings& B) {
  return !(A == B);
}

// The limits of the settings: small problems for work by hand.
constexpr int MinVariantVars = 2;
constexpr int MaxVariantVars = 8;
constexpr int MaxVariantRows = 10;
constexpr int MaxVariantSteps = 12;
constexpr int MaxVariantNumber = 99;  // the largest |Low|, |High|
constexpr int MaxVariantDenominator = 1000;
constexpr int MaxVariantCuts = 10;
constexpr int AddedMinSteps = 1;
constexpr int AddedMaxSteps = 3;
constexpr int CutMaxSteps = 3;
// How many variants one batch makes, and the largest number of a variant.
constexpr int MaxVariantCount = 60;
constexpr int MaxVariantIndex = 99999;

// The first limit the settings break, in this order; None when they keep every one.
enum class TSettingsFault {
  None,
  Vars,         // n outside MinVariantVars..MaxVariantVars
  Rows,         // m outside n..MaxVariantRows
  Steps,        // not 1 <= MinSteps <= MaxSteps <= MaxVariantSteps
  Range,        // not -MaxVariantNumber <= Low < High <= MaxVariantNumber, High >= 1
  Denominator,  // outside 1..MaxVariantDenominator
  Cuts,         // with Integer: outside 1..MaxVariantCuts
};
TSettingsFault SettingsFault(const TVariantSettings& Settings);

// The seed of variant Number (1..MaxVariantIndex): every setting that shapes
// the variant and the number, mixed by a hash fixed in code.
std::uint64_t VariantSeed(const TVariantSettings& Settings, int Number);
