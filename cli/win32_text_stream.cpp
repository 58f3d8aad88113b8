// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/text_stream.h"

#include <string>
#include <windows.h>

namespace lgc {
namespace {

DWORD StandardHandleId(TextStream stream) {
    return stream == TextStream::Error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
}

bool Leads(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// A console takes characters, not bytes: through WriteConsoleW the names read right whatever
// its code page.
void WriteToConsole(HANDLE console, std::string_view utf8) {
    const int size = static_cast<int>(utf8.size());
    const int wide = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    if (wide <= 0)
        return;
    std::wstring text(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), wide);
    const wchar_t* rest = text.data();
    DWORD left = static_cast<DWORD>(text.size());
    while (left > 0) {
        DWORD written = 0;
        if (!WriteConsoleW(console, rest, left, &written, nullptr) || written == 0)
            return;
        rest += written;
        left -= written;
    }
}

// A file or pipe gets the bytes as they are: the C library's text mode would turn each "\n"
// into "\r\n", and output meant for scripts must equal the other systems' byte for byte.
void WriteBytes(HANDLE file, std::string_view utf8) {
    const char* rest = utf8.data();
    std::size_t left = utf8.size();
    while (left > 0) {
        DWORD written = 0;
        if (!WriteFile(file, rest, static_cast<DWORD>(left), &written, nullptr) || written == 0)
            return;
        rest += written;
        left -= written;
    }
}

} // namespace

void WriteUtf8(TextStream stream, std::string_view utf8) {
    const HANDLE handle = GetStdHandle(StandardHandleId(stream));
    if (!Leads(handle))
        return;
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode))
        WriteToConsole(handle, utf8);
    else
        WriteBytes(handle, utf8);
}

void AttachToParentConsole() {
    const bool outLeads = Leads(GetStdHandle(STD_OUTPUT_HANDLE));
    const bool errorLeads = Leads(GetStdHandle(STD_ERROR_HANDLE));
    if (outLeads && errorLeads)
        return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // Only the streams that led nowhere go to the console; a redirected one stays redirected.
    for (const DWORD id : {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
        if (Leads(GetStdHandle(id)))
            continue;
        const HANDLE console =
            CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (Leads(console))
            SetStdHandle(id, console);
    }
}

} // namespace lgc
