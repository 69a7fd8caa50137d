#pragma once

#include <QString>

#include <exception>

// Every error the program raises carries the message the user sees in the error box.
class EProgramError : public std::exception {
 public:
  explicit EProgramError(QString Message);
  const QString& Message() const { return FMessage; }
  const char* what() const noexcept override { return FUtf8.constData(); }

 private:
  QString FMessage;
  QByteArray FUtf8;
};

// A cell text that does not read as a number.
class EConvertError : public EProgramError {
 public:
  using EProgramError::EProgramError;
};

// Arithmetic that leaves the range of doubles.
class EMathError : public EProgramError {
 public:
  using EProgramError::EProgramError;
};

[[noreturn]] void RaiseOverflow();

// Raises "Floating point overflow" for an infinite value and "Invalid floating
// point operation" for NaN; returns the value otherwise.
double CheckFinite(double Value);

// Numerator / Denominator, raising "Floating point division by zero" (or the
// invalid operation for 0 / 0) instead of producing an infinity.
double CheckedDivide(double Numerator, double Denominator);
