// Closes an opened drawing object when it goes out of scope.
#pragma once
#include "hostapi/database.h"

class OpenedObject {
public:
    explicit OpenedObject(AcDbObject* object) : m_object(object) {}
    ~OpenedObject() {
        if (m_object) {
            m_object->close();
        }
    }
    OpenedObject(const OpenedObject&) = delete;
    OpenedObject& operator=(const OpenedObject&) = delete;

private:
    AcDbObject* m_object;
};
