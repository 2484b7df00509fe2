#pragma once

// A holder of one reference to a kernel object: adds a reference when it takes
// a pointer and releases it when it lets go, so a service fetched for one
// operation is released at the end of the scope.

#include <cstddef>
#include <utility>

namespace kz {

template<class T> class scoped_refptr
{
public:
    scoped_refptr() = default;
    scoped_refptr(std::nullptr_t) { }
    scoped_refptr(T *p)
        : m_ptr(p)
    {
        addRef();
    }
    scoped_refptr(const scoped_refptr &other)
        : m_ptr(other.m_ptr)
    {
        addRef();
    }
    scoped_refptr(scoped_refptr &&other) noexcept
        : m_ptr(other.m_ptr)
    {
        other.m_ptr = nullptr;
    }
    template<class U>
    scoped_refptr(const scoped_refptr<U> &other)
        : m_ptr(other.get())
    {
        addRef();
    }
    ~scoped_refptr() { release(); }

    scoped_refptr &operator=(scoped_refptr other) noexcept
    {
        std::swap(m_ptr, other.m_ptr);
        return *this;
    }

    T *get() const { return m_ptr; }
    T *operator->() const { return m_ptr; }
    T &operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    bool operator!() const { return m_ptr == nullptr; }

    void reset() { scoped_refptr().swap(*this); }
    void swap(scoped_refptr &other) noexcept { std::swap(m_ptr, other.m_ptr); }

private:
    void addRef()
    {
        if (m_ptr)
            m_ptr->AddRef();
    }
    void release()
    {
        if (m_ptr)
            m_ptr->Release();
    }

    T *m_ptr = nullptr;
};

template<class T, class U> bool operator==(const scoped_refptr<T> &a, const U *b)
{
    return a.get() == b;
}

template<class T> bool operator==(const scoped_refptr<T> &a, std::nullptr_t)
{
    return a.get() == nullptr;
}

template<class T> bool operator!=(const scoped_refptr<T> &a, std::nullptr_t)
{
    return a.get() != nullptr;
}

} // namespace kz
