/// glacet-sound OUTPUT_FOLDER SCORE...
/// Writes a WAV file for every clip of the scores, and their index `sounds.xml`.

#include <fstream>
#include <future>

#include <fmt/format.h>

#include "ScoreReader.h"
#include "Synthesiser.h"

namespace glacet::sound {
namespace {

// Used for both the files and the index, so that the two agree.
std::string FileName(const Clip& clip) {
    return clip.name + ".wav";
}

void WriteIndex(const Score& score, const std::filesystem::path& file) {
    std::ofstream index(file);
    index << "<Sounds>\n";
    for (const Clip& clip : score.clips) {
        index << fmt::format("  <Sound name=\"{}\" file=\"{}\"{}/>\n", clip.name, FileName(clip),
                             clip.isMusic ? " music=\"true\"" : "");
    }
    // A failed write leaves the stream in a failed state, so one test at the end covers them all.
    if (!(index << "</Sounds>\n").flush()) throw std::runtime_error(file.string() + " cannot be written");
}

void Build(const Score& score, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::vector<std::future<void>> jobs;
    // The jobs hold references to `score`, `folder` and the clips within `score`, which must stay
    // in place until the jobs are done.
    for (const Clip& clip : score.clips) {
        // Only music takes long enough to be worth a thread.
        jobs.push_back(std::async(clip.isMusic ? std::launch::async : std::launch::deferred,
                                  [&] { WriteWav(Synthesise(score, clip), folder / FileName(clip)); }));
    }
    // Runs the deferred jobs here, one after another, and rethrows the first failure it meets, so
    // the index is written only if every clip was.
    for (std::future<void>& job : jobs) job.get();
    WriteIndex(score, folder / "sounds.xml");
}

}  // namespace
}  // namespace glacet::sound

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "usage: glacet-sound OUTPUT_FOLDER SCORE...\n");
        return 2;
    }
    try {
        const std::vector<std::filesystem::path> scores(argv + 2, argv + argc);
        // All scores are read before the folder is created, so a mistake in one leaves the output
        // untouched.
        glacet::sound::Build(glacet::sound::ReadScore(scores), argv[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "glacet-sound: {}\n", error.what());
        return 1;
    }
}
