#include "observer/slide_tracker.h"

#include <algorithm>
#include <set>
#include <string>

namespace tamvesio {

namespace {

using namespace std::chrono_literals;

constexpr int TitleLetterCount = 3;

// Columns of blue closer together than this belong to one letter; the letters stand 100 px apart at least.
constexpr int LetterGap = 12;

}  // namespace

std::vector<int> LetterEdges(const Image& band) {
    std::vector<int> edges;
    int lastInk = -LetterGap - 1;
    for (int x = 0; x < band.width; ++x) {
        bool ink = false;
        for (int y = 0; y < band.height && !ink; ++y) ink = IsBlueInk(band.at(x, y));
        if (!ink) continue;
        if (x - lastInk > LetterGap) edges.push_back(x);
        lastInk = x;
    }
    return edges;
}

// The letter in motion is always the rightmost one, and which letter it is follows from how many stand in
// the band. Grabs as fast as the server answers.
void FollowSlide(XServer& x, xcb_window_t window, Rect band, Steady::time_point painted, Steady::time_point deadline,
                 Report& report) {
    struct Track {
        std::set<int> positions;
        int first = 0, last = 0;
        Steady::time_point seen, settled;
    };
    std::vector<Track> tracks(TitleLetterCount);
    int frames = 0;
    int moving = -1;
    Steady::time_point lastFrame = painted;
    while (Steady::now() < deadline) {
        const auto image = x.Grab(window, band);
        if (!image) throw Failure("the title window went away during the slide");
        const auto now = Steady::now();
        lastFrame = now;
        ++frames;
        const auto edges = LetterEdges(*image);
        if (edges.empty()) continue;
        const int letter = std::min<int>(static_cast<int>(edges.size()), TitleLetterCount) - 1;
        Track& track = tracks[letter];
        if (letter != moving) {
            moving = letter;
            track.seen = track.settled = now;
            track.first = track.last = edges.back();
        }
        if (edges.back() != track.last) track.settled = now;
        track.last = edges.back();
        track.positions.insert(edges.back());
        // The last letter has come to rest once it has stood still for a while.
        if (letter == TitleLetterCount - 1 && now - track.settled > 300ms) break;
    }

    const bool complete = moving == TitleLetterCount - 1;
    const double seconds = std::chrono::duration<double>(lastFrame - painted).count();
    report.Add("slide_complete", complete ? "1" : "0");
    report.Add("slide_ms", complete ? Fixed(Ms(tracks.back().settled - painted), 1) : "nan");
    report.Add("slide_fps", Fixed(frames / std::max(seconds, 1e-3), 0));
    std::vector<std::string> positions, rests, speeds;
    for (const Track& track : tracks) {
        const double travel = std::chrono::duration<double>(track.settled - track.seen).count();
        positions.push_back(std::to_string(track.positions.size()));
        rests.push_back(std::to_string(track.last));
        speeds.push_back(Fixed(travel > 0 ? (track.first - track.last) / travel : 0, 0));
    }
    report.Add("slide_positions", Join(positions, ','));
    const auto fewest = std::min_element(tracks.begin(), tracks.end(), [](const Track& a, const Track& b) {
        return a.positions.size() < b.positions.size();
    });
    report.Add("slide_positions_min", std::to_string(fewest->positions.size()));
    report.Add("slide_rest_x", Join(rests, ','));
    report.Add("slide_px_per_s", Join(speeds, ','));
}

}  // namespace tamvesio
