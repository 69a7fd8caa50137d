#include "variants/variant_files.h"

#include "files/file_access.h"
#include "files/problem_writer.h"
#include "platform/errors.h"
#include "report/report_pdf.h"
#include "variants/answer_key.h"
#include "variants/variant_tasks.h"
#include "variants/variant_texts.h"

#include <QBuffer>
#include <QDir>

#include <utility>

const QString TasksFileName = QStringLiteral("tasks.pdf");
const QString AnswersFileName = QStringLiteral("answers.pdf");

QString VariantFileName(int Number) {
  return QStringLiteral("variant-%1.lp").arg(Number);
}

namespace {

// The whole PDF in memory: nothing is written to the folder until every file is made.
QByteArray PdfOf(const std::vector<TReportSection>& Sections, const QString& Title) {
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  const bool Painted = WriteReportPdf(
      Buffer,
      [&Sections](const TSectionSink& Take) {
        for (const TReportSection& Section : Sections) {
          Take(Section);
        }
      },
      Title);
  // Pages that could not be painted are no PDF: nothing is written then.
  if (!Painted) {
    throw EProgramError(TVariantTexts::tr("Варианты не записаны"));
  }
  return Bytes;
}

}  // namespace

QByteArray VariantFileText(const TVariant& Variant) {
  return ProblemFileText(Variant.Problem, Variant.Integer, TFileFormat::Lp);
}

TProblemFile VariantProblemFile(const TVariant& Variant) {
  return {Variant.Problem, Variant.Integer, {}};
}

void WriteVariantFiles(const QString& Folder, const std::vector<TVariant>& Variants,
                       const TVariantSettings& Settings) {
  //: Begins the message when a file or the folder cannot be written: "%1: …".
  const QString Failure = TVariantTexts::tr("Варианты не записаны");
  std::vector<std::pair<QString, QByteArray>> Files;
  for (const TVariant& Variant : Variants) {
    Files.emplace_back(VariantFileName(Variant.Number), VariantFileText(Variant));
  }
  Files.emplace_back(TasksFileName, PdfOf(TaskSections(Variants, Settings), TasksTitle()));
  Files.emplace_back(AnswersFileName, PdfOf(AnswerSections(Variants, Settings), AnswersTitle()));
  const QDir Dir(Folder);
  if (!QDir().mkpath(Dir.absolutePath())) {
    //: %1 is "Варианты не записаны", %2 the folder.
    throw EProgramError(TVariantTexts::tr("%1: папка «%2» не создаётся")
                            .arg(Failure, QDir::toNativeSeparators(Dir.absolutePath())));
  }
  for (const auto& [Name, Bytes] : Files) {
    WriteWholeFile(Dir.filePath(Name), Bytes, Failure);
  }
}
