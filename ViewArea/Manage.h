#pragma once

class QObject;

/// A manager that can hand out the object behind it.
class IManage
{
public:
    virtual ~IManage() = default;

    virtual QObject* GetObject() = 0;
};
