// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

namespace lgc {

class WindowlessItem;

// Lets assistive technology read the text fields and press the hot spots of the main window,
// and keeps the highlight pictures out of what it is shown. Call once, before the window is
// built.
void InstallWindowAccessibility();

// Writes a text field and, when its text changes, tells assistive technology: a screen reader
// reads a label by its name, which carries the text after the field's own name ("密度 0.501").
void SetFieldText(WindowlessItem* field, const QString& text);

// What a text field reads as: its name, and what it shows after a blank ("密度 0.501"); the
// name alone when it is empty.
QString FieldReading(const WindowlessItem* field);

// Tells a screen reader one sentence, spoken whichever control has the focus, as often as it is
// told, the same sentence again included.
void Announce(QWidget* window, const QString& sentence);

} // namespace lgc
