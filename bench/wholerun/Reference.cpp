// The reference run in plain arrays and system calls: one array of 36-byte entries, counts
// added in place, the two sorts as their steps are written (so ties end the same way), the
// files streamed in large blocks. Nothing here calls the program's own code.
#include "bench/wholerun/Reference.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace vc::bench {

namespace {

using Clock = std::chrono::steady_clock;

// One name through the whole run: 16 blank-padded bytes and five 4-byte numbers make 36 bytes. old
// is its place in the file read; left and right hold the new numbers of its children in the tree,
// not their positions in the array, and 0 for none.
struct Entry {
    unsigned char name[16];
    std::int32_t use, old, left, right, fresh;  // fresh: the new number
};

const int kIndivLength = 92, kMarrLength = 28, kNameLength = 21;
// Byte offsets, within a record, of the two-byte name numbers. census and rewrite must use the
// same list, or numbers would be counted and not renumbered, or the reverse.
const int kIndivRefs[24] = {0, 2, 4, 6, 8, 15, 17, 19, 21, 27, 29, 31, 33, 39, 41, 43, 45, 51, 53, 55, 57, 62, 67, 72};
const int kMarrRefs[5] = {10, 12, 14, 16, 21};
// Pairs of offset and width. None of these bytes overlaps a name number or the deletion mark, so
// rewrite may handle them after the numbers without either disturbing the other.
const int kIndivHolders[7][2] = {{11, 4}, {23, 4}, {35, 4}, {47, 4}, {59, 3}, {64, 3}, {69, 3}};
const int kMarrHolders[2][2] = {{6, 4}, {18, 3}};
// One MiB, cut down to whole records by its users: 1,048,576 / 92 gives 11,397 individuals to a
// block, and / 28 gives 37,449 marriages.
const std::size_t kBlock = 1 << 20;

[[noreturn]] void fail(const char* what, const std::string& path) {
    throw std::runtime_error(std::string("reference: ") + what + " " + path + ": " + std::strerror(errno));
}

// The mode 0644 counts just when flags include O_CREAT; for an existing file or a directory it is
// ignored.
int openOrFail(const std::string& path, int flags) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (fd < 0) fail("open", path);
    return fd;
}

