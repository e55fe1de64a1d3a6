#pragma once
// The one shape every data class shares: a block of Size bytes for the data
// type Id, serialised as exactly those bytes with nothing around them, so a
// reader must know the class before it reads. HS_DECLARE_DATA_CLASS names a
// concrete class of this shape and gives it its run-time class record; a
// program's set of data classes is a list of such declarations.
#include "data/image/CMemoryBase.h"

#include "platform/sys/files/ArchiveException.h"
#include "platform/sys/files/ByteArchive.h"

template <std::uint16_t Id, std::size_t Size> class CMemoryBlock : public CMemoryBase {
public:
    static constexpr std::uint16_t kDataID = Id;
    static constexpr std::size_t kDataSize = Size;

    void Serialize(ByteArchive& archive) override {
        if (archive.IsLoading()) {
            if (archive.Read(m_data, Size) != Size)
                throw ArchiveException(ArchiveException::endOfFile);
        } else {
            archive.Write(m_data, Size);
        }
    }
    std::uint8_t* GetDataPtr() override { return m_data; }
    std::uint16_t GetDataID() const override { return Id; }
    std::size_t GetDataSize() const override { return Size; }

protected:
    std::uint8_t m_data[Size]{};
};

// The run-time class record of a concrete data class.
template <class T> constexpr CRuntimeClass DataClassRecord(const char* name) {
    return {name, sizeof(T), 1, &T::CreateObject, &CMemoryBase::classCMemoryBase};
}

#define HS_DECLARE_DATA_CLASS(name, id, size)                                                                \
    class name : public CMemoryBlock<id, size> {                                                             \
    public:                                                                                                  \
        static const CRuntimeClass class##name;                                                              \
        static CObject* CreateObject() { return new name; }                                                  \
        const CRuntimeClass* GetRuntimeClass() const override { return &class##name; }                       \
    };                                                                                                       \
    inline constexpr CRuntimeClass name::class##name = DataClassRecord<name>(#name)
