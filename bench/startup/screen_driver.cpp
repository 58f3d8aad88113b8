// SPDX-License-Identifier: GPL-3.0-or-later
// Times process start to the first frame on the X screen that shows a program's finished face,
// and measures its peak resident memory, for several programs started in turn, afresh each
// round. Any program can be measured, also one that knows nothing of this driver: the frame is
// seen on the screen, as a user sees it, not reported by the program.
//
// For each program a first, untimed start learns its finished face: the screen once the program
// has been left alone for a while, within the rectangle where it differs from the empty screen.
// Pixels that still change while it is left alone (a blinking text cursor) are not compared.
// In the timed starts every change of the screen is checked against that face; the first frame
// that matches it ends the time. The program is then ended and its peak resident memory read.
//
// Usage: screen_driver ROUNDS PROGRAM... (DISPLAY names an X server with the window manager
// running; the first program is the one the others are divided by; a program's arguments follow
// its name, separated by blanks, in the same word: "bench_startup_baseline --keep-open")
//
// LGC_SCREEN_DISPLAY names the X server to watch instead of DISPLAY, which the programs then
// get as it is (or not at all). LGC_SCREEN_COMPOSITOR=1 says that the screen shows a nested
// Wayland compositor's output: a window opens where the compositor puts it, found as the
// rectangle where the screen differs from the empty one, and pixels within 8 levels a channel
// count as equal (a compositor may redraw its background with other dithering). There the time
// ends at the program's first frame on the screen, the first change after its start that
// shows anything, once the start has gone on to show the finished face: what a compositor
// does with the window after its first frame (mutter lets it grow into place for a quarter of
// a second) is not the program's.
#include "bench/startup/rounds.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

using lgc::bench::Sample;

using Clock = std::chrono::steady_clock;

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Face {
    Rect area;
    std::vector<uint8_t> pixels;  // 4 bytes a pixel, rows of area.width
    std::vector<uint8_t> compare; // 1 where the pixel is compared
};

class Screen {
public:
    Screen() {
        connection_ = xcb_connect(std::getenv("LGC_SCREEN_DISPLAY"), nullptr);
        if (xcb_connection_has_error(connection_)) {
            Fail("cannot open the display named by DISPLAY");
        }
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (damage == nullptr || !damage->present) {
            Fail("the X server has no DAMAGE extension");
        }
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(connection_,
                                            xcb_damage_query_version(connection_, 1, 1), nullptr));
        damage_ = xcb_generate_id(connection_);
        xcb_damage_create(connection_, damage_, screen_->root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection_);
    }
    ~Screen() { xcb_disconnect(connection_); }

    Rect Whole() const { return {0, 0, screen_->width_in_pixels, screen_->height_in_pixels}; }

    std::vector<uint8_t> Grab(const Rect& r) {
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, screen_->root, int16_t(r.x),
                          int16_t(r.y), uint16_t(r.width), uint16_t(r.height), ~0u),
            nullptr);
        if (reply == nullptr) {
            Fail("cannot read the screen");
        }
        const uint8_t* data = xcb_get_image_data(reply);
        std::vector<uint8_t> pixels(data, data + xcb_get_image_data_length(reply));
        free(reply);
        if (pixels.size() != size_t(r.width) * size_t(r.height) * 4) {
            Fail("the screen is not 24 or 32 bits deep");
        }
        return pixels;
    }

    // Waits until the screen changes, or until `deadline`; false when the time ran out.
    bool WaitForChange(Clock::time_point deadline) {
        for (;;) {
            bool changed = false;
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                changed = changed || (event->response_type & 0x7f) == damageEvent_;
                free(event);
            }
            if (changed) {
                // Marks the damage seen, so the next change is reported again.
                xcb_damage_subtract(connection_, damage_, XCB_NONE, XCB_NONE);
                xcb_flush(connection_);
                return true;
            }
            if (Clock::now() >= deadline) {
                return false;
            }
            // Blocks until the X server says something, or a millisecond has passed.
            timeval timeout{0, 1000};
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(xcb_get_file_descriptor(connection_), &fds);
            select(xcb_get_file_descriptor(connection_) + 1, &fds, nullptr, nullptr, &timeout);
        }
    }

    void DropChanges() {
        while (WaitForChange(Clock::now())) {
        }
    }

    [[noreturn]] static void Fail(const char* what) {
        std::fprintf(stderr, "screen_driver: %s\n", what);
        std::exit(1);
    }

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_screen_t* screen_ = nullptr;
    xcb_damage_damage_t damage_ = 0;
    uint8_t damageEvent_ = 0;
};

