#pragma once

// The reference-counted interface base of the kernel library, in the style of
// COM: every service, observer and data object is reached through an
// interface derived from IUnknown, and interfaces are named by an id.

#include <atomic>
#include <cstdint>
#include <cstring>

// The calling form of interface operations; the platform's default here.
#ifndef STDMETHODCALLTYPE
#define STDMETHODCALLTYPE
#endif

using HRESULT = long;

#ifndef S_OK
#define S_OK 0L
#endif

// A 128-bit interface id.
struct KzGuid
{
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::uint8_t data4[8];
};

using IID = KzGuid;
using REFIID = const IID &;

inline bool operator==(const KzGuid &a, const KzGuid &b)
{
    return std::memcmp(&a, &b, sizeof(KzGuid)) == 0;
}

inline bool operator!=(const KzGuid &a, const KzGuid &b)
{
    return !(a == b);
}

// Gives an interface its name and id. The name keys the kernel's observer
// lists and records, so that an observer is never asked for its interfaces.
#define KZ_INTERFACE(Name, Id)                                                                     \
public:                                                                                            \
    static constexpr const char *interfaceName()                                                   \
    {                                                                                              \
        return #Name;                                                                              \
    }                                                                                              \
    static constexpr IID interfaceId()                                                             \
    {                                                                                              \
        return IID {Id, 0x4b5a, 0x0001, {0x8e, 0x11, 0x5a, 0x4b, 0, 0, 0, 0}};                     \
    }

class IUnknown
{
public:
    virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **ppvObject) = 0;
    virtual long STDMETHODCALLTYPE AddRef() = 0;
    virtual long STDMETHODCALLTYPE Release() = 0;

protected:
    // Objects are deleted through Release or by their owner, never through an
    // interface pointer.
    ~IUnknown() = default;
};

// The base through which an observing class implements one interface T. The
// count starts at 0 and only Release brings the object down; the kernel never
// touches the count of an observer, whose life is ruled by its Qt parent.
template<class T> class CUnknownObject : public T
{
public:
    CUnknownObject()
        : m_lRef(0)
    {
    }
    CUnknownObject(const CUnknownObject &other)
        : T(other)
        , m_lRef(other.GetRef())
    {
    }
    CUnknownObject &operator=(const CUnknownObject &other)
    {
        T::operator=(other);
        m_lRef.store(other.GetRef());
        return *this;
    }
    virtual ~CUnknownObject() { m_lRef.store(0); }

    long GetRef() const { return m_lRef.load(); }

    // Any id is answered with this object: each CUnknownObject stands for the
    // one interface it implements.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void **ppvObject) override
    {
        if (ppvObject)
            *ppvObject = this;
        AddRef();
        return S_OK;
    }

    long STDMETHODCALLTYPE AddRef() override { return ++m_lRef; }

    long STDMETHODCALLTYPE Release() override
    {
        const long lRef = --m_lRef;
        if (lRef == 0)
            delete this;
        return lRef;
    }

private:
    std::atomic<std::int32_t> m_lRef;
};
