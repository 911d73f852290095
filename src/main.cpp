// The program: the one application object, run by the framework.

#include "app/Registrations.h"
#include "platform/ui/CWinApp.h"
#include "shell/vtapp.h"

namespace {

CVTApp theApp;

} // namespace

int main(int argc, char** argv)
{
    RegisterFeatureSubsystems();
    return AfxWinMain(argc, argv);
}
