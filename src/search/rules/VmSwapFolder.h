#pragma once
// Where the keyword engine's swap file goes: the preference "TFL" (created
// when it does not exist yet), else the environment's VMPATH, TEMP, TMPDIR,
// else /tmp. A "TFL" folder that cannot be created is reported once and
// dropped. The file system root is never used: a root folder gives /tmp.

#include "platform/core/CString.h"

CString ChooseSwapFolder();
