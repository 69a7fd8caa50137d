#include "sentences/counts.h"

#include <QCoreApplication>

QString CountText(int Count, const QString& One, const QString& Few, const QString& Many) {
  // The rule is the window's language's, and its catalogue names it, as Qt's
  // own catalogues name their layout direction; with none the texts are Russian.
  //: The rule of a noun after a number in this language: "ru" or "en".
  if (QCoreApplication::translate("Counts", "ru") == QLatin1String("en")) {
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
