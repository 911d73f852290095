// vt-online-service: the sample's publisher's service on a loopback
// address. It prints its base address on the first line of its output once
// it listens (and writes it to --address-file when given), and runs until it
// is ended.
//
//   vt-online-service --root FOLDER [--port N] [--base /vt-tokens/]
//                     [--address-file FILE] [--test-routes]

#include "PublisherService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption root(QStringLiteral("root"), QStringLiteral("Folder of the online files."),
                                  QStringLiteral("folder"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (0: a free one)."),
                                  QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption base(QStringLiteral("base"), QStringLiteral("Base path of the service."),
                                  QStringLiteral("path"), QStringLiteral("/vt-tokens/"));
    const QCommandLineOption addressFile(QStringLiteral("address-file"),
                                         QStringLiteral("File to write the base address to."), QStringLiteral("file"));
    const QCommandLineOption testRoutes(QStringLiteral("test-routes"), QStringLiteral("Add misbehaving answers."));
    parser.addOptions({root, port, base, addressFile, testRoutes});
    parser.process(app);
    if (!parser.isSet(root)) {
        std::fprintf(stderr, "vt-online-service: --root is required\n");
        return 2;
    }

    PublisherService service(QDir(parser.value(root)), parser.value(base), parser.isSet(testRoutes));
    // Loopback only: the service is for this machine's program and tests.
    if (service.Start(QHostAddress::LocalHost, static_cast<quint16>(parser.value(port).toUInt())) == 0) {
        std::fprintf(stderr, "vt-online-service: cannot listen\n");
        return 1;
    }
    const QByteArray address = service.BaseAddress().toUtf8();
    if (parser.isSet(addressFile)) {
        QSaveFile file(parser.value(addressFile));
        if (!file.open(QIODevice::WriteOnly) || file.write(address + "\n") < 0 || !file.commit()) {
            std::fprintf(stderr, "vt-online-service: cannot write the address file\n");
            return 1;
        }
    }
    std::printf("%s\n", address.constData());
    std::fflush(stdout);
    return app.exec();
}
