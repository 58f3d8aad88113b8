// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/skin_picture.h"

#include "ui/pictures.h"

#include <QPainter>
#include <QResource>

namespace lgc {

// Holds the skin either as runs or as a pixmap, and draws whichever was loaded. Runs serve ratios
// up to 1 and must be stored uncompressed, as they are read in place; a higher ratio or unusable
// runs fall back to the pixmap.
SkinPicture SkinPicture::Load(qreal devicePixelRatio) {
    SkinPicture skin;
    if (devicePixelRatio <= 1.0) {
        const QResource resource(QStringLiteral(":/runs/skin.runs"));
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
            skin.runs_ = RunLengthPicture(resource.data(), resource.size());
        }
    }
    if (skin.runs_.IsNull()) {
        skin.pixmap_ = LoadSkinPicture(QStringLiteral("skin"), devicePixelRatio);
    }
    return skin;
}

void SkinPicture::Draw(QPainter& painter, const QRect& area) const {
    if (!runs_.IsNull()) {
        runs_.Draw(painter, area);
    } else {
        // The pixmap is drawn whole, whatever the area.
        painter.drawPixmap(0, 0, pixmap_);
    }
}

} // namespace lgc
