// SPDX-License-Identifier: GPL-3.0-or-later
// Random use of the real window, compared after every step with a small model of its rules:
// which highlight pictures show, what the range fields show given the selector text at the last
// move over the bare skin, and what the result fields show given the last calculate click.
#include "core/calculation.h"
#include "core/gas_table.h"
#include "tests/support/published_layout.h"
#include "tests/support/url_recorder.h"
#include "tests/support/utf8.h"
#include "ui/form1.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <deque>
#include <malloc.h>
#include <optional>

namespace {

struct Item {
    QString name;
    QRect rect;
};

// Front to back, as the window stacks them.
const std::vector<Item>& Stack() {
    static const std::vector<Item> stack = [] {
        std::vector<Item> items;
        for (const char* name : lgc::published::StackingTopmostFirst) {
            items.push_back({QLatin1String(name), lgc::published::RectOf(QLatin1String(name))});
        }
        return items;
    }();
    return stack;
}

// What the window must show, derived from the rules alone.
struct Model {
    QSet<QString> shown;
    QString label1, label2, label3, label27;
    bool label3IsMessage = false;

    // The front-most visible item under the pointer, or none over the bare skin.
    QString ItemAt(QPoint p) const {
        for (const Item& item : Stack()) {
            const QString& name = item.name;
            if (name.startsWith("Image") && !shown.contains(name)) {
                continue;
            }
            if (item.rect.contains(p)) {
                return name;
            }
        }
        return {};
    }

    void Move(QPoint p, const QString& selector) {
        const QString item = ItemAt(p);
        if (item.isEmpty()) {
            shown.clear();
            const QByteArray name = selector.toUtf8();
            const auto range = lgc::FindLiquidRange(lgc::test::View(name));
            label1 = range ? QString::fromUtf8(range->lowerLimitText) : QString();
            label2 = range ? QString::fromUtf8(range->criticalTempText) : QString();
            return;
        }
        for (const QString& overlay : lgc::published::ShownBy(item)) {
            shown.insert(overlay);
        }
    }

    void Calculate(const QString& selector, const QString& temperature) {
        shown.insert("Image16");
        const QByteArray gas = selector.toUtf8(), t = temperature.toUtf8(), low = label1.toUtf8();
        using lgc::test::View;
        const auto r = lgc::CalculateResults(View(gas), View(t), View(low));
        using O = lgc::CalculationOutcome;
        label27.clear();
        label3IsMessage = r.outcome != O::Computed && r.outcome != O::NoRange;
        switch (r.outcome) {
        case O::Computed:
            label3 = QString::fromUtf8(r.densityText);
            label27 = QString::fromUtf8(r.fillingCoefficientText);
            break;
        case O::NoRange:
            label3.clear();
            break;
        case O::BadTemperature:
            label3 = "温度有误";
            break;
        case O::NoCoefficients:
            label3 = "无此气体";
            break;
        case O::AboveCritical:
            label3 = "高于临界";
            break;
        case O::NotFinite:
            label3 = "温度过低";
            break;
        }
        // Below absolute zero is no temperature for any gas, known or not: a rule of its own,
        // not only the core's answer.
        const auto celsius = lgc::ParseTemperatureText(lgc::test::View(t));
        if (!low.isEmpty() && celsius && *celsius < -273.15) {
            label3 = "温度有误";
            label27.clear();
            label3IsMessage = true;
        }
    }
};

// Anonymous resident memory once freed memory has been handed back: what lives on the heap.
// Pages of the memory-mapped CJK fonts count as resident too and grow with every new glyph
// drawn, without being a leak, so file-backed pages are left out.
long ResidentKiB() {
    malloc_trim(0);
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("RssAnon:")) {
            return line.mid(8).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

// The offscreen platform cannot raise the selector's list or grab the keyboard for it, and
// says so every time the list opens; that is noise here.
QtMessageHandler passOn = nullptr;
void DropOffscreenNoise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith("This plugin does not support")) {
        passOn(type, context, text);
    }
}

} // namespace

class WindowSoakTest : public QObject {
    Q_OBJECT

private slots:
    void random_use_matches_the_model_and_memory_stays_flat();
};

