// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

namespace lgc {

// The four built-in addresses, fixed at build time.
QUrl PartnerUrl1();
QUrl PartnerUrl2();
QUrl PartnerUrl3();
QUrl AuthorPageUrl();

// Hands `url` to the desktop's standard opener without waiting; no shell is involved.
void OpenWebPage(const QUrl& url);

} // namespace lgc
