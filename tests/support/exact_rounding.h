#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// A reference for the number texts that shares nothing with the program's
// own formatting: the magnitude rounded to 15 significant digits, half away
// from zero, from the exact decimal expansion that glibc prints.
struct TRoundedDecimal {
  std::string Digits;  // exactly 15
  int Exponent;        // of the leading digit
};

inline TRoundedDecimal RoundTo15Digits(double Magnitude) {
  char Exact[1024];
  std::snprintf(Exact, sizeof Exact, "%.800e", Magnitude);
  std::string Digits;
  const char* P = Exact;
  for (; *P != 'e'; ++P) {
    if (*P >= '0' && *P <= '9') {
      Digits += *P;
    }
  }
  TRoundedDecimal Rounded{Digits.substr(0, 15), std::atoi(P + 1)};
  if (Digits[15] >= '5') {
    int I = 14;
    while (I >= 0 && Rounded.Digits[I] == '9') {
      Rounded.Digits[I--] = '0';
    }
    if (I < 0) {
      Rounded.Digits = "1" + Rounded.Digits.substr(0, 14);
      ++Rounded.Exponent;
    } else {
      ++Rounded.Digits[I];
    }
  }
  return Rounded;
}
