#include "features/ztupdatemgr.h"

ZTUpdateMgr &ZTUpdateMgr::getInstance()
{
    static ZTUpdateMgr manager;
    return manager;
}
