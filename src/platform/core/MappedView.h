#pragma once
// MappedView: a read-only view of a whole regular file, mapped into memory,
// for files read at scattered offsets: a read from it is a copy, without a
// system call. The storage under a view can fail (a disc taken out, the
// file cut short by another program); a copy that meets such a failure
// returns false instead of ending the process, and the caller reads the
// file the ordinary way, which reports what went wrong.

#include <cstddef>
#include <cstdint>
#include <memory>

class MappedView {
public:
    ~MappedView();
    MappedView(const MappedView&) = delete;
    MappedView& operator=(const MappedView&) = delete;

    // The view of `length` bytes of the open descriptor; none when the
    // system refuses the mapping.
    static std::unique_ptr<MappedView> Map(int fd, std::size_t length);

    std::size_t Length() const { return m_length; }
    // Copies count bytes from offset (within the view) into out; false when
    // the file's storage failed under the copy.
    bool CopyOut(void* out, std::size_t offset, std::size_t count) const;

private:
    MappedView(const std::uint8_t* data, std::size_t length) : m_data(data), m_length(length) {}

    const std::uint8_t* m_data;
    std::size_t m_length;
};