// Up to length bytes from offset; fewer only at the end of the file.
std::size_t readAt(int fd, unsigned char* out, std::size_t length, off_t offset, const std::string& path) {
    std::size_t done = 0;
    while (done < length) {
        // pread takes its own offset and leaves the descriptor's position alone, so the calls
        // depend on no earlier read.
        ssize_t got = ::pread(fd, out + done, length - done, offset + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) fail("read", path);
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

void writeAll(int fd, const unsigned char* bytes, std::size_t length, const std::string& path) {
    std::size_t done = 0;
    while (done < length) {
        ssize_t put = ::write(fd, bytes + done, length - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) fail("write", path);
        done += static_cast<std::size_t>(put);
    }
}

// A file that doesn't exist gives an empty result, the same as an empty file. So the run goes on
// without a prefix list or dictionary, while a missing NAME2.DAT is caught later by the size
// check.
std::vector<unsigned char> readWhole(const std::string& path) {
    std::vector<unsigned char> bytes;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return bytes;
        fail("open", path);
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) fail("stat", path);
    bytes.resize(static_cast<std::size_t>(info.st_size));
    // Cuts the buffer to what was really read, should the file have become shorter since fstat.
    bytes.resize(readAt(fd, bytes.data(), bytes.size(), 0, path));
    ::close(fd);
    return bytes;
}

void syncDirectory(const std::string& dir) {
    int fd = openOrFail(dir, O_RDONLY | O_DIRECTORY);
    if (::fsync(fd) != 0) fail("sync", dir);
    ::close(fd);
}

// The close is checked as well, and the descriptor may not be used after this.
void syncAndClose(int fd, const std::string& path) {
    if (::fsync(fd) != 0) fail("sync", path);
    if (::close(fd) != 0) fail("close", path);
}

// The count of a header: blanks, then decimal digits, in bytes 1 to 10.
std::int32_t headerCount(const unsigned char* header, std::size_t available) {
    // Reading stops at byte 10 even when byte 11 holds another digit. A header of a blank,
    // "32767", five blanks and "0" therefore gives 32767; one without digits, or with no bytes
    // available, gives 0.
    std::size_t end = available < 11 ? available : 11, i = 1;
    while (i < end && header[i] == ' ') ++i;
    std::int64_t value = 0;
    for (; i < end && header[i] >= '0' && header[i] <= '9'; ++i) value = value * 10 + (header[i] - '0');
    return static_cast<std::int32_t>(value);
}

unsigned char up(unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }
unsigned char down(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

// The two foldings as tables, for the comparisons of the sorts.
struct FoldTables {
    // The members have the same names as the two functions and hide them inside the struct, which
    // is why the constructor calls those with their full qualification.
    unsigned char up[256], down[256];
    FoldTables() {
        for (int c = 0; c < 256; ++c) {
            up[c] = vc::bench::up(static_cast<unsigned char>(c));
            down[c] = vc::bench::down(static_cast<unsigned char>(c));
        }
    }
};
const FoldTables kFold;

// Folding to lower case puts '_' (95) before the letters (97 to 122), while compareUp puts it
// after them (65 to 90). The two orders thus differ for such characters and can't be exchanged:
// this one serves the alphabetising and the dictionary search, compareUp the final tree order.
int compareDown(const unsigned char* a, const unsigned char* b) {
    for (int k = 0; k < 16; ++k)
        if (int d = kFold.down[a[k]] - kFold.down[b[k]]) return d;
    return 0;
}

int compareUp(const unsigned char* a, const unsigned char* b) {
    for (int k = 0; k < 16; ++k)
        if (int d = kFold.up[a[k]] - kFold.up[b[k]]) return d;
    return 0;
}

// Low byte first, and signed: the bytes FF FF give -1, not 65535. Values above 32767 so turn
// negative and fail the callers' test for v >= 1.
std::int16_t number16(const unsigned char* at) { return static_cast<std::int16_t>(at[0] | (at[1] << 8)); }
void putNumber16(unsigned char* at, std::int32_t value) {
    at[0] = static_cast<unsigned char>(value & 0xFF);
    at[1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

// The lines of a text file, ended by CR LF or LF; a last line without an end counts.
struct Line {
    // Points into the caller's buffer, which must stay alive and unresized as long as the line is
    // used.
    const unsigned char* text;
    std::size_t length;
};

std::vector<Line> linesOf(const std::vector<unsigned char>& bytes) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = start;
        while (end < bytes.size() && bytes[end] != '\n') ++end;
        // A CR is dropped just when an LF follows it; in a last line without an end it stays part
        // of the text. An empty line yields an entry of length 0.
        std::size_t stop = end < bytes.size() && end > start && bytes[end - 1] == '\r' ? end - 1 : end;
        lines.push_back({bytes.data() + start, stop - start});
        start = end + 1;
    }
    return lines;
}

// The prefix list, sorted by the upper-case form of its lines and then by file order, so
// that a binary search finds the first line of the file that matches.
struct Prefix {
    std::vector<unsigned char> upper;
    // The line as spelled in the file, pointing into the file's bytes; recase copies it over a
    // name. It has the same length as upper.
    const unsigned char* line;
    std::size_t order;
};

// Compares bytes, and where one text begins the other the shorter comes first: "VAN" before "VAN
// DER". The memcmp is skipped for a length of 0. Both sides must already be in capitals.
int comparePrefix(const std::vector<unsigned char>& a, const unsigned char* b, std::size_t bLength) {
    std::size_t n = a.size() < bLength ? a.size() : bLength;
    int c = n ? std::memcmp(a.data(), b, n) : 0;
    if (c != 0) return c;
    return a.size() < bLength ? -1 : a.size() > bLength ? 1 : 0;
}

// Narrows to the first entry not below the wanted text and then tests it for equality. Among equal
// entries that is the one with the lowest order, so a prefix listed twice takes its first
// spelling. The whole text must match, not just its beginning.
const Prefix* findPrefix(const std::vector<Prefix>& list, const unsigned char* upper, std::size_t length) {
    std::size_t lo = 0, hi = list.size();
    while (lo < hi) {
        std::size_t mid = (lo + hi) / 2;
        if (comparePrefix(list[mid].upper, upper, length) < 0) lo = mid + 1;
        else hi = mid;
    }
    if (lo < list.size() && comparePrefix(list[lo].upper, upper, length) == 0) return &list[lo];
    return nullptr;
}

// The first occurrence of word in the upper-case form of name becomes lowered.
void lowerWord(unsigned char* name, std::size_t length, const char* upperWord, const char* lowerWord) {
    // Both words must have the same length, as this one length governs the search and the copy.
    // Just the first match changes: "A OF B OF C" becomes "A of B OF C".
    std::size_t w = std::strlen(upperWord);
    for (std::size_t at = 0; at + w <= length; ++at) {
        std::size_t k = 0;
        while (k < w && up(name[at + k]) == static_cast<unsigned char>(upperWord[k])) ++k;
        if (k == w) {
            std::memcpy(name + at, lowerWord, w);
            return;
        }
    }
}

// The longest name text of a NAME2.DAT record.
constexpr std::size_t kTextLength = 17;

// Recasing by the default rules (all three switches off), name of length up to 17 in place.
// The length is held to the text's size so that the optimiser sees no write beyond it.
std::size_t recase(unsigned char (&name)[kTextLength], std::size_t length, const std::vector<Prefix>& prefixes) {
    length = std::min(length, kTextLength);
    while (length > 0 && name[length - 1] == ' ') --length;
    if (length > 2)
        for (std::size_t i = 1; i < length; ++i) name[i] = down(name[i]);
    unsigned char upper[32];
    for (std::size_t b = 0; b < length; ++b) {
        if (name[b] != ' ') continue;
        if (b + 1 < length) name[b + 1] = up(name[b + 1]);
        if (prefixes.empty()) continue;
        for (std::size_t k = 0; k < b; ++k) upper[k] = up(name[k]);
        if (const Prefix* p = findPrefix(prefixes, upper, b)) std::memcpy(name, p->line, b);
    }
    static const char marks[] = ",()?[].-/\"";
    for (const char* m = marks; *m; ++m)
        for (std::size_t at = 0; at + 1 < length; ++at)
            if (name[at] == static_cast<unsigned char>(*m)) name[at + 1] = up(name[at + 1]);
    lowerWord(name, length, " OF ", " of ");
    lowerWord(name, length, " OR ", " or ");
    lowerWord(name, length, " AND ", " and ");
    return length;
}

// The quicksort with its stack of exclusive upper bounds; false when the stack ran full.
bool quickSort(Entry* e, std::int64_t first, std::int64_t last, std::uint32_t* stack, std::size_t capacity) {
    std::size_t depth = 0;
    std::int64_t lo = first;
    // The range in hand is lo up to but not including hi, and hi is also the top of the stack.
    // Each split pushes the pivot's place as the new bound, and the left part is sorted before the
    // right.
    stack[depth++] = static_cast<std::uint32_t>(last + 1);
    std::int64_t hi = stack[0];
    for (;;) {
        if (hi - lo >= 3) {
            // i climbs to an entry greater than the pivot and j comes down to a smaller one, both
            // stepping over the pivot, which stays at p until the scan ends. Equal entries are
            // left where they are.
            std::int64_t p = (lo + hi - 1) / 2, i = lo - 1, j = hi;
            for (;;) {
                bool up = false, down = false;
                while (++i != j)
                    if (i != p && compareDown(e[i].name, e[p].name) > 0) { up = true; break; }
                if (!up) break;
                while (--j != i)
                    if (j != p && compareDown(e[j].name, e[p].name) < 0) { down = true; break; }
                if (!down) break;
                Entry t = e[i]; e[i] = e[j]; e[j] = t;
            }
            // i now marks the first entry that belongs right of the pivot. If the pivot lies left
            // of i, its own place is one lower; if it lies right, it changes places with the entry
            // at i. Either way the pivot ends in its final position.
            if (p < i) --i;
            if (p != i) { Entry t = e[p]; e[p] = e[i]; e[i] = t; }
            // The table is only partly sorted at this point, but no entry is lost, so another sort
            // can take it from here.
            if (depth == capacity) return false;
            stack[depth++] = static_cast<std::uint32_t>(i);
            hi = i;
            continue;
        }
        if (hi - lo == 2 && compareDown(e[lo].name, e[lo + 1].name) > 0) {
            Entry t = e[lo]; e[lo] = e[lo + 1]; e[lo + 1] = t;
        }
        // Takes off the bound just finished and goes on past the pivot stored there. For c, b, a
        // in 1 to 3 the first split swaps to a, b, c and pushes 2; the pop then gives lo = 3 with
        // hi = 4 from below, and popping that 4 empties the stack and ends the sort.
        lo = static_cast<std::int64_t>(stack[--depth]) + 1;
        if (depth == 0) return true;
        hi = stack[depth - 1];
    }
}

void combSort(Entry* e, std::int64_t first, std::int64_t last) {
    std::int64_t gap = last - first + 1;
    bool swapped;
    do {
        // Each pass shrinks the gap by 16/21: 32,767 gives 24,965, then 19,020. The division
        // reaches 0 after gap 1, hence the reset to 1.
        gap = gap * 16 / 21;
        if (gap == 0) gap = 1;
        // A gap of 13 would go to 9 and 14 to 10; both are replaced by 11, from which the next
        // step goes to 8, so the replacement can't repeat itself.
        if (gap == 9 || gap == 10) gap = 11;
        swapped = false;
        for (std::int64_t i = first; i <= last - gap; ++i)
            if (compareDown(e[i].name, e[i + gap].name) > 0) {
                Entry t = e[i]; e[i] = e[i + gap]; e[i + gap] = t;
                swapped = true;
            }
    } while (swapped || gap > 1);
}

void sortByName(Entry* e, std::int32_t n) {
    if (n < 2) return;
    std::int64_t span = n - 1;
    // The larger of n - 1 and 2080, divided by 4: 32,767 names get 8,191 bounds, and tables up to
    // 2,081 names get 520. The size decides when the quicksort gives up, and with that possibly
    // the order of equal names, so it is part of the result.
    std::size_t capacity = static_cast<std::size_t>((span > 2080 ? span : 2080) / 4);
    std::vector<std::uint32_t> stack(capacity);
    // The comb sort goes on from the order the quicksort left, not from the original one.
    if (!quickSort(e, 1, n, stack.data(), capacity)) combSort(e, 1, n);
}

// Gaps start at half the table and are halved down to 1. i counts from zero while the entries
// count from one, so with n = 5 and gap 2 the first comparison is entry 1 with entry 3. An entry
// moves down until it meets one not greater than itself; equal names aren't swapped.
void shellSort(Entry* e, std::int32_t n) {
    for (std::int32_t gap = n / 2; gap > 0; gap /= 2)
        for (std::int32_t i = gap; i <= n - 1; ++i)
            for (std::int32_t j = i - gap + 1; j >= 1 && compareUp(e[j].name, e[j + gap].name) > 0; j -= gap) {
                Entry t = e[j]; e[j] = e[j + gap]; e[j + gap] = t;
            }
}

// Trailing blanks are ignored and letter case doesn't matter, so "NAME" and "name" count, but
// "Names" doesn't.
bool isRootName(const unsigned char* name) {
    int length = 16;
    while (length > 0 && name[length - 1] == ' ') --length;
    return length == 4 && up(name[0]) == 'N' && up(name[1]) == 'A' && up(name[2]) == 'M' && up(name[3]) == 'E';
}

void link(Entry* e, std::int32_t mid, std::int32_t lo, std::int32_t hi) {
    // Halves the positions on both sides of mid. With 7 names and the root at 4, it links 2 and 5,
    // then 1 and 3 below 2, and 6 below 5. An entry that already has a child is passed over, which
    // stops 5 from taking 4 back as its child.
    std::int32_t l = (lo + mid) / 2, r = (mid + hi) / 2;
    bool linkLeft = l != mid && e[l].left == 0 && e[l].right == 0;
    bool linkRight = r != mid && e[r].left == 0 && e[r].right == 0;
    // Both children are linked before the descent, so that mid no longer looks like an entry
    // without children when the calls below meet it.
    if (linkLeft) e[mid].left = e[l].fresh;
    if (linkRight) e[mid].right = e[r].fresh;
    if (linkLeft) link(e, l, lo, mid);
    if (linkRight) link(e, r, mid, hi);
}

// Counts the live records' references in blocks of the file.
void census(const std::string& path, int length, const int* refs, int refCount, int deletedAt, std::int32_t* uses, std::int32_t n,
            std::vector<unsigned char>& block) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return;
        fail("open", path);
    }
    // Filled with zeros first, and with the length read passed on, so an empty file gives a count
    // of 0 and a loop that doesn't run.
    unsigned char header[21] = {};
    std::int32_t count = headerCount(header, readAt(fd, header, 21, 0, path));
    const std::size_t perBlock = kBlock / static_cast<std::size_t>(length);
    for (std::int64_t done = 0; done < count;) {
        std::size_t records = static_cast<std::size_t>(count - done < static_cast<std::int64_t>(perBlock) ? count - done : perBlock);
        std::size_t bytes = records * static_cast<std::size_t>(length);
        // Record 0 of the file is the header, hence the + 1 on the record number.
        std::size_t got = readAt(fd, block.data(), bytes, static_cast<off_t>((done + 1) * length), path);
        // If the file ends before the count in its header, the rest of the block is cleared.
        // Without this, records left from the previous block would be counted a second time.
        std::memset(block.data() + got, 0, bytes - got);
        for (std::size_t r = 0; r < records; ++r) {
            const unsigned char* record = block.data() + r * static_cast<std::size_t>(length);
            if (record[deletedAt] == 'D') continue;
            // The numbers that name a name, gathered without a branch per field (which
            // fields are empty is random), then counted.
            std::int32_t named[24];
            // Each number is stored at named[found], but found moves on just for a number from 1
            // to n, so a rejected one is overwritten by the next. The fields 5, 0, 9 leave 5 and 9
            // with found = 2. found can't pass the field index, so 24 places are enough.
            int found = 0;
            for (int k = 0; k < refCount; ++k) {
                std::int16_t v = number16(record + refs[k]);
                named[found] = v;
                found += (v >= 1) & (v <= n);
            }
            for (int k = 0; k < found; ++k) uses[named[k]] += 1;
        }
        done += static_cast<std::int64_t>(records);
    }
    ::close(fd);
}

