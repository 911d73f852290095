/*
 * Turns a status code of the internet service into English text by searching a fixed table, with a
 * general text for codes the table lacks.
 */
#include "online/ccloud.h"

#include <iterator>

namespace {

// One row of the table; the text is a string literal, so the row owns nothing.
struct CodeText {
    long code;
    const char* text;
};

// The codes have gaps, such as 16391 to 16400, so a row's position says nothing about its code and
// rows may be added anywhere.
constexpr CodeText kTexts[] = {
    {16385, "True/Ip is not configured"},
    {16386, "True/Ip is not initialized"},
    {16387, "File error"},
    {16388, "Remote error"},
    {16389, "Insufficient memory"},
    {16390, "Server error"},
    {16401, "No error"},
    {16402, "True/Ip configuration changed"},
    {16403, "True/Ip configuration unchanged"},
    {16404, "No True/Ip library defined"},
    {16405, "Could not load True/Ip library"},
    {16406, "Cound not load RequestUrl() entry point"},
    {16407, "Could not load dialer Connect() entry point"},
    {16408, "Could not load dialer Disconnect() entry point"},
    {16409, "Could not load dialer IsConnected() entry point"},
    {16410, "Could not load ISP Initialize() entry point"},
    {16411, "Could not initialize ISP"},
    {16412, "Could not load dialer LaunchBrowser entry point"},
    {16413, "Could not load dialer SetupWinsock() entry point"},
    {16414, "Could not load ISP HostAvailable() entry point"},
    {16415, "Could not load ISP Cancel() entry point"},
    {16424, "Connected"},
    {16425, "Not connected"},
    {16426, "Always connected"},
    {16427, "Not supported by True/Ip"},
    {16428, "Bad destination path"},
    {16429, "File not found"},
    {16430, "Path not found"},
    {16431, "Bad format"},
    {16454, "Bad internet URL"},
    {16455, "Unsupported Internet service"},
    {16456, "Unknown Internet service"},
};

} // namespace

// Compares row by row: 16429 gives "File not found", while 16391 matches no row and gives "Unknown
// error". The result is never empty, so it can go straight into a message.
CString CCloud::StatusText(long code)
{
    for (const CodeText& entry : kTexts) {
        if (entry.code == code)
            return entry.text;
    }
    return "Unknown error";
}
