// SPDX-License-Identifier: GPL-3.0-or-later
// The range fields and the result fields: what is read from the inputs, what the core is asked
// and what is written back.

#include "core/calculation.h"
#include "core/gas_table.h"
#include "core/outcome_text.h"
#include "ui/accessibility.h"
#include "ui/form1.h"
#include "ui/form1_look.h"
#include "ui/windowless_item.h"

#include <QComboBox>
#include <QLineEdit>

namespace lgc {
namespace {

std::string_view View(const QByteArray& utf8) {
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

} // namespace

void Form1::RefreshRangeFields() {
    // The edit text as shown, untrimmed: a name with a blank after it is no gas.
    const QByteArray name = combo1_->currentText().toUtf8();
    const std::optional<LiquidRange> range = FindLiquidRange(View(name));
    SetFieldText(Item(design::Named("Label1")),
                 range ? QString::fromUtf8(range->lowerLimitText) : QString());
    SetFieldText(Item(design::Named("Label2")),
                 range ? QString::fromUtf8(range->criticalTempText) : QString());
}

void Form1::CalculateAndShow() {
    // The lower limit as the last refresh left it, not looked up anew.
    const QByteArray gasName = combo1_->currentText().toUtf8();
    const QByteArray temperature = text1_->text().toUtf8();
    const QByteArray lowerLimit = Item(design::Named("Label1"))->text().toUtf8();
    const CalculationResult result =
        CalculateResults(View(gasName), View(temperature), View(lowerLimit));

    switch (result.outcome) {
    case CalculationOutcome::Computed:
        WriteResultFields(QString::fromUtf8(result.densityText),
                          QString::fromUtf8(result.fillingCoefficientText), false);
        return;
    case CalculationOutcome::NoRange:
        // The filling coefficient goes too: it would stand beside an empty density.
        WriteResultFields(QString(), QString(), false);
        return;
    case CalculationOutcome::BadTemperature:
    case CalculationOutcome::NoCoefficients:
    case CalculationOutcome::AboveCritical:
    case CalculationOutcome::NotFinite:
        WriteResultFields(QString::fromUtf8(OutcomeMessage(result.outcome)), QString(), true);
        return;
    }
}

void Form1::WriteResultFields(const QString& density, const QString& fillingCoefficient,
                              bool densityIsMessage) {
    // A message is red, and a point smaller: at the numbers' 15 pt the lowest strokes of the
    // Chinese characters would fall just below the field.
    constexpr design::TextStyle number = design::Named("Label3").style;
    WindowlessItem* label3 = Item(design::Named("Label3"));
    QPalette palette = label3->palette();
    palette.setColor(QPalette::WindowText, densityIsMessage ? MessageRed : QColor(number.colour));
    label3->setPalette(palette);
    label3->setFont(densityIsMessage ? MessageFont() : SongFont(number.pointSize, number.bold));
    SetFieldText(label3, density);
    WindowlessItem* label27 = Item(design::Named("Label27"));
    SetFieldText(label27, fillingCoefficient);
    // Every calculation ends here, and a screen reader is told in one sentence what the fields
    // now show, also when nothing changed: the user asked and waits for an answer. A field's
    // change of name alone is not spoken, as the field never has the focus.
    Announce(this, densityIsMessage
                       ? density
                       : FieldReading(label3) + QStringLiteral(u"，") + FieldReading(label27));
}

} // namespace lgc
