// Registry and runtime classes: the system registry, class descriptors and the
// dynamic linker that loads applications.
#pragma once
#include "hostapi/host_api.h"

class AcRxClass;

class HOST_API AcRxObject {
public:
    virtual ~AcRxObject();
    virtual AcRxClass* isA() const;
    virtual AcRxObject* clone() const;
    virtual Acad::ErrorStatus copyFrom(const AcRxObject* other);
    virtual bool isEqualTo(const AcRxObject* other) const;
    virtual AcRx::Ordering comparedTo(const AcRxObject* other) const;

    static AcRxClass* desc();
    bool isKindOf(const AcRxClass* cls) const;
};

typedef AcRxObject* (*AcRxPseudoConstructor)();

// A runtime class descriptor. Created only by newAcRxClass (and by the host for
// its own classes); the host owns it.
class HOST_API AcRxClass : public AcRxObject {
public:
    ~AcRxClass() override;
    AcRxClass* isA() const override;
    static AcRxClass* desc();

    const char* name() const;
    AcRxClass* myParent() const;
    bool isDerivedFrom(const AcRxClass* other) const;
    AcRxObject* create() const;
    const char* dxfName() const;
    const char* appName() const;
    int proxyFlags() const;

    AcRxClass(const AcRxClass&) = delete;
    AcRxClass& operator=(const AcRxClass&) = delete;

private:
    friend class RxClassSide;
    AcRxClass(const char* name, const char* parentName, int proxyFlags,
              AcRxPseudoConstructor creator, const char* dxfName, const char* appName);
    const char* parentName() const;
    void setParent(AcRxClass* parent);
    char* m_name;
    char* m_parentName;
    char* m_dxfName;
    char* m_appName;
    int m_proxyFlags;
    AcRxPseudoConstructor m_creator;
    AcRxClass* m_parent;
};

// A dictionary of objects by text key (keys compared without regard to case).
class HOST_API AcRxDictionary : public AcRxObject {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;
    virtual AcRxObject* at(const char* key) const = 0;
    // Stores the object under the key and returns what stood there before.
    virtual AcRxObject* atPut(const char* key, AcRxObject* object) = 0;
    // Takes the entry out (does not delete it) and returns it, or null.
    virtual AcRxObject* remove(const char* key) = 0;
    virtual bool has(const char* key) const = 0;
    virtual Adesk::UInt32 numEntries() const = 0;
};

HOST_API AcRxDictionary* acrxSysRegistry();
HOST_API AcRxDictionary* acrxClassDictionary();

HOST_API AcRxClass* newAcRxClass(const char* className, const char* parentClassName, int proxyFlags,
                                 AcRxPseudoConstructor pseudoConstructor, const char* dxfName,
                                 const char* appName);
HOST_API void deleteAcRxClass(AcRxClass* cls);
HOST_API void acrxBuildClassHierarchy();
HOST_API void acrx_abort(const char* format, ...);

// The host's application loader.
class HOST_API AcRxDynamicLinker : public AcRxObject {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;
    // appId is the packet that came with kInitAppMsg.
    virtual bool unlockApplication(void* appId) const = 0;
    virtual bool lockApplication(void* appId) const = 0;
    virtual bool isApplicationLocked(const char* appName) const = 0;
    virtual bool registerAppMDIAware(void* appId) const = 0;
    virtual bool loadModule(const char* fileName, bool printIt, bool asCmd = false) = 0;
    virtual bool unloadModule(const char* fileName, bool printIt, bool asCmd = false) = 0;
};

// The registry entry under key, or null when there is none or it is not a T.
template <class T> T* acrxSysRegistryEntry(const char* key) {
    AcRxDictionary* registry = acrxSysRegistry();
    AcRxObject* entry = registry ? registry->at(key) : nullptr;
    if (!entry) {
        return nullptr;
    }
    AcRxClass* cls = entry->isA();
    if (!cls || !cls->isDerivedFrom(T::desc())) {
        return nullptr;
    }
    return static_cast<T*>(entry);
}

#define ACRX_DYNAMIC_LINKER_OBJ "DynamicLinker"
#define ACRX_COMMAND_DOCK "ACAD_REGISTERED_COMMANDS"
#define ACRX_EDITOR_OBJ "AcEditor"
#define ACRX_CLASS_DICTIONARY "ClassDictionary"
