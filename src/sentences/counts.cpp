#include "sentences/counts.h"

#include <QLocale>

QString CountText(int Count, const QString& One, const QString& Few, const QString& Many) {
  if (QLocale().language() != QLocale::Russian) {
    return QStringLiteral("%1 %2").arg(Count).arg(Count == 1 ? One : Many);
  }
  const int Tens = Count % 100;
  const int Units = Count % 10;
  const QString& Noun = Tens >= 11 && Tens <= 14   ? Many
                        : Units == 1               ? One
                        : Units >= 2 && Units <= 4 ? Few
                                                   : Many;
  return QStringLiteral("%1 %2").arg(Count).arg(Noun);
}
