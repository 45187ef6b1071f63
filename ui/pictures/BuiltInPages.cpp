#include "ui/pictures/BuiltInPages.h"

#include <QResource>

#if defined(__linux__)
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace {

struct Segment {
    std::uintptr_t inside;
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};

// The read-only, not executable segment of a loaded object that holds `inside`: never a
// writable one, whose pages may hold the program's own changes.
int findReadOnlySegment(dl_phdr_info* info, std::size_t /*size*/, void* found) {
    auto& segment = *static_cast<Segment*>(found);
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if (header.p_type != PT_LOAD) {
            continue;
        }
        const std::uintptr_t begin = info->dlpi_addr + header.p_vaddr;
        const std::uintptr_t end = begin + header.p_memsz;
        if (segment.inside < begin || segment.inside >= end) {
            continue;
        }
        if ((header.p_flags & (PF_W | PF_X)) == 0 && header.p_filesz == header.p_memsz) {
            segment.begin = begin;
            segment.end = end;
        }
        return 1;
    }
    return 0;
}

}  // namespace

void releaseBuiltInPages(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.data() == nullptr) {
        return;
    }
    const auto* data = reinterpret_cast<const char*>(resource.data());
    Segment segment{reinterpret_cast<std::uintptr_t>(data)};
    dl_iterate_phdr(&findReadOnlySegment, &segment);
    if (segment.begin == 0) {
        return;
    }
    // The whole segment: the kernel mapped pages around the resource's too. Only whole pages
    // of the segment, none shared with its neighbours.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (segment.begin + page - 1) / page * page;
    const std::uintptr_t last = segment.end / page * page;
    if (last > first) {
        // Reached from the resource's own address, not made up from a number.
        char* start = const_cast<char*>(data) - (segment.inside - first);
        madvise(start, last - first, MADV_DONTNEED);
    }
}

#else

void releaseBuiltInPages(const QString& /*path*/) {}

#endif
