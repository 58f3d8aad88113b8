// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the skin, the highlight pictures (each at 1x and 2x) and the program icon into a folder:
//     lgc_skin_generator OUTPUT_DIR
#include "tools/skin_generator/icon_file.h"
#include "tools/skin_generator/skin_painter.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextStream>

namespace {

// Renders the pictures the painter lists at two scales, then the icon sizes and one ICO, into the
// folder given as the only argument. The argument count, fonts and folder are checked first and
// stop the run at once, while a failed write is reported, remembered in `ok` and does not stop the
// files after it. Write treats a null image like a failed save, so a name the painter does not
// know ends in the same message.
bool Write(const QString& path, const QImage& image, QTextStream& err) {
    if (image.isNull() || !image.save(path, "PNG")) {
        err << "cannot write " << path << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    // Drawing needs no display; the offscreen platform also keeps the output machine-independent.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    const QStringList args = app.arguments();
    // The program name counts as an entry, so one folder makes two. Wrong usage returns 2, the
    // later failures 1.
    if (args.size() != 2) {
        err << "usage: lgc_skin_generator OUTPUT_DIR\n";
        return 2;
    }
    const QStringList installed = QFontDatabase::families();
    // Qt would silently substitute another font for a missing family, and the captions would
    // change shape without an error.
    for (const QString& family : lgc::skin::RequiredFontFamilies()) {
        if (!installed.contains(family)) {
            err << "font family missing: " << family << " (Debian package fonts-noto-cjk)\n";
            return 1;
        }
    }

    const QDir out(args.at(1));
    // mkpath also creates missing parents, so this one call provides the output folder itself.
    if (!out.mkpath(QStringLiteral("icon"))) {
        err << "cannot create " << out.filePath(QStringLiteral("icon")) << '\n';
        return 1;
    }
    bool ok = true;
    for (const lgc::skin::Picture& picture : lgc::skin::Pictures()) {
        // `&=` still calls Write after a failure, where `&&` would skip it.
        ok &= Write(out.filePath(picture.name + QStringLiteral(".png")),
                    lgc::skin::RenderPicture(picture.name, 1), err);
        ok &= Write(out.filePath(picture.name + QStringLiteral("@2x.png")),
                    lgc::skin::RenderPicture(picture.name, 2), err);
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        ok &= Write(out.filePath(QStringLiteral("icon/app-icon-%1.png").arg(size)),
                    lgc::skin::RenderIcon(size), err);

    QFile ico(out.filePath(QStringLiteral("icon/app.ico")));
    // write returns -1 on error and 0 for an empty array; both count as failure.
    if (!ico.open(QIODevice::WriteOnly) ||
        ico.write(lgc::skin::EncodeIco256(lgc::skin::RenderIcon(32))) <= 0) {
        err << "cannot write " << ico.fileName() << '\n';
        ok = false;
    }
    return ok ? 0 : 1;
}
