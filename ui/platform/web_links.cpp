// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/web_links.h"

#include <QDesktopServices>

namespace lgc {

// The partners are placeholders: reserved example domains, so that no real site is advertised.
QUrl PartnerUrl1() {
    return QUrl(QStringLiteral("https://partner1.example.com/"));
}
QUrl PartnerUrl2() {
    return QUrl(QStringLiteral("https://partner2.example.com/"));
}
QUrl PartnerUrl3() {
    return QUrl(QStringLiteral("https://partner3.example.com/"));
}
QUrl AuthorPageUrl() {
    return QUrl(QStringLiteral("https://example.org/liquefied-gas-calculator/"));
}

void OpenWebPage(const QUrl& url) {
    // Only web pages are opened. The desktop's opener would also start local files and the
    // handlers of other schemes (file:, a custom scheme), which a link must never do.
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return;
    // The address goes to the opener as one argument; no shell or command line is built. On
    // Windows Qt hands it, fully percent-encoded, to ShellExecuteW as the one item to open.
    QDesktopServices::openUrl(url);
}

} // namespace lgc
