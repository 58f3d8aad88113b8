// The range fields and the result fields: what is read from the inputs, what the core is asked
// and what is written back.

#include "accessibility.h"
#include "core/calculation.h"
#include "core/gas_table.h"
#include "core/outcome_text.h"
#include "form1.h"
#include "form1_look.h"
#include "windowless_item.h"

#include <QComboBox>
#include <QLineEdit>

namespace lgc {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string_view View(const QByteArray& utf8) {
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

} // namespace

void Form1::RefreshRangeFields() {
    // The edit text as shown, untrimmed: a name with a blank after it is no gas.
    const QByteArray name = combo1_->currentText().toUtf8();
    const std::optional<LiquidRange> range = FindLiquidRange(View(name));
    SetFieldText(label1_, range ? FromUtf8(range->lowerLimitText) : QString());
    SetFieldText(label2_, range ? FromUtf8(range->criticalTempText) : QString());
}

void Form1::CalculateAndShow() {
    // The lower limit as the last refresh left it, not looked up anew.
    const QByteArray gasName = combo1_->currentText().toUtf8();
    const QByteArray temperature = text1_->text().toUtf8();
    const QByteArray lowerLimit = label1_->text().toUtf8();
    const CalculationResult result =
        CalculateResults(View(gasName), View(temperature), View(lowerLimit));

    switch (result.outcome) {
    case CalculationOutcome::Computed:
        WriteResultFields(FromUtf8(result.densityText), FromUtf8(result.fillingCoefficientText),
                          false);
        return;
    case CalculationOutcome::NoRange:
        // The filling coefficient goes too: it would stand beside an empty density.
        WriteResultFields(QString(), QString(), false);
        return;
    case CalculationOutcome::BadTemperature:
    case CalculationOutcome::NoCoefficients:
    case CalculationOutcome::AboveCritical:
    case CalculationOutcome::NotFinite:
        WriteResultFields(FromUtf8(OutcomeMessage(result.outcome)), QString(), true);
        return;
    }
}

void Form1::WriteResultFields(const QString& density, const QString& fillingCoefficient,
                              bool densityIsMessage) {
    // A message is red, and a point smaller: at the numbers' 15 pt the lowest strokes of the
    // Chinese characters would fall just below the field.
    QPalette palette = label3_->palette();
    palette.setColor(QPalette::WindowText, densityIsMessage ? MessageRed : NumberBlue);
    label3_->setPalette(palette);
    label3_->setFont(densityIsMessage ? MessageFont() : ResultFont());
    SetFieldText(label3_, density);
    SetFieldText(label27_, fillingCoefficient);
}

} // namespace lgc
