// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a PNG's pixels in the decoded form the window loads at start:
//     lgc_picture_packer INPUT.png OUTPUT
#include "ui/decoded_picture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: lgc_picture_packer INPUT.png OUTPUT\n", stderr);
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(QFileInfo(out).absolutePath());
    const QByteArray bytes = lgc::EncodeDecodedPicture(image);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
