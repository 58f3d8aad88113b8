// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace lgc {

// The skin and overlay pictures of the window, by name ("skin", "Image1", ...), from the decoded
// copies the build stores: the double-size one on a display with more than one device pixel
// per window pixel. Either way the picture keeps its logical size.
QPixmap LoadSkinPicture(const QString& name, qreal devicePixelRatio);

// The decoded copy of a picture of the window ("skin", "Image1@2x", ...), or a null image for a
// name the build stored none under.
QImage LoadDecodedPicture(const QString& name);

// The program's icon, drawn from the file of the nearest size that exists; of those it offers
// (availableSizes) only the ones of at most 64 px, which are what a window manager shows.
QIcon LoadWindowIcon();

} // namespace lgc