pid_t Start(const char* program) {
    std::fflush(nullptr); // or the child would write out what this process had buffered
    const pid_t pid = fork();
    if (pid == 0) {
        if (std::freopen("/dev/null", "r", stdin) == nullptr ||
            std::freopen("/dev/null", "w", stdout) == nullptr ||
            std::freopen("/dev/null", "w", stderr) == nullptr) {
            std::_Exit(126);
        }
        // A program given with its arguments, separated by blanks.
        std::vector<std::string> words;
        for (const char* p = program; *p != '\0';) {
            const char* end = std::strchr(p, ' ');
            words.emplace_back(p, end != nullptr ? end : p + std::strlen(p));
            p = end != nullptr ? end + 1 : p + std::strlen(p);
        }
        std::vector<char*> args;
        for (std::string& word : words) {
            args.push_back(word.data());
        }
        args.push_back(nullptr);
        execvp(args[0], args.data());
        std::_Exit(127);
    }
    return pid;
}

long Stop(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return usage.ru_maxrss;
}

const bool onCompositor = std::getenv("LGC_SCREEN_COMPOSITOR") != nullptr;

// Whether two pixels (4 bytes each) look the same.
bool Same(const uint8_t* a, const uint8_t* b) {
    if (!onCompositor) {
        return std::memcmp(a, b, 3) == 0;
    }
    for (int c = 0; c < 3; ++c) {
        if (std::abs(int(a[c]) - int(b[c])) > 8) {
            return false;
        }
    }
    return true;
}

bool SameScreen(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (!onCompositor) {
        return a == b;
    }
    for (size_t i = 0; i + 3 < a.size(); i += 4) {
        if (!Same(&a[i], &b[i])) {
            return false;
        }
    }
    return true;
}

// The rectangle where the screen differs from the empty one; width -1 where it does not.
Rect Changed(const std::vector<uint8_t>& screen, const std::vector<uint8_t>& empty, int width,
             int height) {
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
            if (!Same(&screen[i], &empty[i])) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
        }
    }
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The pixels of `area` cut from a picture of the whole screen.
std::vector<uint8_t> Cut(const std::vector<uint8_t>& screen, int width, const Rect& area) {
    std::vector<uint8_t> pixels;
    pixels.reserve(size_t(area.width) * size_t(area.height) * 4);
    for (int y = area.y; y < area.y + area.height; ++y) {
        const auto row =
            screen.begin() + std::ptrdiff_t((size_t(y) * size_t(width) + size_t(area.x)) * 4);
        pixels.insert(pixels.end(), row, row + area.width * 4);
    }
    return pixels;
}

bool Matches(const std::vector<uint8_t>& pixels, const Face& face) {
    if (pixels.size() != face.pixels.size()) {
        return false;
    }
    for (size_t i = 0; i < face.compare.size(); ++i) {
        if (face.compare[i] && !Same(&pixels[i * 4], &face.pixels[i * 4])) {
            return false;
        }
    }
    return true;
}

// What the screen shows where the face is looked for: its own rectangle, or on a compositor
// the rectangle where the screen differs from the empty one, when it has the face's size.
// `shows` tells whether the screen differs from the empty one at all.
std::vector<uint8_t> Seen(Screen& screen, const std::vector<uint8_t>& empty, const Face& face,
                          bool& shows) {
    if (!onCompositor) {
        shows = true;
        return screen.Grab(face.area);
    }
    const Rect whole = screen.Whole();
    const std::vector<uint8_t> all = screen.Grab(whole);
    const Rect changed = Changed(all, empty, whole.width, whole.height);
    shows = changed.width > 0;
    if (changed.width != face.area.width || changed.height != face.area.height) {
        return {};
    }
    return Cut(all, whole.width, changed);
}

