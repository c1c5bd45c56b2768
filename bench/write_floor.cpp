// The floor of a run's writing: every number found in the files a run saved, formatted again from
// its value, and every byte of those files written again, into a scratch folder. Nothing a
// document writer could skip: no walk of objects, no names, no choices of layout. The bench counts
// the instructions of `writeFloor` alone (callgrind --toggle-collect), not the reading before it.
//   write_floor OUT_DIR SCRATCH_DIR
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct File {
    fs::path name;
    std::string bytes;
    std::vector<double> numbers;
};

// The numbers of a text: each run of digits, with its sign, point and exponent.
std::vector<double> numbersIn(const std::string& text) {
    std::vector<double> numbers;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        const bool starts = (*p >= '0' && *p <= '9') || (*p == '-' && p + 1 < end && p[1] >= '0' && p[1] <= '9');
        if (!starts) {
            ++p;
            continue;
        }
        double v = 0.0;
        const auto [next, error] = std::from_chars(p, end, v);
        if (error != std::errc() || next == p) {
            ++p;
            continue;
        }
        numbers.push_back(v);
        p = next;
    }
    return numbers;
}

}  // namespace

// Kept out of line: the bench counts this function's instructions and nothing else.
[[gnu::noinline]] std::size_t writeFloor(const std::vector<File>& files, const fs::path& scratch) {
    std::size_t written = 0;
    char digits[64];
    for (const File& f : files) {
        std::size_t formatted = 0;
        for (double v : f.numbers) formatted += static_cast<std::size_t>(std::to_chars(digits, digits + 64, v).ptr - digits);
        std::FILE* out = std::fopen((scratch / f.name.filename()).c_str(), "wb");
        if (!out) continue;
        written += std::fwrite(f.bytes.data(), 1, f.bytes.size(), out) + formatted;
        std::fclose(out);
    }
    return written;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: write_floor OUT_DIR SCRATCH_DIR\n";
        return 2;
    }
    std::vector<File> files;
    for (const auto& entry : fs::recursive_directory_iterator(argv[1])) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        File f{entry.path(), std::string(std::istreambuf_iterator<char>(in), {}), {}};
        f.numbers = numbersIn(f.bytes);
        files.push_back(std::move(f));
    }
    fs::create_directories(argv[2]);
    std::cout << writeFloor(files, argv[2]) << "\n";
    return 0;
}
