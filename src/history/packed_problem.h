#pragma once

#include "state/problem_state.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// A problem state as the history keeps it: every field exactly, the rows of
// Tab and Orig without the zeros that end them. A state of a small problem
// then takes a few hundred bytes instead of the arrays' 62 KB.
//
// Tab and Orig are kept as two blocks that never change once packed, so that
// states share a block that is the same in both: Orig stays through a run,
// and the state seen before an action is mostly the one recorded after the
// last.
class TPackedProblem {
 public:
  TPackedProblem() = default;
  // Like, when given, is another packed state: a block of State that is the
  // same as Like's, bit for bit, is shared with it rather than packed anew.
  explicit TPackedProblem(const TProblemState& State, const TPackedProblem* Like = nullptr);
  // Every field as it was, the doubles bit for bit.
  void Unpack(TProblemState& State) const;
  bool operator==(const TPackedProblem& Other) const;
  bool operator!=(const TPackedProblem& Other) const { return !(*this == Other); }

 private:
  // The rows of Tab or Orig, each up to its last entry that is not +0.0;
  // Lengths holds each row's length. No block: every row empty.
  struct TRows {
    std::vector<double> Values;
    std::vector<std::uint8_t> Lengths;
  };
  using TBlock = std::shared_ptr<const TRows>;
  template <int Width>
  static TBlock Pack(const double (&Rows)[MaxConstraints + 1][Width], const TBlock& Like);
  template <int Width>
  static void Unpack(const TBlock& Block, double (&Rows)[MaxConstraints + 1][Width]);
  static bool Same(const TBlock& A, const TBlock& B);

  bool FDopAdded = false;
  std::int32_t FVarCount = 0;
  std::int32_t FConCount = 0;
  QString FSavedCellText;
  std::int32_t FStepMode = 0;
  TBlock FTab;
  TBlock FOrig;
  std::array<std::int32_t, MaxVariables + 1> FNF{};
  std::array<std::int32_t, MaxConstraints + 1> FNB{};
  std::array<bool, MaxConstraints + 1> FGreaterEqual{};
};
