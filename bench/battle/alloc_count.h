#pragma once
namespace benchalloc {
extern long g_count;  // heap allocations made by this process so far
}
