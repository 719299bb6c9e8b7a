#include "tracks.h"

#include <string>

#include "score.h"

namespace soundgen {

namespace {

std::vector<const char *> Twice(const std::vector<const char *> &part) {
    std::vector<const char *> both = part;
    both.insert(both.end(), part.begin(), part.end());
    return both;
}

void Append(std::vector<Note> &melody, const std::vector<Note> &more) {
    melody.insert(melody.end(), more.begin(), more.end());
}

}  // namespace

// F major at 80 beats a minute, sixteen bars (48 s): the same eight chords
// twice, a flute tune asking and answering over them, an electric-piano
// arpeggio that moves from quarters to eighths the second time round, and
// just a shaker and a soft kick for a pulse. The last bar (Gm7 C7) is the
// turnaround into the opening Fmaj7.
Stereo MakeTitleMusic() {
    const Song song{80.0, 16};
    const std::vector<const char *> progression = {
        "4 F2 : F3 A3 C4 E4",   // Fmaj7
        "4 D2 : F3 A3 C4 D4",   // Dm7
        "4 Bb1 : F3 A3 Bb3 D4", // Bbmaj7
        "2 C2 : F3 G3 Bb3 C4",  // C7sus4
        "2 C2 : E3 G3 Bb3 C4",  // C7
        "4 F2 : F3 A3 C4 E4",   // Fmaj7
        "4 A1 : E3 G3 A3 C4",   // Am7
        "4 Bb1 : F3 A3 Bb3 D4", // Bbmaj7
        "2 G2 : F3 G3 Bb3 D4",  // Gm7
        "2 C2 : E3 G3 Bb3 C4",  // C7
    };
    std::vector<Chord> chords = ParseChords(Twice(progression), 64);
    std::vector<Chord> first(chords.begin(), chords.begin() + 10);
    std::vector<Chord> second(chords.begin() + 10, chords.end());

    std::vector<Note> tune = ParseMelody(
        "A4:1 C5:1 E5:1.5 D5:0.5 "              // a question...
        "C5:1 A4:1 D5:2 "
        "r:0.5 D5:0.5 C5:0.5 Bb4:0.5 A4:1 F4:1 "
        "G4:3 r:1 "
        "A4:1 C5:1 F5:1.5 E5:0.5 "              // ...and its answer
        "E5:1 C5:1 A4:2 "
        "r:0.5 Bb4:0.5 D5:0.5 F5:0.5 A5:1 G5:1 "
        "F5:1 D5:1 C5:1 Bb4:1 ", 0, 32);
    Append(tune, ParseMelody(
        "C5:0.5 A4:0.5 C5:0.5 F5:0.5 E5:1.5 C5:0.5 "  // the same, reaching higher
        "D5:1 F5:1 A5:2 "
        "G5:0.5 F5:0.5 D5:1 Bb4:1 D5:1 "
        "C5:1.5 Bb4:0.5 G4:2 "
        "A4:1 C5:1 F5:1 A5:1 "
        "G5:1.5 E5:0.5 C5:2 "
        "D5:0.5 F5:0.5 A5:0.5 G5:0.5 F5:1 D5:1 "
        "D5:1 Bb4:1 G4:1 Bb4:1 ", 32, 32));           // Bb falls to the opening A

    Stereo out(song.Frames());
    Random random(0x71713001u);
    PlayChords(out, song, chords, 0.6);
    PlayBassLine(out, song, chords, {{0, 2.5, 0, 1.0}, {3, 1, 7, 0.7}}, 4, 0.8);
    // Quarter notes rising through the chord, then flowing eighths.
    PlayPattern(out, song, first, {{0, 1, 0, 0.5}, {1, 1, 1, 0.4}, {2, 1, 2, 0.45}, {3, 1, 3, 0.4}},
                4, Bell, 12, 0.35, random);
    PlayPattern(out, song, second,
                {{0, 0.5, 0, 0.5}, {0.5, 0.5, 1, 0.35}, {1, 0.5, 2, 0.4}, {1.5, 0.5, 3, 0.35},
                 {2, 0.5, 4, 0.45}, {2.5, 0.5, 3, 0.35}, {3, 0.5, 2, 0.4}, {3.5, 0.5, 1, 0.35}},
                4, Bell, 12, 0.35, random);
    PlayMelody(out, song, tune, Flute, 1.0, 0.92, -0.2);
    for (int bar = 0; bar < song.bars; bar++) {
        for (int eighth = 0; eighth < 8; eighth++) {
            double gain = eighth % 2 ? 0.05 : 0.03;
            PlayDrum(out, song, SHAKER, bar * 4 + eighth * 0.5, gain, 0.4, random);
        }
        if (bar >= 8) PlayDrum(out, song, KICK, bar * 4, 0.25, 0.0, random);
    }
    return out;
}

// A minor at 100 beats a minute, twenty-four bars (57.6 s) in three parts:
// A (a wooden mallet tune over Am7 Fmaj7 C G | Am7 Fmaj7 Dm7 E7), B (a flute
// in long notes over Fmaj7 G Em7 Am7 | Dm7 G Cmaj7 E7) and A again with a
// livelier ending. A walking-pluck bass, offbeat chord stabs, kick, snare and
// hats keep a gentle groove; the closing E7 leads back into the opening Am7.
Stereo MakeGameMusic() {
    const Song song{100.0, 24};
    const std::vector<const char *> a = {
        "4 A2 : A3 C4 E4 G4",  // Am7
        "4 F2 : A3 C4 E4 F4",  // Fmaj7
        "4 C2 : G3 C4 E4 G4",  // C
        "4 G2 : G3 B3 D4 G4",  // G
        "4 A2 : A3 C4 E4 G4",  // Am7
        "4 F2 : A3 C4 E4 F4",  // Fmaj7
        "4 D2 : A3 C4 D4 F4",  // Dm7
        "4 E2 : G#3 B3 D4 E4", // E7
    };
    const std::vector<const char *> b = {
        "4 F2 : A3 C4 E4 F4",  // Fmaj7
        "4 G2 : G3 B3 D4 G4",  // G
        "4 E2 : G3 B3 D4 E4",  // Em7
        "4 A2 : A3 C4 E4 G4",  // Am7
        "4 D2 : A3 C4 D4 F4",  // Dm7
        "4 G2 : G3 B3 D4 G4",  // G
        "4 C2 : G3 B3 C4 E4",  // Cmaj7
        "4 E2 : G#3 B3 D4 E4", // E7
    };
    std::vector<const char *> form = a;
    form.insert(form.end(), b.begin(), b.end());
    form.insert(form.end(), a.begin(), a.end());
    std::vector<Chord> chords = ParseChords(form, 96);

    const char *tuneA =
        "E5:0.5 A5:0.5 G5:0.5 E5:0.5 D5:0.5 E5:1 r:0.5 "
        "C5:0.5 D5:0.5 E5:1 A4:1.5 r:0.5 "
        "G4:0.5 C5:0.5 E5:0.5 G5:1 E5:0.5 D5:0.5 C5:0.5 "
        "D5:1.5 B4:0.5 G4:1 r:1 "
        "E5:0.5 A5:0.5 G5:0.5 E5:0.5 D5:0.5 E5:1 G5:0.5 "
        "A5:1 G5:0.5 E5:0.5 C5:1.5 r:0.5 ";
    std::vector<Note> mallet = ParseMelody((std::string(tuneA) +
        "D5:0.5 F5:0.5 A5:0.5 F5:0.5 E5:0.5 D5:0.5 C5:1 "
        "B4:1.5 G#4:0.5 E4:1 r:1 ").c_str(), 0, 32);
    Append(mallet, ParseMelody((std::string(tuneA) +
        "D5:0.5 F5:0.5 A5:0.5 C6:0.5 B5:0.5 A5:0.5 F5:1 "
        "G#5:1 B5:0.5 G#5:0.5 E5:0.5 D5:0.5 B4:1 ").c_str(), 64, 32));  // B4 rises to the opening E5
    std::vector<Note> flute = ParseMelody(
        "A5:1.5 G5:0.5 E5:2 "
        "D5:1.5 E5:0.5 G5:2 "
        "E5:1.5 D5:0.5 B4:2 "
        "C5:1 E5:1 A5:2 "
        "F5:1.5 E5:0.5 D5:1 A4:1 "
        "B4:1.5 D5:0.5 G5:2 "
        "E5:1 G5:1 B5:2 "
        "G#5:1.5 E5:0.5 D5:1 B4:1 ", 32, 32);

    Stereo out(song.Frames());
    Random random(0x6a6e0002u);
    PlayChords(out, song, chords, 0.55);
    PlayBassLine(out, song, chords,
                 {{0, 1, 0, 1.0}, {1.5, 0.5, 0, 0.7}, {2.5, 0.5, 7, 0.8}, {3, 0.75, 12, 0.75}}, 4, 0.9);
    // Offbeat stabs of the upper chord tones.
    PlayPattern(out, song, chords, {{1.5, 0.25, 1, 0.7}, {1.5, 0.25, 2, 0.6}, {1.5, 0.25, 3, 0.6},
                                    {3.5, 0.25, 1, 0.6}, {3.5, 0.25, 2, 0.5}, {3.5, 0.25, 3, 0.5}},
                4, Pluck, 0, 0.3, random);
    PlayMelody(out, song, mallet, Mallet, 0.9, 0.9, -0.15);
    PlayMelody(out, song, flute, Flute, 0.85, 0.95, -0.15);
    for (int bar = 0; bar < song.bars; bar++) {
        double b = bar * 4.0;
        bool phraseEnd = bar % 4 == 3;
        PlayDrum(out, song, KICK, b, 0.45, 0.0, random);
        PlayDrum(out, song, KICK, b + 2, 0.4, 0.0, random);
        if (bar % 2) PlayDrum(out, song, KICK, b + 2.5, 0.3, 0.0, random);
        PlayDrum(out, song, SNARE, b + 1, 0.15, 0.1, random);
        PlayDrum(out, song, SNARE, b + 3, 0.15, 0.1, random);
        for (int eighth = 0; eighth < 8; eighth++) {
            if (phraseEnd && eighth == 7) {
                PlayDrum(out, song, OPEN_HAT, b + 3.5, 0.06, -0.35, random);
                continue;
            }
            PlayDrum(out, song, HAT, b + eighth * 0.5, eighth % 2 ? 0.07 : 0.045, -0.35, random);
        }
        // The middle part adds a shaker on the sixteenths in between.
        if (bar >= 8 && bar < 16)
            for (int i = 0; i < 8; i++)
                PlayDrum(out, song, SHAKER, b + 0.25 + i * 0.5, 0.035, 0.45, random);
    }
    return out;
}

}  // namespace soundgen