// The .NEW file of INDIV2 or MARR2, block by block, then synced.
void rewrite(const std::string& dir, const char* base, int length, const int* refs, int refCount, const int (*holders)[2],
             int holderCount, int deletedAt, const std::int32_t* fresh, std::int32_t n, std::vector<unsigned char>& block) {
    const std::string in = dir + "/" + base + ".DAT", out = dir + "/" + base + ".NEW";
    int input = ::open(in.c_str(), O_RDONLY | O_CLOEXEC);
    if (input < 0 && errno != ENOENT) fail("open", in);
    int output = openOrFail(out, O_WRONLY | O_CREAT | O_TRUNC);
    std::vector<unsigned char> header(static_cast<std::size_t>(length), 0);
    if (input >= 0) readAt(input, header.data(), header.size(), 0, in);
    writeAll(output, header.data(), header.size(), out);
    const std::int32_t count = headerCount(header.data(), header.size());
    const std::size_t perBlock = kBlock / static_cast<std::size_t>(length);
    for (std::int64_t done = 0; done < count;) {
        std::size_t records = static_cast<std::size_t>(count - done < static_cast<std::int64_t>(perBlock) ? count - done : perBlock);
        std::size_t bytes = records * static_cast<std::size_t>(length);
        std::size_t got = input >= 0 ? readAt(input, block.data(), bytes, static_cast<off_t>((done + 1) * length), in) : 0;
        std::memset(block.data() + got, 0, bytes - got);
        for (std::size_t r = 0; r < records; ++r) {
            unsigned char* record = block.data() + r * static_cast<std::size_t>(length);
            if (record[deletedAt] == 'D') continue;
            for (int k = 0; k < refCount; ++k) {
                std::int16_t v = number16(record + refs[k]);
                putNumber16(record + refs[k], fresh[((v >= 1) & (v <= n)) ? v : 0]);  // fresh[0] is 0
            }
            for (int h = 0; h < holderCount; ++h) {
                unsigned char* field = record + holders[h][0];
                if (holders[h][1] == 4 && field[0] == 0 && field[1] == 0 && field[2] == 0 && field[3] == 2) field[3] = 0;
                if (holders[h][1] == 3 && field[0] == 0 && field[1] == 0 && field[2] == 2) field[2] = 0;
            }
        }
        writeAll(output, block.data(), bytes, out);
        done += static_cast<std::int64_t>(records);
    }
    if (input >= 0) ::close(input);
    syncAndClose(output, out);
}

