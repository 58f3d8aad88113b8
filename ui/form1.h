// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/skin_picture.h"
#include "ui/window_design.h"

#include <QWidget>
#include <array>
#include <string_view>

class QComboBox;
class QLineEdit;

namespace lgc {

class WindowlessItem;

// The calculator's one window: the skin with the gas selector and the temperature box, the
// range and result fields, the hot spots over the buttons drawn in the skin and the highlight
// pictures that light them.
//
// Where each rule lives:
//   window_design.h         every item: its place, stacking, text style, the pictures a hot
//                           spot lights and what a click or a press on it does
//   form1_layout.cpp        how an item of each kind is built from its row
//   form1_events.cpp        which event of an item runs which handler
//   hover_highlights.cpp    showing and hiding the highlight pictures
//   results.cpp             the range fields and the calculate results
//   form1_actions.cpp       drag strip, close mark and web links
//   accessibility.cpp       what a screen reader is told and can press
//   platform/               window style, place and taskbar hint, the drag (Module1), the
//                           links; every X11 call
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Hides the ten highlight pictures.
    void HideAllOverlays();
    // Shows the calculation range of the gas named in the selector, or empty fields.
    void RefreshRangeFields();
    // Computes the density and filling coefficient and writes them, or a message, to the
    // result fields, and tells a screen reader what they now show.
    void CalculateAndShow();
    // Calculates without the pointer, as a screen reader's press of the calculate button does:
    // the window ends as a click on the magnifier leaves it after the pointer crossed the bare
    // skin on its way there.
    void CalculateAsThePointerWould();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Only pointer events over the bare skin get here: every visible item keeps its own.
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void BuildControls();
    void ConnectEvents();

    // The handlers, one per handled event; a pointer move over a hot spot lights what its row
    // of the design names.
    void Form1_MouseMove();
    void Label12_Click();
    void Label10_Click();
    void Label13_MouseDown(Qt::MouseButton button);
    void RunClick(design::Click click);

    void ShowOverlay(std::string_view name);
    void WriteResultFields(const QString& density, const QString& fillingCoefficient,
                           bool densityIsMessage);

    // The windowless item built from `row` of the design.
    WindowlessItem* Item(const design::Item& row) const;

    SkinPicture skin_;

    QComboBox* combo1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    // The text fields, hot spots and highlight pictures, at their rows' places in the design.
    std::array<WindowlessItem*, design::Items.size()> items_{};
};

} // namespace lgc
