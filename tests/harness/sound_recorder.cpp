/*
 * Points SoundTrace at a static function, which finds the current recorder through a file-level
 * pointer and appends the call to its list.
 */
#include "harness/sound_recorder.h"

#include "assets/sound.h"

namespace harness {

namespace {
SoundRecorder *recording = nullptr;
}

SoundRecorder::SoundRecorder()
{
    recording = this;
    SoundTrace = Record;
}

SoundRecorder::~SoundRecorder()
{
    // Only the current recorder unhooks itself; one that a newer recorder has replaced leaves the
    // newer one recording.
    if (recording == this) {
        SoundTrace = nullptr;
        recording = nullptr;
    }
}

void SoundRecorder::Record(const char *call, int index)
{
    if (recording)
        recording->calls_.push_back({call, index});
}

std::vector<std::string> SoundRecorder::Texts() const
{
    std::vector<std::string> texts;
    for (const SoundCall &c : calls_)
        texts.push_back(c.Text());
    return texts;
}

int SoundRecorder::Count(const std::string &call, int index) const
{
    int n = 0;
    for (const SoundCall &c : calls_)
        n += c.call == call && c.index == index;
    return n;
}

}  // namespace harness
