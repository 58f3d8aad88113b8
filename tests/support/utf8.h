// SPDX-License-Identifier: GPL-3.0-or-later
// The core speaks UTF-8 through std::string_view; the tests hold their texts in Qt's types.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstddef>
#include <string_view>

namespace lgc::test {

// A view on the bytes of `utf8`, valid while `utf8` lives and stays unchanged.
inline std::string_view View(const QByteArray& utf8) {
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

// A copy of a text of the core, for comparing and printing.
inline QByteArray Utf8(std::string_view text) {
    return QByteArrayView(text).toByteArray();
}

} // namespace lgc::test
