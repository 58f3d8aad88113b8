#include "pictures.h"

#include <QFile>

namespace lgc {

QPixmap LoadPicture(const QString& basePath, qreal devicePixelRatio) {
    // Qt 6.4 does not look for the @2x file by itself; the name tells QPixmap its ratio.
    if (devicePixelRatio > 1.0) {
        const QString doubleSize = basePath + QStringLiteral("@2x.png");
        if (QFile::exists(doubleSize)) {
            QPixmap picture(doubleSize);
            if (!picture.isNull()) {
                return picture;
            }
        }
    }
    return QPixmap(basePath + QStringLiteral(".png"));
}

QPixmap LoadSkinPicture(const QString& name, qreal devicePixelRatio) {
    return LoadPicture(QStringLiteral(":/assets/") + name, devicePixelRatio);
}

QIcon LoadWindowIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString path = QStringLiteral(":/assets/icon/app-icon-%1.png").arg(size);
        if (QFile::exists(path)) {
            icon.addFile(path, QSize(size, size));
        }
    }
    return icon;
}

} // namespace lgc