void renameDurably(const std::string& dir, const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) fail("rename", from);
    // Without this sync a later rename could reach the disk before this one, and a crash would
    // leave the names in an order the steps never had.
    syncDirectory(dir);
}

// The rotation under a record file, each step made durable before the next.
void rotate(const std::string& dir) {
    // On disk before the first file is touched and removed after the last, so finding it later
    // means a rotation didn't finish.
    const std::string record = dir + "/REFROT.LST";
    int fd = openOrFail(record, O_WRONLY | O_CREAT | O_TRUNC);
    static const unsigned char text[] = "reference rotation under way\r\n";
    // One byte less than the array, to leave out the terminating zero.
    writeAll(fd, text, sizeof text - 1, record);
    syncAndClose(fd, record);
    syncDirectory(dir);
    for (const char* base : {"NAME2", "INDIV2", "MARR2"}) {
        const std::string stem = dir + "/" + base;
        struct stat info;
        // The .OLD file may be missing, as on a first run, and the delete is then skipped.
        if (::stat((stem + ".OLD").c_str(), &info) == 0) {
            if (::unlink((stem + ".OLD").c_str()) != 0) fail("delete", stem + ".OLD");
            syncDirectory(dir);
        }
        // The current file moves aside before the new one takes its name; the other way round, the
        // rename would replace it and no .OLD would remain. Between the two renames there is no
        // .DAT, but both versions exist under their other names.
        renameDurably(dir, stem + ".DAT", stem + ".OLD");
        renameDurably(dir, stem + ".NEW", stem + ".DAT");
    }
    syncDirectory(dir);
    if (::unlink(record.c_str()) != 0) fail("delete", record);
    syncDirectory(dir);
}

