#pragma once

#include "state/problem_state.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// A problem state as the history keeps it: every field exactly, the rows of
// Tab and Orig without the zeros that end them. A state of a small problem
// then takes a few hundred bytes instead of the arrays' 62 KB.
class TPackedProblem {
 public:
  TPackedProblem() = default;
  explicit TPackedProblem(const TProblemState& State);
  // Every field as it was, the doubles bit for bit.
  void Unpack(TProblemState& State) const;
  bool operator==(const TPackedProblem& Other) const;
  bool operator!=(const TPackedProblem& Other) const { return !(*this == Other); }

 private:
  bool FDopAdded = false;
  std::int32_t FVarCount = 0;
  std::int32_t FConCount = 0;
  QString FSavedCellText;
  std::int32_t FStepMode = 0;
  // The rows of Tab, then those of Orig, each up to its last entry that is
  // not +0.0; FLengths holds each row's length.
  std::vector<double> FValues;
  std::vector<std::uint8_t> FLengths;
  std::array<std::int32_t, MaxVariables + 1> FNF{};
  std::array<std::int32_t, MaxConstraints + 1> FNB{};
  std::array<bool, MaxConstraints + 1> FGreaterEqual{};
};