void WindowSoakTest::random_use_matches_the_model_and_memory_stays_flat() {
    const int steps = qEnvironmentVariableIntValue("LGC_SOAK_STEPS") > 0
                          ? qEnvironmentVariableIntValue("LGC_SOAK_STEPS")
                          : 100000;
    const quint32 seed = qEnvironmentVariableIsSet("LGC_SOAK_SEED")
                             ? quint32(qEnvironmentVariableIntValue("LGC_SOAK_SEED"))
                             : QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);

    passOn = qInstallMessageHandler(DropOffscreenNoise);
    lgc::test::UrlRecorder links;
    const auto restore = qScopeGuard([] { qInstallMessageHandler(passOn); });

    lgc::Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWindow* window = form.windowHandle();
    auto* combo = form.findChild<QComboBox*>("Combo1");
    auto* text1 = form.findChild<QLineEdit*>("Text1");
    QVERIFY(combo && text1);
    QHash<QString, QLabel*> labels;
    for (const Item& item : Stack()) {
        if (item.name.startsWith("Label") || item.name.startsWith("Image")) {
            labels[item.name] = form.findChild<QLabel*>(item.name);
            QVERIFY2(labels[item.name], qPrintable(item.name));
        }
    }

    Model model;
    std::deque<QString> recent; // the steps that led here; the seed replays them all
    QPoint last(-1, -1);
    int expectedLinks = 0; // opened by this step
    long warmedUpKiB = 0;

    const QStringList fragments = {"氮", "乙炔", "丙烷", "氯乙烯", " ",   "1，3-丁二烯", "n-",
                                   "x",  "-",    ".",    "5",      "0",   "2",           "\uFF12",
                                   "e",  "1",    "9",    "\u3000", "-300"};
    // Types like a person: ASCII on the keyboard, everything else committed by an input method.
    auto typeInto = [&](QWidget* widget) {
        QString typed;
        for (int n = random.bounded(1, 4); n > 0; --n) {
            const QString& fragment = fragments[random.bounded(int(fragments.size()))];
            typed += fragment;
            bool ascii = true;
            for (const QChar c : fragment) {
                ascii = ascii && c.unicode() < 0x80;
            }
            if (ascii) {
                QTest::keyClicks(widget, fragment);
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(fragment);
                QCoreApplication::sendEvent(widget, &commit);
            }
        }
        return typed;
    };
    auto moveTo = [&](QPoint p) {
        // Qt drops a move to the pixel it last reported, and QTest reads (0, 0) as "the centre".
        while (p == last || p.isNull()) {
            p.rx() = p.x() == 0 ? 1 : p.x() - 1;
        }
        last = p;
        QTest::mouseMove(window, p);
        model.Move(p, combo->currentText());
        return p;
    };

    for (int step = 0; step < steps; ++step) {
        QString what;
        const int kind = random.bounded(100);
        if (kind < 55) {
            // Pointer movement anywhere in the window, often near a hot spot's edges.
            QPoint p;
            if (random.bounded(2) == 0) {
                p = QPoint(random.bounded(316), random.bounded(443));
            } else {
                const Item& item = Stack()[random.bounded(int(Stack().size()))];
                p = item.rect.adjusted(-2, -2, 2, 2).topLeft() +
                    QPoint(random.bounded(item.rect.width() + 4),
                           random.bounded(item.rect.height() + 4));
                p = QPoint(qBound(0, p.x(), 315), qBound(0, p.y(), 442));
            }
            p = moveTo(p);
            what = QString("move %1,%2").arg(p.x()).arg(p.y());
        } else if (kind < 60) {
            // The pointer leaves the window: the desktop reports no positions outside.
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(&form, &leave);
            // Qt still remembers the last position: a move back to it would be dropped.
            what = "leave";
        } else if (kind < 80) {
            // A click on an item, with any button; the close mark is left out.
            const Item* item = nullptr;
            do {
                item = &Stack()[random.bounded(int(Stack().size()))];
            } while (item->name == "Label10");
            QPoint p = item->rect.topLeft() + QPoint(random.bounded(item->rect.width()),
                                                     random.bounded(item->rect.height()));
            const Qt::MouseButton button =
                std::array{Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                           Qt::MiddleButton}[random.bounded(4)];
            p = moveTo(p);
            const QString target = model.ItemAt(p);
            if (target == "Label10") {
                continue; // the highlight of the close mark now covers the point: skip it
            }
            // The offscreen cursor does not follow simulated input; a move of the window by
            // hand measures from it, as from the real pointer on a desktop.
            QCursor::setPos(form.mapToGlobal(p));
            QTest::mouseClick(window, button, Qt::NoModifier, p);
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close(); // the selector's list opened: the user dismisses it
            }
            if (button == Qt::LeftButton) {
                if (target == "Label12") {
                    model.Calculate(combo->currentText(), text1->text());
                } else if (QStringList{"Label4", "Label5", "Label6", "Label11"}.contains(target)) {
                    ++expectedLinks;
                }
            }
            what = QString("click %1 button %2 at %3,%4 (%5)")
                       .arg(item->name)
                       .arg(int(button))
                       .arg(p.x())
                       .arg(p.y())
                       .arg(target.isEmpty() ? "bare skin" : target);
        } else if (kind < 88) {
            const QString typed = typeInto(combo->lineEdit());
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
            }
            what = "type into selector: " + typed;
        } else if (kind < 92) {
            combo->setEditText(QString());
            what = "clear selector";
        } else if (kind < 96) {
            const int row = random.bounded(combo->count());
            combo->setCurrentIndex(row);
            what = QString("pick row %1").arg(row);
        } else if (kind < 98) {
            const QString typed = typeInto(text1);
            what = "type into temperature box: " + typed;
        } else {
            text1->setText(QString());
            what = "clear temperature box";
        }

        recent.push_back(QString("%1: %2").arg(step).arg(what));
        if (recent.size() > 40) {
            recent.pop_front();
        }

        QStringList differences;
        if (form.pos() != lgc::published::WindowPlace) {
            differences << QString("the window moved to %1,%2").arg(form.x()).arg(form.y());
        }
        for (const QString& overlay : lgc::published::OverlayNames()) {
            if (labels[overlay]->isVisible() != model.shown.contains(overlay)) {
                differences << QString("%1 %2").arg(
                    overlay, model.shown.contains(overlay) ? "should show" : "should be hidden");
            }
        }
        const auto compareText = [&](const char* name, const QString& expected) {
            if (labels[name]->text() != expected) {
                differences << QString("%1 shows '%2', expected '%3'")
                                   .arg(name, labels[name]->text(), expected);
            }
        };
        compareText("Label1", model.label1);
        compareText("Label2", model.label2);
        compareText("Label3", model.label3);
        compareText("Label27", model.label27);
        const bool red =
            labels["Label3"]->palette().color(QPalette::WindowText) == QColor(192, 0, 0);
        if (!model.label3.isEmpty() && red != model.label3IsMessage) {
            differences << "Label3 colour";
        }
        if (links.opened.size() != expectedLinks) {
            differences << QString("%1 links opened, expected %2")
                               .arg(links.opened.size())
                               .arg(expectedLinks);
        }
        // Counted step by step, so the record holds no more than one step's pages.
        links.opened.clear();
        expectedLinks = 0;
        if (!differences.isEmpty()) {
            QStringList path(recent.begin(), recent.end());
            QFAIL(qPrintable(QString("seed %1 (LGC_SOAK_SEED replays it), diverged at step %2:\n  "
                                     "%3\nsteps that led there:\n  %4")
                                 .arg(seed)
                                 .arg(step)
                                 .arg(differences.join("\n  "), path.join("\n  "))));
        }
        if (qEnvironmentVariableIsSet("LGC_SOAK_TRACE") && step % 10000 == 0) {
            qInfo("step %d resident %ld KiB", step, ResidentKiB());
        }
        // Warm-up: the font and style caches fill during the first tenth of the run.
        if (step == steps / 10) {
            QApplication::processEvents();
            warmedUpKiB = ResidentKiB();
        }
    }
    QApplication::processEvents();
    const long endKiB = ResidentKiB();
    qInfo("seed %u, %d steps, resident after warm-up %ld KiB, at the end %ld KiB", seed, steps,
          warmedUpKiB, endKiB);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory in quarantine, so resident size proves nothing here;
    // it reports leaks itself at exit.
    Q_UNUSED(endKiB);
#else
    QVERIFY2(endKiB - warmedUpKiB <= 1024, "resident memory grew by more than 1 MiB");
#endif
}

QTEST_MAIN(WindowSoakTest)
#include "tst_window_soak.moc"
