// SPDX-License-Identifier: GPL-3.0-or-later
// Writes an opaque PNG as the runs the window draws its skin from:
//     lgc_run_length_packer INPUT.png OUTPUT
#include "ui/run_length_picture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: lgc_run_length_packer INPUT.png OUTPUT\n", stderr);
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    const QByteArray bytes = lgc::EncodeRunLengthPicture(image);
    if (bytes.isEmpty()) {
        std::fprintf(stderr, "%s is missing or not opaque\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(QFileInfo(out).absolutePath());
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
