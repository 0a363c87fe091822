// Closes an opened drawing object when it goes out of scope, or earlier on request.
#pragma once
#include "hostapi/database.h"

class OpenedObject {
public:
    explicit OpenedObject(AcDbObject* object) : m_object(object) {}
    ~OpenedObject() { close(); }
    OpenedObject(const OpenedObject&) = delete;
    OpenedObject& operator=(const OpenedObject&) = delete;

    void close() {
        if (m_object) {
            m_object->close();
            m_object = nullptr;
        }
    }

private:
    AcDbObject* m_object;
};
