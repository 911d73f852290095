// The program: the one application object, run by the framework. It lives
// inside main, so that it and the services it owns are gone before any
// static object of the program or of Qt is destroyed.

#include "app/Registrations.h"
#include "platform/ui/CWinApp.h"
#include "shell/vtapp.h"

int main(int argc, char** argv)
{
    RegisterFeatureSubsystems();
    CVTApp theApp;
    return AfxWinMain(argc, argv);
}