// Waits until the program's window has gone from the screen.
void WaitForEmpty(Screen& screen, const std::vector<uint8_t>& empty, const char* program) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!SameScreen(screen.Grab(screen.Whole()), empty)) {
        if (!screen.WaitForChange(deadline)) {
            std::fprintf(stderr, "screen_driver: %s left the screen changed\n", program);
            std::exit(1);
        }
    }
    screen.DropChanges();
}

// The program's finished face: started once and left alone for two seconds, then watched for
// another second and a half for pixels that keep changing.
Face LearnFace(Screen& screen, const std::vector<uint8_t>& empty, const char* program) {
    const Rect whole = screen.Whole();
    const pid_t pid = Start(program);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const std::vector<uint8_t> settled = screen.Grab(whole);
    Face face;
    face.area = Changed(settled, empty, whole.width, whole.height);
    if (face.area.width < 0) {
        Screen::Fail("a program showed nothing within two seconds");
    }
    face.pixels = screen.Grab(face.area);
    face.compare.assign(size_t(face.area.width) * size_t(face.area.height), 1);
    for (int i = 0; i < 15; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::vector<uint8_t> later = screen.Grab(face.area);
        for (size_t p = 0; p < face.compare.size(); ++p) {
            if (!Same(&later[p * 4], &face.pixels[p * 4])) {
                face.compare[p] = 0;
            }
        }
    }
    Stop(pid);
    WaitForEmpty(screen, empty, program);
    const auto varying = std::count(face.compare.begin(), face.compare.end(), 0);
    std::printf("%-48s face %dx%d at %d,%d, %ld pixels left out as they change by themselves\n",
                program, face.area.width, face.area.height, face.area.x, face.area.y,
                long(varying));
    return face;
}

// With LGC_SCREEN_TRACE set, every change seen is listed with the pixels that still differ
// from the finished face.
const bool trace = std::getenv("LGC_SCREEN_TRACE") != nullptr;

Sample TimeOnce(Screen& screen, const std::vector<uint8_t>& empty, const Face& face,
                const char* program) {
    screen.DropChanges();
    const auto start = Clock::now();
    const pid_t pid = Start(program);
    const auto deadline = start + std::chrono::seconds(20);
    std::optional<Clock::time_point> firstChange;
    for (;;) {
        if (!screen.WaitForChange(deadline)) {
            Stop(pid);
            std::fprintf(stderr, "screen_driver: %s never showed its face\n", program);
            std::exit(1);
        }
        const auto changed = Clock::now();
        bool shows = false;
        const std::vector<uint8_t> seen = Seen(screen, empty, face, shows);
        // The last frames of the previous program's fading out, too faint to count as shown,
        // are not this program's.
        if (!firstChange && shows) {
            firstChange = changed;
        }
        if (trace) {
            size_t differ = 0;
            for (size_t p = 0; p < face.compare.size(); ++p) {
                differ += face.compare[p] && (seen.size() != face.pixels.size() ||
                                              !Same(&seen[p * 4], &face.pixels[p * 4]));
            }
            std::fprintf(stderr, "%8.1f ms  %zu pixels differ\n",
                         std::chrono::duration<double, std::milli>(changed - start).count(),
                         differ);
        }
        if (Matches(seen, face)) {
            const long peak = Stop(pid);
            WaitForEmpty(screen, empty, program);
            const auto end = onCompositor ? *firstChange : changed;
            return {std::chrono::duration<double, std::milli>(end - start).count(), peak};
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ROUNDS PROGRAM...\n", argv[0]);
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[1]));
    const std::vector<const char*> programs(argv + 2, argv + argc);
    Screen screen;
    const std::vector<uint8_t> empty = screen.Grab(screen.Whole());

    std::vector<Face> faces;
    for (const char* program : programs) {
        faces.push_back(LearnFace(screen, empty, program));
    }
    lgc::bench::MeasureInRounds(
        rounds, programs, [&](size_t i) { return TimeOnce(screen, empty, faces[i], programs[i]); });
    return 0;
}
