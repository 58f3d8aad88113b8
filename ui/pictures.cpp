// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures.h"

#include "ui/decoded_picture.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <vector>

namespace lgc {
namespace {

// An icon made of one picture per size that loads a size's decoded copy only when that size is
// first drawn. QIcon::addFile decodes every PNG at once, also with the size given, and loads
// every image plugin to learn the format: that cost the start of the program more than the rest
// of its pictures. Sizes are matched as Qt's own file icons match them.
class PngFilesIconEngine : public QIconEngine {
public:
    struct File {
        QSize size;
        QString decodedName;
        QPixmap picture; // loaded on first use
    };

    static constexpr int LargestOfferedSize = 64;

    explicit PngFilesIconEngine(std::vector<File> files) : files_(std::move(files)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override {
        File* best = BestFor(size);
        if (best == nullptr) {
            return {};
        }
        if (best->picture.isNull()) {
            best->picture = QPixmap::fromImage(LoadDecodedPicture(best->decodedName));
        }
        QPixmap picture = best->picture;
        const QSize actual = Fitted(best->size, size);
        if (!picture.isNull() && picture.size() != actual) {
            picture = picture.scaled(actual, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        if (mode != QIcon::Normal && !picture.isNull()) {
            // Disabled, active and selected looks come from the style, as for any file icon.
            if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
                QStyleOption option;
                option.palette = QApplication::palette();
                picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
            }
        }
        return picture;
    }

    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        const File* best = BestFor(size);
        return best == nullptr ? QSize() : Fitted(best->size, size);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF()
                                                         : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    // The sizes offered, which an X11 window hands to the window manager as it opens, each
    // one decoded: the larger files serve a drawing that asks for them, but no window manager
    // shows a window's own icon larger than 64 px, and the two largest are four fifths of the
    // pixels.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const File& file : files_) {
                if (file.size.width() <= LargestOfferedSize &&
                    file.size.height() <= LargestOfferedSize) {
                    sizes.append(file.size);
                }
            }
        }
        return sizes;
    }

    bool isNull() override { return files_.empty(); }
    QString key() const override { return QStringLiteral("lgc.PngFilesIconEngine"); }
    QIconEngine* clone() const override { return new PngFilesIconEngine(*this); }

private:
    PngFilesIconEngine(const PngFilesIconEngine&) = default;

    // The smallest file at least as large as `size`, else the largest.
    File* BestFor(const QSize& size) {
        const auto area = [](QSize s) {
            return qint64(s.width()) * s.height();
        };
        File* best = nullptr;
        for (File& file : files_) {
            if (best == nullptr) {
                best = &file;
                continue;
            }
            const qint64 wanted = area(size);
            const qint64 a = area(best->size);
            const qint64 b = area(file.size);
            const qint64 chosen = std::min(a, b) >= wanted ? std::min(a, b) : std::max(a, b);
            if (chosen == b) {
                best = &file;
            }
        }
        return best;
    }

    // A larger picture is scaled down into `bound`; a smaller one is never enlarged.
    static QSize Fitted(QSize picture, const QSize& bound) {
        if (picture.width() > bound.width() || picture.height() > bound.height()) {
            picture.scale(bound, Qt::KeepAspectRatio);
        }
        return picture;
    }

    std::vector<File> files_;
};

} // namespace

QImage LoadDecodedPicture(const QString& name) {
    const QResource resource(QStringLiteral(":/decoded/%1.pixels").arg(name));
    if (!resource.isValid()) {
        return {};
    }
    // Stored uncompressed, the pixels are read where they lie, in the program's own file.
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        return DecodeDecodedPicture(resource.data(), resource.size());
    }
    return DecodeDecodedPicture(resource.uncompressedData());
}

QPixmap LoadSkinPicture(const QString& name, qreal devicePixelRatio) {
    // Qt 6.4 does not look for a double-size picture by itself.
    const bool dense = devicePixelRatio > 1.0;
    QImage decoded = LoadDecodedPicture(dense ? name + QStringLiteral("@2x") : name);
    decoded.setDevicePixelRatio(dense ? 2.0 : 1.0);
    return QPixmap::fromImage(std::move(decoded));
}

QIcon LoadWindowIcon() {
    std::vector<PngFilesIconEngine::File> files;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        files.push_back(
            {QSize(size, size), QStringLiteral("icon/app-icon-%1").arg(size), QPixmap()});
    }
    return QIcon(new PngFilesIconEngine(std::move(files)));
}

} // namespace lgc
