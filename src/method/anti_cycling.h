#pragma once

#include "state/problem_state.h"

#include <array>
#include <cstdint>
#include <map>

// A basis as the set of its basic variables 1..n+m.
class TBasis {
 public:
  void Add(int Variable) { FBits[Word(Variable)] |= Bit(Variable); }
  void Remove(int Variable) { FBits[Word(Variable)] &= ~Bit(Variable); }
  bool operator<(const TBasis& Other) const { return FBits < Other.FBits; }

 private:
  static std::size_t Word(int Variable) { return static_cast<std::size_t>(Variable) / 64; }
  static std::uint64_t Bit(int Variable) { return std::uint64_t{1} << (Variable % 64); }
  std::array<std::uint64_t, (MaxColumns + 64) / 64> FBits{};
};

// The bases a run has been in since Z last changed. Z never decreases in the
// dual simplex method, so a basis of an earlier Z cannot come back, and a
// cycle can only return to one of these. The ordinary choice stands while it
// leads to a basis not in the list; once it would go back to one, the
// anti-cycling rule, which cannot cycle, chooses until Z changes.
class TCyclingGuard {
 public:
  // Begins anew with the basis the run has after step Step (0 at the start).
  void Start(const TBasis& Basis, int Step);
  // Step Step took the run into Basis.
  void Visit(const TBasis& Basis, int Step, bool ZChanged, bool AntiCyclingStep);
  // The step after which the run was in Basis since Z last changed, or -1.
  int VisitedAfter(const TBasis& Basis) const;
  bool AntiCycling() const { return FSince > 0; }
  // The first step of the anti-cycling rule at this Z (0 while it is off).
  int AntiCyclingSince() const { return FSince; }

 private:
  std::map<TBasis, int> FVisited;
  int FSince = 0;
};
