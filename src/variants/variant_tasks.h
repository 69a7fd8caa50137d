#pragma once

#include "method/variant_settings.h"
#include "method/variant_solution.h"
#include "report/lab_report.h"

#include <QString>

#include <vector>

// The tasks of the variants as the students read them: what to do, then for
// each variant «Вариант 7» and its problem (the costs, the rows as typed,
// x >= 0), with the added row of the second part. Numbers are decimals, as
// they are typed into the window.
std::vector<TReportSection> TaskSections(const std::vector<TVariant>& Variants,
                                         const TVariantSettings& Settings);

// The title of the tasks' document.
QString TasksTitle();
