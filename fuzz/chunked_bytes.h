#pragma once

#include <algorithm>
#include <cstddef>
#include <ios>
#include <streambuf>
#include <string_view>

namespace tamvesio::fuzz {

// A read-only stream buffer over bytes in memory that hands them out at most `chunk` at a time, so a reader that
// leans on how much a buffer happens to hold (in_avail, readsome) reads differently with chunk 1 than with all
// at once. Taken() is how far the reader has moved into the bytes, which tells what it consumed.
class ChunkedBytes : public std::streambuf {
public:
    ChunkedBytes(std::string_view bytes, std::size_t chunk)
        : m_begin(const_cast<char*>(bytes.data())), m_size(bytes.size()), m_chunk(std::max<std::size_t>(chunk, 1)) {
        setg(m_begin, m_begin, m_begin);
    }

    std::size_t Taken() const { return static_cast<std::size_t>(gptr() - m_begin); }

protected:
    int_type underflow() override {
        const std::size_t taken = Taken();
        if (taken >= m_size) {
            return traits_type::eof();
        }
        // The whole past stays in the get area, so unget and putback of what was read work anywhere.
        setg(m_begin, m_begin + taken, m_begin + std::min(m_size, taken + m_chunk));
        return traits_type::to_int_type(*gptr());
    }

    pos_type seekoff(off_type offset, std::ios_base::seekdir dir, std::ios_base::openmode which) override {
        if (!(which & std::ios_base::in)) {
            return pos_type(off_type(-1));
        }
        const off_type base = dir == std::ios_base::beg   ? 0
                              : dir == std::ios_base::cur ? static_cast<off_type>(Taken())
                                                          : static_cast<off_type>(m_size);
        const off_type target = base + offset;
        if (target < 0 || target > static_cast<off_type>(m_size)) {
            return pos_type(off_type(-1));
        }
        setg(m_begin, m_begin + target, m_begin + target);
        return pos_type(target);
    }

    pos_type seekpos(pos_type position, std::ios_base::openmode which) override {
        return seekoff(off_type(position), std::ios_base::beg, which);
    }

private:
    char* m_begin;  // never written through: the get area only reads
    std::size_t m_size;
    std::size_t m_chunk;
};

}  // namespace tamvesio::fuzz
