#pragma once

// The reference counting shared by the stand-in's services and data objects.
// The store holds one reference to each object it keeps; a caller that holds
// another (through kz::scoped_refptr) keeps the object alive past a reset.

#include <atomic>
#include <cstdint>

#include "kernel/scopedrefptr.h"
#include "kernel/unknown.h"

namespace kzstub {

constexpr HRESULT kNoInterface = static_cast<HRESULT>(0x80004002UL);

template<class Primary, class... Others> class KernelObject : public Primary, public Others...
{
public:
    KernelObject() = default;
    KernelObject(const KernelObject &) = delete;
    KernelObject &operator=(const KernelObject &) = delete;
    virtual ~KernelObject() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **ppvObject) override
    {
        if (!ppvObject)
            return kNoInterface;
        if (iid != Primary::interfaceId()) {
            *ppvObject = nullptr;
            return kNoInterface;
        }
        *ppvObject = static_cast<Primary *>(this);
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
    std::atomic<std::int32_t> m_lRef {0};
};

template<class T> using Ref = kz::scoped_refptr<T>;

} // namespace kzstub
