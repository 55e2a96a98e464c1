// Memory for objects of a class that are made and destroyed by the thousand, as the words and boxes of a rich text are
// at every layout: the block of a destroyed object waits for the next object of the class instead of going back to the
// heap. The objects themselves are made and destroyed as usual, so whoever owns one owns it as any other. A class
// derives from zdRecycledMemory<Itself>; an object of a larger class derived from it takes the heap's own memory.
// Like the rest of the kit, it belongs to the main thread.
#pragma once

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A waiting block is out of bounds but for the link to the next, which the leak check follows.
#define ZD_HIDE_BLOCK(block, size) ASAN_POISON_MEMORY_REGION(static_cast<Block*>(block) + 1, size - sizeof(Block))
#define ZD_SHOW_BLOCK(block, size) ASAN_UNPOISON_MEMORY_REGION(static_cast<Block*>(block) + 1, size - sizeof(Block))
#else
#define ZD_HIDE_BLOCK(block, size) ((void)(block), (void)(size))
#define ZD_SHOW_BLOCK(block, size) ((void)(block), (void)(size))
#endif

template <class T>
class zdRecycledMemory {
public:
    static void* operator new(std::size_t size) {
        static_assert(sizeof(T) >= sizeof(Block));
        if (size != sizeof(T) || !free) return ::operator new(size);
        Block* block = free;
        ZD_SHOW_BLOCK(block, sizeof(T));
        free = block->next;
        return block;
    }

    static void operator delete(void* memory, std::size_t size) {
        if (size != sizeof(T)) return ::operator delete(memory, size);
        // The memory is kept for the life of the program: a pool is as large as the most objects alive at once.
        free = ::new (memory) Block{free};
        ZD_HIDE_BLOCK(memory, sizeof(T));
    }

private:
    struct Block {
        Block* next;
    };

    static inline Block* free = nullptr;
};

#undef ZD_HIDE_BLOCK
#undef ZD_SHOW_BLOCK
