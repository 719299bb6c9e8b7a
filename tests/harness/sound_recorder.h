// Every mixer call the game makes, seen through SoundTrace.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace harness {

struct SoundCall {
    std::string call;  // "PlayChannel", "PlayMusic", "FadeOutMusic", "HaltMusic"
    int index;         // the effect or track, -1 where there is none
    bool operator==(const SoundCall &other) const { return call == other.call && index == other.index; }
    // "Call:index", the way failure messages show a call.
    std::string Text() const { return call + ":" + std::to_string(index); }
};
inline std::ostream &operator<<(std::ostream &out, const SoundCall &c)
{
    return out << c.Text();
}

// Records from construction until destruction (one recorder at a time).
class SoundRecorder {
public:
    SoundRecorder();
    ~SoundRecorder();
    SoundRecorder(const SoundRecorder &) = delete;
    SoundRecorder &operator=(const SoundRecorder &) = delete;

    const std::vector<SoundCall> &calls() const { return calls_; }
    // The calls as "Call:index".
    std::vector<std::string> Texts() const;
    int Count(const std::string &call, int index) const;
    void Clear() { calls_.clear(); }

private:
    static void Record(const char *call, int index);
    std::vector<SoundCall> calls_;
};

}  // namespace harness
