// The window procedures that are written one line a message: each case of
// their switch over the message is one line that calls a named handler (or
// answers a constant), and messages that share a handler are listed one
// above the other. A handler written inside the switch would be refused.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Procedure {
    const char* file;      // from the root
    const char* signature; // the start of its definition
};

const Procedure kOneLineProcedures[] = {
    {"src/platform/ui/DefWindowProc.cpp", "LRESULT CWnd::DefWindowProc(UINT message"},
    {"src/platform/ui/CButton.cpp", "LRESULT CButton::DefWindowProc(UINT message"},
    {"src/platform/ui/CListBox.cpp", "LRESULT CListBox::DefWindowProc(UINT message"},
    {"src/platform/ui/CComboBox.cpp", "LRESULT CComboBox::DefWindowProc(UINT message"},
    {"src/platform/ui/CStatic.cpp", "LRESULT CStatic::DefWindowProc(UINT message"},
    {"src/platform/ui/CProgressCtrl.cpp", "LRESULT CProgressCtrl::DefWindowProc(UINT message"},
    {"src/platform/ui/CDialog.cpp", "LRESULT CDialog::DefWindowProc(UINT message"},
    {"src/platform/ui/ComboDropList.cpp", "LRESULT ComboDropList::DefWindowProc(UINT message"},
    {"src/platform/ui/CListBox.cpp", "LRESULT CListBox::OnMouse(UINT message"},
    {"src/platform/ui/EditMessages.cpp", "LRESULT CEdit::HandleMessage(UINT message"},
    {"src/platform/ui/RichEditMessages.cpp", "LRESULT CRichEditCtrl::HandleMessage(UINT message"},
    {"src/platform/ui/ListBoxMessages.cpp", "bool CListBox::HandleListMessage(UINT message"},
    {"src/platform/ui/CWndDispatch.cpp", "BOOL CWnd::DispatchStandard(UINT message"},
    {"src/platform/ui/CWndDispatch.cpp", "BOOL CWnd::DispatchChildrenAndMenus(UINT message"},
};

std::string Trimmed(const std::string& line)
{
    const size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : line.substr(first);
}

// The lines of the switch over the message in the definition that starts
// with `signature`, or a note of what is missing.
std::vector<std::string> SwitchLines(const std::string& text, const std::string& signature, std::string& missing)
{
    const size_t start = text.find(signature);
    if (start == std::string::npos) {
        missing = "no definition";
        return {};
    }
    std::istringstream lines(text.substr(start));
    std::vector<std::string> body;
    std::string line;
    bool inSwitch = false;
    while (std::getline(lines, line) && line != "}") {
        const std::string trimmed = Trimmed(line);
        if (!inSwitch) {
            inSwitch = trimmed == "switch (message) {";
            continue;
        }
        if (line == "    }")
            return body;
        body.push_back(trimmed);
    }
    missing = inSwitch ? "no end of the switch" : "no switch (message)";
    return {};
}

// The lines of the switch that are not one case or default with its call.
std::vector<std::string> RefusedLines(const std::vector<std::string>& body)
{
    std::vector<std::string> refused;
    for (size_t i = 0; i < body.size(); ++i) {
        const std::string& line = body[i];
        const bool label = line.rfind("case ", 0) == 0 || line.rfind("default:", 0) == 0;
        const bool alone = label && line.back() == ':';
        const bool sharedLabel = alone && i + 1 < body.size() && body[i + 1].rfind("case ", 0) == 0;
        if (!label || line.back() == '{' || (alone && !sharedLabel))
            refused.push_back(line);
    }
    return refused;
}

} // namespace

TEST(WindowProcedureTest, TheOneLineProceduresHaveOneLineAMessage)
{
    for (const Procedure& procedure : kOneLineProcedures) {
        SCOPED_TRACE(procedure.file);
        std::ifstream in(std::filesystem::path(VT_SOURCE_DIR) / procedure.file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string missing;
        const std::vector<std::string> body = SwitchLines(text, procedure.signature, missing);
        ASSERT_TRUE(missing.empty()) << missing;
        ASSERT_FALSE(body.empty());
        for (const std::string& line : RefusedLines(body))
            ADD_FAILURE() << "not one line a message: " << line;
    }
}

TEST(WindowProcedureTest, AHandlerWrittenInsideTheSwitchIsRefused)
{
    const std::vector<std::string> body = {
        "case WM_PAINT: Paint(); return 0;",
        "case WM_LBUTTONDOWN:",
        "case WM_LBUTTONDBLCLK: Press(); return 0;",
        "case WM_SETTEXT: {",
        "const int found = Find();",
        "}",
        "case WM_SETFOCUS:",
        "default: return CWnd::DefWindowProc(message, wParam, lParam);",
    };
    const std::vector<std::string> expected = {"case WM_SETTEXT: {", "const int found = Find();", "}",
                                               "case WM_SETFOCUS:"};
    EXPECT_EQ(RefusedLines(body), expected);
}
