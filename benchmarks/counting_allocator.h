#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

// Counts every heap allocation of the program, so that a benchmark can show
// that a warmed-up step allocates nothing: read the count before and after.
//
// Each benchmark is a program of its own, which includes this header once.
// When every benchmark is compiled into one program (to check that they
// build), the global operators would be defined twice: that program keeps
// the library's and its count stays 0.
namespace velk::benchmarks
{
    inline std::atomic<std::uint64_t> allocation_count{0};
} // namespace velk::benchmarks

#ifndef VELK_BENCHMARKS_IN_ONE_PROGRAM

void* operator new(std::size_t size)
{
    velk::benchmarks::allocation_count.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
    {
        return memory;
    }
    std::abort();
}

// The non-throwing forms go to malloc as well: left to the library (or to a
// sanitizer's interceptor) they would allocate in a way that the replaced
// deletes below, which call free, do not match. The standard library's
// temporary buffers (std::stable_sort) take this path.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    velk::benchmarks::allocation_count.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

#endif
