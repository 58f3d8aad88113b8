#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace lgc {

// Loads the picture `basePath` + ".png", or `basePath` + "@2x.png" on a display with more than
// one device pixel per window pixel when that file exists. Either way the picture keeps its
// logical size. A missing picture gives a null pixmap, and the window works without it.
QPixmap LoadPicture(const QString& basePath, qreal devicePixelRatio);

// The skin and overlay pictures of the window, by name ("skin", "Image1", ...), by the same rule.
// They come from the decoded copies the build stores, else from the PNGs.
QPixmap LoadSkinPicture(const QString& name, qreal devicePixelRatio);

// The decoded copy of a picture of the window ("skin", "Image1@2x", ...), or a null image where
// the build stored none.
QImage LoadDecodedPicture(const QString& name);

// The program's icon, drawn from the file of the nearest size that exists; of those it offers
// (availableSizes) only the ones of at most 64 px, which are what a window manager shows.
QIcon LoadWindowIcon();

} // namespace lgc
