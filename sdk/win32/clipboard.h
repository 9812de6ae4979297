#pragma once

#include "sdk/win32/window_messages.h"

#include <cstddef>
#include <cstdint>

// Stand-in for the clipboard of Win32 and the movable global memory that
// carries its data. The clipboard lives in this process: what one part of
// the program puts on it, another part can take off again; nothing is shared
// with other programs.

namespace velk::sdk
{
    enum class clipboard_format : std::uint32_t
    {
        bitmap = 2,
        unicode_text = 13,
    };

    // A block of movable global memory, owned by whoever allocated it until it
    // is handed to the clipboard.
    struct global_memory_block;
    using global_memory = global_memory_block*;

    // A block of the given size in bytes, zeroed; null (last error 8) when it
    // cannot be had.
    global_memory global_alloc(std::size_t size);
    // The block's bytes while it is locked; null for a null block.
    void* global_lock(global_memory memory);
    // False once the block is no longer locked.
    bool global_unlock(global_memory memory);
    std::size_t global_size(global_memory memory);
    void global_free(global_memory memory);

    // Opens the clipboard for the window. Fails (last error 5, access denied)
    // while it is open already.
    bool open_clipboard(window_handle owner);
    bool close_clipboard();
    // Frees everything on the clipboard. The clipboard must be open (else
    // last error 1418).
    bool empty_clipboard();
    // Puts the block on the open clipboard in the format, replacing what was
    // there in that format; the clipboard owns the block from then on. Null
    // on failure (the caller keeps the block).
    global_memory set_clipboard_data(clipboard_format format, global_memory memory);
    // The clipboard's own block in the format, valid until the clipboard is
    // closed. Null when there is none (last error 0) or the clipboard is not
    // open (last error 1418).
    global_memory get_clipboard_data(clipboard_format format);

    // The error of the last clipboard or global memory call of this thread.
    std::uint32_t get_last_error();
} // namespace velk::sdk
