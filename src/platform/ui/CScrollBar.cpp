/*
 * Supplies the run-time class information that links CScrollBar to CWnd.
 */
#include "platform/ui/CScrollBar.h"

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
