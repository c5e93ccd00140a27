// Text put into a field, converted to the field's declared type; shared by
// every store so that nothing of the wrong kind is ever stored.
#pragma once

#include "data/recordstore.h"

#include <QLocale>
#include <QString>
#include <QVariant>

namespace pelmora {

// The field type and the declared text size (0 when none) of a declared
// column type such as "VARCHAR(20)", "DATETIME" or "DECIMAL(10,2)".
FieldType FieldTypeOfDeclaration(const QString& declaredType, int* size);

// The value to store for the text: a number, a boolean as 1 or 0, a date as
// ISO text, text itself. Empty text gives NULL for every non-text field.
// Fails with 3421 for a text the type refuses, 3163 for a text longer than
// the field's size.
QVariant ConvertFieldText(const FieldInfo& field, const QString& text, const QLocale& locale = QLocale());

// The display text of a REAL value, as Access shows numbers: the shortest
// text that reads back as the same double, with a point and no trailing
// ".0" ("1180", "1320.75", "0.1"), in exponent form where that is shorter
// ("1E+20", "1.5E-07"). Writes at most kRealTextSize bytes into `buffer` and
// returns the end of the text.
constexpr int kRealTextSize = 32;
char* WriteRealText(double value, char* buffer);
QString RealText(double value);

}  // namespace pelmora