// Processor time of the whole process, all its threads together, as against the elapsed time of
// Clock.
double processorMs() {
    timespec now;
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

ReferenceTimes runReference(const std::string& dir) {
    ReferenceTimes times;
    const double cpuStart = processorMs();
    const Clock::time_point start = Clock::now();
    Clock::time_point mark = start;
    auto stepDone = [&](ReferenceStep step) {
        Clock::time_point now = Clock::now();
        times.stepMs[step] = std::chrono::duration<double, std::milli>(now - mark).count();
        mark = now;
    };
    std::vector<unsigned char> block(kBlock);

    // Loading and recasing.
    const std::vector<unsigned char> nameFile = readWhole(dir + "/NAME2.DAT");
    const std::vector<unsigned char> prefixText = readWhole(dir + "/ZORBIK.PFX");
    std::vector<Prefix> prefixes;
    for (const Line& line : linesOf(prefixText)) {
        Prefix p{std::vector<unsigned char>(line.text, line.text + line.length), line.text, prefixes.size()};
        for (unsigned char& c : p.upper) c = up(c);
        prefixes.push_back(std::move(p));
    }
    std::qsort(prefixes.data(), prefixes.size(), sizeof(Prefix), [](const void* a, const void* b) {
        const Prefix& x = *static_cast<const Prefix*>(a);
        const Prefix& y = *static_cast<const Prefix*>(b);
        int c = comparePrefix(x.upper, y.upper.data(), y.upper.size());
        return c != 0 ? c : x.order < y.order ? -1 : x.order > y.order ? 1 : 0;
    });
    const std::int32_t n = headerCount(nameFile.data(), nameFile.size());
    if (static_cast<std::int64_t>(nameFile.size()) < static_cast<std::int64_t>(n + 1) * kNameLength)
        throw std::runtime_error("reference: NAME2.DAT is shorter than its header says");
    std::vector<Entry> table(static_cast<std::size_t>(n) + 2);  // one spare for a root entry
    std::memset(table.data(), 0, table.size() * sizeof(Entry));
    Entry* e = table.data();
    for (std::int32_t i = 1; i <= n; ++i) {
        const unsigned char* field = nameFile.data() + static_cast<std::size_t>(i) * kNameLength + 2;
        unsigned char text[kTextLength];
        std::size_t length = 0;
        while (length < kTextLength && field[length] != 0) text[length] = field[length], ++length;
        length = recase(text, length, prefixes);
        for (std::size_t k = 0; k < 16; ++k) e[i].name[k] = k < length ? text[k] : ' ';
        e[i].old = i;
    }
    stepDone(kRefLoad);

    // The counts in an array of their own, dense enough to stay in the cache.
    std::vector<std::int32_t> uses(static_cast<std::size_t>(n) + 1, 0);
    census(dir + "/INDIV2.DAT", kIndivLength, kIndivRefs, 24, 10, uses.data(), n, block);
    stepDone(kRefCensusIndiv);
    census(dir + "/MARR2.DAT", kMarrLength, kMarrRefs, 5, 27, uses.data(), n, block);
    for (std::int32_t i = 1; i <= n; ++i) e[i].use = uses[static_cast<std::size_t>(i)];
    stepDone(kRefCensusMarr);

    // Alphabetising, then the dictionary: the table is in order, so the lowest entry whose
    // folded name equals a line's is the first of its run, found by bisection.
    sortByName(e, n);
    const std::vector<unsigned char> dictionary = readWhole(dir + "/ZORBIK.DCT");
    for (const Line& line : linesOf(dictionary)) {
        if (line.length == 0) continue;
        unsigned char key[16];
        for (std::size_t k = 0; k < 16; ++k) key[k] = k < line.length ? line.text[k] : ' ';
        std::int32_t lo = 1, hi = n + 1;
        while (lo < hi) {
            std::int32_t mid = lo + (hi - lo) / 2;
            if (compareDown(e[mid].name, key) < 0) lo = mid + 1;
            else hi = mid;
        }
        if (lo <= n && compareDown(e[lo].name, key) == 0) std::memcpy(e[lo].name, key, 16);
    }
    stepDone(kRefAlphabetize);

    // File order again: the old numbers are exactly 1 to N.
    {
        std::vector<Entry> placed(table.size());
        for (std::int32_t i = 1; i <= n; ++i) placed[static_cast<std::size_t>(e[i].old)] = e[i];
        table.swap(placed);
        e = table.data();
    }
    stepDone(kRefReorder);
    bool rootTaken = false;
    std::int32_t next = 2;
    for (std::int32_t i = 1; i <= n; ++i) {
        if (!rootTaken && isRootName(e[i].name)) {
            rootTaken = true;
            e[i].fresh = 1;
            if (e[i].use < 1) e[i].use = 1;
        } else {
            e[i].fresh = e[i].use >= 1 ? next++ : 0;
        }
    }
    stepDone(kRefNumber);

    // The new number of each old one, for the rewrite's look-ups.
    std::vector<std::int32_t> fresh(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t i = 1; i <= n; ++i) fresh[static_cast<std::size_t>(i)] = e[i].fresh;
    rewrite(dir, "INDIV2", kIndivLength, kIndivRefs, 24, kIndivHolders, 7, 10, fresh.data(), n, block);
    stepDone(kRefRewriteIndiv);
    rewrite(dir, "MARR2", kMarrLength, kMarrRefs, 5, kMarrHolders, 2, 27, fresh.data(), n, block);
    stepDone(kRefRewriteMarr);

    std::int32_t s = 0;
    for (std::int32_t i = 1; i <= n; ++i)
        if (e[i].use > 0) e[++s] = e[i];
    stepDone(kRefClear);
    shellSort(e, s);
    stepDone(kRefShellSort);
    std::int32_t root = 0;
    for (std::int32_t k = 1; k <= s && root == 0; ++k)
        if (e[k].fresh == 1) root = k;
    if (root == 0) {
        if (s >= n) throw std::runtime_error("reference: no root name and no room for one");
        std::memset(&e[++s], 0, sizeof(Entry));
        std::memcpy(e[s].name, "Name            ", 16);
        e[s].use = 1;
        e[s].fresh = 1;
        shellSort(e, s);
        for (std::int32_t k = 1; k <= s && root == 0; ++k)
            if (e[k].fresh == 1) root = k;
    }
    link(e, root, 1, s);
    if (s >= 2 && root != s && e[s - 1].right == 0) e[s - 1].right = e[s].fresh;
    stepDone(kRefLink);

    std::vector<unsigned char> image(static_cast<std::size_t>(s + 1) * kNameLength, 0);
    for (std::int32_t i = 1; i <= s; ++i) {
        unsigned char* record = image.data() + static_cast<std::size_t>(e[i].fresh) * kNameLength;
        putNumber16(record, e[i].left);
        int length = 16;
        while (length > 0 && e[i].name[length - 1] == ' ') --length;
        std::memcpy(record + 2, e[i].name, static_cast<std::size_t>(length));
        putNumber16(record + 19, e[i].right);
    }
    std::memset(image.data(), ' ', kNameLength);
    char digits[16];
    int written = std::snprintf(digits, sizeof digits, "%d", s);
    std::memcpy(image.data() + 1, digits, static_cast<std::size_t>(written));
    image[11] = '0';
    const std::string namePath = dir + "/NAME2.NEW";
    int fd = openOrFail(namePath, O_WRONLY | O_CREAT | O_TRUNC);
    writeAll(fd, image.data(), image.size(), namePath);
    syncAndClose(fd, namePath);
    rotate(dir);
    stepDone(kRefNameFile);

    times.totalMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    times.cpuMs = processorMs() - cpuStart;
    return times;
}

}  // namespace vc::bench
