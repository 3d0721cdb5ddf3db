// The main of a fuzz target built without libFuzzer: it feeds the target
// every file of the seed folders given on the command line, then a fixed
// number of mutations of them made by a seeded generator, so that every run
// tries the same inputs. A target that breaks stops the program as it would
// stop the fuzzer (a sanitizer report, an abort).
//
//     fuzz_<name> [--mutations=N] FOLDER...
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Weak, so a target that defines no such function still links; its address is then null, which
// main tests before the call.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kDefaultMutations = 2000;
// Holds for mutated inputs at the end of mutate; seeds run as read, at their full length.
constexpr std::size_t kMaxInput = 4096;

// splitmix64: small, fast and the same everywhere.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A bound of 0 gives 0 without a division by zero and without a draw. Each other call advances
    // the state once, so adding or dropping a draw changes the mutations that follow.
    std::size_t below(std::size_t bound) { return bound == 0 ? 0 : static_cast<std::size_t>(next() % bound); }

private:
    std::uint64_t m_state;
};

// Values that often sit on the edge of what a reader accepts.
const std::uint32_t kInteresting[] = {0,          1,          2,          0x7F,       0x80,      0xFF,
                                      0x100,      0x7FFF,     0x8000,     0xFFFF,     0x10000,   0x7FFFFFFF,
                                      0x80000000, 0xFFFFFFFF, 0xFFFFFFFE, 0x40000000, 256,       257};

// Edits the input in place, each step working on what the step before left. The seeds must not be
// empty: the splice would index the first of none. main returns before it gets here without seeds.
void mutate(Bytes& input, const std::vector<Bytes>& seeds, Generator& random)
{
    const std::size_t steps = 1 + random.below(4);
    for (std::size_t step = 0; step < steps; ++step) {
        switch (random.below(8)) {
        case 0:  // flip a bit
            if (!input.empty()) {
                // The right side of an assignment is evaluated first (C++17), so the bit is drawn
                // before the position, with any compiler.
                input[random.below(input.size())] ^= static_cast<std::uint8_t>(1u << random.below(8));
            }
            break;
        case 1:  // any byte
            if (!input.empty()) {
                input[random.below(input.size())] = static_cast<std::uint8_t>(random.next());
            }
            break;
        case 2: {  // an edge value of 1, 2 or 4 bytes, little-endian
            if (input.empty()) {
                break;
            }
            const std::uint32_t value = kInteresting[random.below(std::size(kInteresting))];
            const std::size_t width = std::size_t(1) << random.below(3);
            const std::size_t at = random.below(input.size());
            // Stops at the input's end and never grows it: 0x8000 at width 4, placed two bytes
            // before the end, writes 00 80 and drops the rest.
            for (std::size_t i = 0; i < width && at + i < input.size(); ++i) {
                input[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
            }
            break;
        }
        case 3:  // insert bytes
            if (input.size() < kMaxInput) {
                // The + 1 lets the position be the end, so an empty input can grow here.
                const std::size_t at = random.below(input.size() + 1);
                const std::size_t count = 1 + random.below(8);
                Bytes inserted(count);
                for (auto& byte : inserted) {
                    byte = static_cast<std::uint8_t>(random.next());
                }
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), inserted.begin(), inserted.end());
            }
            break;
        case 4:  // erase bytes
            if (!input.empty()) {
                const std::size_t at = random.below(input.size());
                // At least one byte goes and none past the end: with 10 bytes, position 7 and a
                // drawn count of 16, the last 3 are erased.
                const std::size_t count = std::min(input.size() - at, 1 + random.below(16));
                input.erase(input.begin() + static_cast<std::ptrdiff_t>(at),
                            input.begin() + static_cast<std::ptrdiff_t>(at + count));
            }
            break;
        case 5:  // cut the end
            input.resize(random.below(input.size() + 1));
            break;
        case 6: {  // repeat a piece
            if (input.empty() || input.size() >= kMaxInput) {
                break;
            }
            const std::size_t at = random.below(input.size());
            const std::size_t count = std::min(input.size() - at, 1 + random.below(32));
            // Copied out first, as a vector must not insert a range of its own elements.
            const Bytes piece(input.begin() + static_cast<std::ptrdiff_t>(at),
                              input.begin() + static_cast<std::ptrdiff_t>(at + count));
            const std::size_t to = random.below(input.size() + 1);
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(to), piece.begin(), piece.end());
            break;
        }
        default: {  // splice the tail of another seed
            const Bytes& other = seeds[random.below(seeds.size())];
            const std::size_t keep = random.below(input.size() + 1);
            const std::size_t from = random.below(other.size() + 1);
            // Either part may be empty or whole. The other seed lies outside the input, so
            // resizing leaves it intact.
            input.resize(keep);
            input.insert(input.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
            break;
        }
        }
    }
    // The splice checks no length, and an insertion at 4095 bytes can reach 4103.
    if (input.size() > kMaxInput) {
        input.resize(kMaxInput);
    }
}

// False when the file does not open. An empty file reads as an empty seed, which still counts as
// one.
bool readFile(const std::filesystem::path& path, Bytes& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

void run(const Bytes& input)
{
    LLVMFuzzerTestOneInput(input.empty() ? nullptr : input.data(), input.size());
}

}  // namespace

int main(int argc, char** argv)
{
    // Comes before the arguments are read, since it gets pointers to both and may change them.
    if (LLVMFuzzerInitialize != nullptr) {
        LLVMFuzzerInitialize(&argc, &argv);
    }
    std::size_t mutations = kDefaultMutations;
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("--mutations=", 0) == 0) {
            // 12 is the length of "--mutations="; a count of 0 runs the seeds alone.
            mutations = std::strtoul(argument.c_str() + 12, nullptr, 10);
            continue;
        }
        std::error_code error;
        // Takes the files directly in the folder, not those of its subfolders. A path that does
        // not exist is no folder either: it is listed as a file, and the read below ends the
        // program with 2.
        if (std::filesystem::is_directory(argument, error)) {
            for (const auto& entry : std::filesystem::directory_iterator(argument, error)) {
                if (entry.is_regular_file()) {
                    files.push_back(entry.path());
                }
            }
        } else {
            files.emplace_back(argument);
        }
    }
    // All read before the first run: a target may change the working
    // directory.
    std::sort(files.begin(), files.end());
    std::vector<Bytes> seeds;
    for (const auto& file : files) {
        Bytes bytes;
        if (!readFile(file, bytes)) {
            std::fprintf(stderr, "cannot read %s\n", file.c_str());
            return 2;
        }
        seeds.push_back(std::move(bytes));
    }
    if (seeds.empty()) {
        std::fputs("no seeds\n", stderr);
        return 2;
    }
    for (const Bytes& seed : seeds) {
        run(seed);
    }
    // One generator serves the whole run, so a larger count repeats the same mutations first and
    // then adds new ones.
    Generator random(0x4B414C444552ull);
    for (std::size_t i = 0; i < mutations; ++i) {
        // A copy, taken in turn: with 3 seeds, mutation 7 starts from seed 1. Directory order is
        // unspecified, so the sort above is what keeps this pairing the same between runs.
        Bytes input = seeds[i % seeds.size()];
        mutate(input, seeds, random);
        run(input);
    }
    std::printf("replayed %zu seeds and %zu mutations\n", seeds.size(), mutations);
    return 0;
}
