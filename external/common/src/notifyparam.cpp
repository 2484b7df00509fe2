/*
 * Maps the indexes 1 to 6 onto the six named fields, so list, index and field access share the
 * same storage.
 */
#include "common/notifyparam.h"

NotifyParam::NotifyParam(int notifyType, const QVariantList &params)
    : type(notifyType)
{
    // List entry 0 lands in param1; setParam drops entries past the sixth.
    for (int i = 0; i < params.size(); ++i)
        setParam(i + 1, params.at(i));
}

QVariant NotifyParam::param(int index) const
{
    switch (index) {
    case 1:
        return param1;
    case 2:
        return param2;
    case 3:
        return param3;
    case 4:
        return param4;
    case 5:
        return param5;
    case 6:
        return param6;
    default:
        return QVariant();
    }
}

void NotifyParam::setParam(int index, const QVariant &value)
{
    QVariant *fields[] = {&param1, &param2, &param3, &param4, &param5, &param6};
    if (index >= 1 && index <= 6)
        *fields[index - 1] = value;
}
