#pragma once

// Everything the kernel library offers to the client.

#include "kernel/data.h"
#include "kernel/messages.h"
#include "kernel/observers_buddy.h"
#include "kernel/observers_login.h"
#include "kernel/observers_misc.h"
#include "kernel/observers_oa.h"
#include "kernel/observers_tgroup.h"
#include "kernel/observers_userinfo.h"
#include "kernel/scopedrefptr.h"
#include "kernel/services.h"
#include "kernel/systeminfo.h"
#include "kernel/unknown.h"
#include "kernel/utildata.h"
#include "kernel/utilmiscapp.h"
