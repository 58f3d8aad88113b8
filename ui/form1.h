#pragma once

#include "skin_picture.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace lgc {

class WindowlessItem;

// The calculator's one window: the skin with the gas selector and the temperature box, the
// range and result fields, the hot spots over the buttons drawn in the skin and the highlight
// pictures that light them.
//
// Where each rule lives:
//   form1_layout.cpp        controls, their places, fonts, colours and stacking order
//   form1_events.cpp        which event of which item runs which handler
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
    // result fields.
    void CalculateAndShow();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Only pointer events over the bare skin get here: every visible item keeps its own.
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void BuildControls();
    void ConnectEvents();

    // The handlers, one per handled event of an item.
    void Form1_MouseMove();
    void Label4_MouseMove();
    void Label5_MouseMove();
    void Label6_MouseMove();
    void Label10_MouseMove();
    void Label11_MouseMove();
    void Label12_MouseMove();
    void Label12_Click();
    void Label4_Click();
    void Label5_Click();
    void Label6_Click();
    void Label10_Click();
    void Label11_Click();
    void Label13_MouseDown(Qt::MouseButton button);

    void ShowOverlays(std::initializer_list<WindowlessItem*> overlays);
    void WriteResultFields(const QString& density, const QString& fillingCoefficient,
                           bool densityIsMessage);

    SkinPicture skin_;

    QComboBox* combo1_ = nullptr;
    QLineEdit* text1_ = nullptr;

    // Text fields.
    WindowlessItem* label1_ = nullptr;
    WindowlessItem* label2_ = nullptr;
    WindowlessItem* label3_ = nullptr;
    WindowlessItem* label27_ = nullptr;

    // Hot spots.
    WindowlessItem* label4_ = nullptr;
    WindowlessItem* label5_ = nullptr;
    WindowlessItem* label6_ = nullptr;
    WindowlessItem* label10_ = nullptr;
    WindowlessItem* label11_ = nullptr;
    WindowlessItem* label12_ = nullptr;
    WindowlessItem* label13_ = nullptr;

    // Highlight pictures.
    WindowlessItem* image1_ = nullptr;
    WindowlessItem* image2_ = nullptr;
    WindowlessItem* image3_ = nullptr;
    WindowlessItem* image7_ = nullptr;
    WindowlessItem* image8_ = nullptr;
    WindowlessItem* image9_ = nullptr;
    WindowlessItem* image13_ = nullptr;
    WindowlessItem* image14_ = nullptr;
    WindowlessItem* image15_ = nullptr;
    WindowlessItem* image16_ = nullptr;
};

} // namespace lgc
