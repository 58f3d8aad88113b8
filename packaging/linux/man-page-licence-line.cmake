# SPDX-License-Identifier: GPL-3.0-or-later
# Gives the licence line of the manual page's COPYRIGHT section a line of its own: help2man
# breaks the lines of --version only before a further copyright and before "This is free
# software". Usage: cmake -DPAGE=FILE -P man-page-licence-line.cmake
file(READ "${PAGE}" page)
string(REPLACE "\nLicense " "\n.br\nLicense " page "${page}")
file(WRITE "${PAGE}" "${page}")
