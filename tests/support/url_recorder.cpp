// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/url_recorder.h"

#include <QDesktopServices>

namespace lgc::test {

UrlRecorder::UrlRecorder(QStringList schemes) : schemes_(std::move(schemes)) {
    for (const QString& scheme : schemes_) {
        // Qt calls the slot by this name at run time, so renaming `open` breaks recording without
        // a compile error.
        QDesktopServices::setUrlHandler(scheme, this, "open");
    }
}

UrlRecorder::~UrlRecorder() {
    for (const QString& scheme : schemes_) {
        // Removes whichever handler the scheme has now, so recorders sharing a scheme must not
        // overlap.
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

void UrlRecorder::open(const QUrl& url) {
    opened << url;
}

} // namespace lgc::test
